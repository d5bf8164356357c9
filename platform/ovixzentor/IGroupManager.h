// The host's tree of groups and their elements, and the observer that hears of its changes.
#pragma once

#include <ovixzentor/IBaseObserver.h>
#include <ovixzentor/IElement.h>
#include <ovixzentor/IGroup.h>

#include <memory>
#include <vector>

namespace ovixzentor {

class IGroupManagerObserver : public virtual IBaseObserver {
public:
    // New groups and elements go to the end of their list. A group's elements are removed before the group is.
    enum class Change {
        GroupAdded,
        GroupRemoved,
        GroupRenamed,
        ElementAdded,
        ElementRemoved,
        ElementRenamed,
        ElementOnline,
        ElementOffline,
    };

    struct Param {
        Change change = Change::GroupAdded;
        StrGUID groupGUID;
        StrGUID elementGUID; // IElement::getGUID(); empty for a change of a group.
    };

    // Called after the change, on the thread that made it.
    virtual void Update(const Param& param) = 0;
};

// May be used from any thread.
class IGroupManager {
public:
    virtual ~IGroupManager() = default;

    // Both in tree order.
    virtual std::vector<std::shared_ptr<IGroup>> getGroups() const = 0;
    virtual std::vector<std::shared_ptr<IElement>> getElements(const StrGUID& groupGUID) const = 0;

    // Null when the tree has no such entry. The result shares its state with the entry in the tree.
    virtual std::shared_ptr<IGroup> CreateGroupCopy(const StrGUID& groupGUID) const = 0;
    virtual std::shared_ptr<IElement> CreateElementCopy(const StrGUID& groupGUID, const StrGUID& guid) const = 0;

    // False, with nothing changed, for an unknown entry, an empty name, the name of a sibling or a failure to store it.
    virtual bool renameGroup(const StrGUID& groupGUID, const std::string& name) = 0;
    virtual bool renameElement(const StrGUID& groupGUID, const StrGUID& guid, const std::string& name) = 0;

    virtual void registerObserver(IGroupManagerObserver* observer) = 0;
    virtual void unregisterObserver(IGroupManagerObserver* observer) = 0;
};

} // namespace ovixzentor
