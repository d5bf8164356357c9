// Keeps views, view groups and custom window cycles for good.
#pragma once

#include <JSONStruct/Views/ViewGroupMessages.h>
#include <JSONStruct/Views/ViewMessages.h>

// Every call is one transaction. One that fails is logged, changes nothing and gives false or an empty GUID.
namespace StoreHostModule {

// The store begins with this many default views, which can be neither changed nor deleted.
constexpr std::size_t kDefaultViewCount = 4;

// The default views, then the others in the order in which they were added.
bool GetAllViewsFromDB(protocol::ViewResoponseListData& views);
// Gives the new view's GUID.
std::string AddViewToDB(const protocol::ViewParam& view);
// The stored cycle-element flag and owner stay, and so does the division when the request carries none.
bool ModifyViewToDB(const protocol::ViewParam& view, const std::string& viewGuid);
// The view also leaves the groups that name it.
bool DeleteViewFromDB(const std::string& viewGuid);

bool GetAllGroupViewsFromDB(protocol::ViewgroupListData& groups);
// Gives the new record's GUID, which for a custom cycle is its cycle GUID.
std::string AddViewGroupToDB(const protocol::ViewgroupAdd& group);
bool ModifyViewGroupToDB(const protocol::ViewgroupModify& group, const std::string& groupGuid);
bool DeleteViewGroupFromDB(const std::vector<std::string>& groupGuids);

std::string DatabasePath();

} // namespace StoreHostModule
