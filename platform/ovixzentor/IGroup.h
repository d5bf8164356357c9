// A named group of elements in the host's tree.
#pragma once

#include <ovixzentor/Guid.h>

namespace ovixzentor {

// Like an element, a group may be used from any thread and stays valid as long as its manager lives.
class IGroup {
public:
    virtual ~IGroup() = default;

    virtual StrGUID getGUID() const = 0;
    virtual std::string getName() const = 0;
};

} // namespace ovixzentor
