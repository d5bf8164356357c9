#include "ViewStore.h"

#include <Bedrock/GuidUtil.h>
#include <Bedrock/Logger.h>
#include <TableStore/SQLite3Conn.h>
#include <UtilityKit/UserDataPath.h>

namespace StoreHostModule {
namespace {

using Database = TableStore::CSQLite3Conn;

constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS Views (
        Position INTEGER PRIMARY KEY, GUID TEXT NOT NULL UNIQUE, Name TEXT NOT NULL, Layout INTEGER NOT NULL,
        IsDefault INTEGER NOT NULL DEFAULT 0, IsCycleElement INTEGER NOT NULL DEFAULT 0,
        OwnerGUID TEXT NOT NULL DEFAULT '', SplitGUID TEXT NOT NULL DEFAULT '', GridCount INTEGER NOT NULL DEFAULT 0,
        RowStretch INTEGER NOT NULL DEFAULT 0, ColumnStretch INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS ViewCameras (
        ViewGUID TEXT NOT NULL REFERENCES Views (GUID) ON DELETE CASCADE, Position INTEGER NOT NULL,
        CameraGUID TEXT NOT NULL, WindowNo INTEGER NOT NULL, PRIMARY KEY (ViewGUID, Position));
    CREATE TABLE IF NOT EXISTS ViewCells (
        ViewGUID TEXT NOT NULL REFERENCES Views (GUID) ON DELETE CASCADE, Position INTEGER NOT NULL,
        StartRow INTEGER NOT NULL, StartColumn INTEGER NOT NULL, RowSpan INTEGER NOT NULL,
        ColumnSpan INTEGER NOT NULL, PRIMARY KEY (ViewGUID, Position));
    CREATE TABLE IF NOT EXISTS ViewGroups (
        Position INTEGER PRIMARY KEY, GUID TEXT NOT NULL UNIQUE, Name TEXT NOT NULL, CycleGUID TEXT NOT NULL,
        CycleTime INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS GroupViews (
        GroupGUID TEXT NOT NULL REFERENCES ViewGroups (GUID) ON DELETE CASCADE, Position INTEGER NOT NULL,
        ViewGUID TEXT NOT NULL, PRIMARY KEY (GroupGUID, Position));
)";

struct DefaultView {
    const char* name;
    int layout;
};

constexpr DefaultView kDefaultViews[kDefaultViewCount] = {
    {"1-Screen", 0},
    {"4-Screen", 1},
    {"9-Screen", 4},
    {"16-Screen", 6},
};

void seedNewStore(Database& database)
{
    if (!database.Query("SELECT 1 FROM Views LIMIT 1").IsEOF())
        return;
    for (const DefaultView& view : kDefaultViews) {
        database.Execute("INSERT INTO Views (GUID, Name, Layout, IsDefault) VALUES (?, ?, ?, 1)",
                         {Bedrock::GuidUtil::CreateGuid(), view.name, view.layout});
    }
}

// The store is small and seldom used, so each call has a connection of its own and threads share nothing.
bool transact(const char* purpose, const std::function<void(Database&)>& work)
{
    try {
        Database database;
        database.OpenOrRenew(DatabasePath(), kSchema);
        database.Execute("PRAGMA foreign_keys = ON");
        database.InTransaction([&] {
            seedNewStore(database);
            work(database);
        });
        return true;
    } catch (const std::runtime_error& error) {
        LOG_ERROR("The view store failed to %s: %s.", purpose, error.what());
        return false;
    }
}

void requireOneRow(int changedRows, const std::string& guid)
{
    if (changedRows != 1)
        throw std::runtime_error("no changeable record [" + guid + "]");
}

void readCameras(Database& database, protocol::ViewResoponse& view)
{
    auto rows = database.Query("SELECT CameraGUID, WindowNo FROM ViewCameras WHERE ViewGUID = ? ORDER BY Position",
                               {view.viewGuid});
    for (; !rows.IsEOF(); rows.Next()) {
        protocol::CameraLayoutRsp& camera = view.cameraLayoutRspList.emplace_back();
        camera.cameraGuid = rows.GetString(0);
        camera.windowNo = rows.GetInt(1);
    }
}

void readCells(Database& database, protocol::ViewResoponse& view)
{
    auto rows = database.Query(
        "SELECT StartRow, StartColumn, RowSpan, ColumnSpan FROM ViewCells WHERE ViewGUID = ? ORDER BY Position",
        {view.viewGuid});
    for (; !rows.IsEOF(); rows.Next()) {
        protocol::SplitGridRsp& cell = view.splitGridRspList.emplace_back();
        cell.startRow = rows.GetInt(0);
        cell.startColumn = rows.GetInt(1);
        cell.rowSpan = rows.GetInt(2);
        cell.columnSpan = rows.GetInt(3);
    }
}

std::vector<protocol::ViewResoponse> readViews(Database& database)
{
    std::vector<protocol::ViewResoponse> views;
    auto rows = database.Query("SELECT GUID, Name, Layout, IsCycleElement, OwnerGUID, SplitGUID, GridCount, "
                               "RowStretch, ColumnStretch FROM Views ORDER BY Position");
    for (; !rows.IsEOF(); rows.Next()) {
        protocol::ViewResoponse& view = views.emplace_back();
        view.viewGuid = rows.GetString(0);
        view.viewName = rows.GetString(1);
        view.layout = rows.GetInt(2);
        view.isCycleElement = rows.GetInt(3) != 0;
        view.ownerGuid = rows.GetString(4);
        view.splitGuid = rows.GetString(5);
        view.splitGridNum = rows.GetInt(6);
        view.splitRowStretch = rows.GetInt(7);
        view.splitColumnStretch = rows.GetInt(8);
        readCameras(database, view);
        readCells(database, view);
    }
    return views;
}

void writeCameras(Database& database, const protocol::ViewParam& view, const std::string& viewGuid)
{
    database.Execute("DELETE FROM ViewCameras WHERE ViewGUID = ?", {viewGuid});
    int position = 0;
    for (const protocol::CameraLayout& camera : view.cameraLayoutList) {
        database.Execute("INSERT INTO ViewCameras VALUES (?, ?, ?, ?)",
                         {viewGuid, position++, camera.cameraGuid, camera.windowNo});
    }
}

bool carriesSplit(const protocol::ViewParam& view)
{
    return !view.splitGuid.empty() || view.splitGridNum != 0 || view.splitRowStretch != 0
           || view.splitColumnStretch != 0 || !view.splitGridList.empty();
}

void writeSplit(Database& database, const protocol::ViewParam& view, const std::string& viewGuid)
{
    database.Execute("UPDATE Views SET SplitGUID = ?, GridCount = ?, RowStretch = ?, ColumnStretch = ? WHERE GUID = ?",
                     {view.splitGuid, view.splitGridNum, view.splitRowStretch, view.splitColumnStretch, viewGuid});
    database.Execute("DELETE FROM ViewCells WHERE ViewGUID = ?", {viewGuid});
    int position = 0;
    for (const protocol::SplitGrid& cell : view.splitGridList) {
        database.Execute("INSERT INTO ViewCells VALUES (?, ?, ?, ?, ?, ?)",
                         {viewGuid, position++, cell.startRow, cell.startColumn, cell.rowSpan, cell.columnSpan});
    }
}

void readMembers(Database& database, protocol::Viewgroup& group)
{
    auto rows = database.Query("SELECT ViewGUID, Name FROM GroupViews LEFT JOIN Views ON GUID = ViewGUID "
                               "WHERE GroupGUID = ? ORDER BY GroupViews.Position",
                               {group.guid});
    for (; !rows.IsEOF(); rows.Next()) {
        protocol::ViewPa& view = group.viewList.emplace_back();
        view.guid = rows.GetString(0);
        view.name = rows.GetString(1);
    }
}

std::vector<protocol::Viewgroup> readGroups(Database& database)
{
    std::vector<protocol::Viewgroup> groups;
    auto rows = database.Query("SELECT GUID, Name, CycleGUID, CycleTime FROM ViewGroups ORDER BY Position");
    for (; !rows.IsEOF(); rows.Next()) {
        protocol::Viewgroup& group = groups.emplace_back();
        group.guid = rows.GetString(0);
        group.name = rows.GetString(1);
        group.cycleGuid = rows.GetString(2);
        group.cycleTime = rows.GetInt(3);
        readMembers(database, group);
    }
    return groups;
}

void writeMember(Database& database, const std::string& groupGuid, int position, const std::string& viewGuid)
{
    database.Execute("INSERT INTO GroupViews VALUES (?, ?, ?)", {groupGuid, position, viewGuid});
}

} // namespace

bool GetAllViewsFromDB(protocol::ViewResoponseListData& views)
{
    return transact("read the views", [&](Database& database) { views.viewResoponseList = readViews(database); });
}

std::string AddViewToDB(const protocol::ViewParam& view)
{
    const std::string guid = Bedrock::GuidUtil::CreateGuid();
    const bool stored = transact("add a view", [&](Database& database) {
        database.Execute("INSERT INTO Views (GUID, Name, Layout, IsCycleElement, OwnerGUID) VALUES (?, ?, ?, ?, ?)",
                         {guid, view.viewName, view.layout, view.isCycleElement ? 1 : 0, view.ownerGuid});
        writeCameras(database, view, guid);
        writeSplit(database, view, guid);
    });
    return stored ? guid : std::string();
}

bool ModifyViewToDB(const protocol::ViewParam& view, const std::string& viewGuid)
{
    return transact("change a view", [&](Database& database) {
        requireOneRow(database.Execute("UPDATE Views SET Name = ?, Layout = ? WHERE GUID = ? AND NOT IsDefault",
                                       {view.viewName, view.layout, viewGuid}),
                      viewGuid);
        writeCameras(database, view, viewGuid);
        if (carriesSplit(view))
            writeSplit(database, view, viewGuid);
    });
}

bool DeleteViewFromDB(const std::string& viewGuid)
{
    return transact("delete a view", [&](Database& database) {
        requireOneRow(database.Execute("DELETE FROM Views WHERE GUID = ? AND NOT IsDefault", {viewGuid}), viewGuid);
        database.Execute("DELETE FROM GroupViews WHERE ViewGUID = ?", {viewGuid});
    });
}

bool GetAllGroupViewsFromDB(protocol::ViewgroupListData& groups)
{
    return transact("read the view groups", [&](Database& database) { groups.viewgroupList = readGroups(database); });
}

std::string AddViewGroupToDB(const protocol::ViewgroupAdd& group)
{
    const std::string guid = group.cycleGuid.empty() ? Bedrock::GuidUtil::CreateGuid() : group.cycleGuid;
    const bool stored = transact("add a view group", [&](Database& database) {
        database.Execute("INSERT INTO ViewGroups (GUID, Name, CycleGUID, CycleTime) VALUES (?, ?, ?, ?)",
                         {guid, group.strName, group.cycleGuid, group.cycleTime});
        int position = 0;
        for (const protocol::ViewGuid& view : group.viewGuidList)
            writeMember(database, guid, position++, view.viewGuid);
    });
    return stored ? guid : std::string();
}

bool ModifyViewGroupToDB(const protocol::ViewgroupModify& group, const std::string& groupGuid)
{
    return transact("change a view group", [&](Database& database) {
        requireOneRow(database.Execute("UPDATE ViewGroups SET Name = ?, CycleTime = ? WHERE GUID = ?",
                                       {group.strName, group.cycleTime, groupGuid}),
                      groupGuid);
        database.Execute("DELETE FROM GroupViews WHERE GroupGUID = ?", {groupGuid});
        int position = 0;
        for (const std::string& viewGuid : group.viewGuidList)
            writeMember(database, groupGuid, position++, viewGuid);
    });
}

bool DeleteViewGroupFromDB(const std::vector<std::string>& groupGuids)
{
    return transact("delete view groups", [&](Database& database) {
        for (const std::string& guid : groupGuids)
            database.Execute("DELETE FROM ViewGroups WHERE GUID = ?", {guid});
    });
}

std::string DatabasePath()
{
    return utilkitlib::CUserDataPath::Instance()->componentPath() + "Views";
}

} // namespace StoreHostModule
