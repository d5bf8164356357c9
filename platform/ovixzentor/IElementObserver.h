// Hears what happens to one element of the host's tree.
#pragma once

#include <ovixzentor/Guid.h>
#include <ovixzentor/IBaseObserver.h>

namespace ovixzentor {

class IElementObserver : public virtual IBaseObserver {
public:
    enum EventType : int { ElementRemoved = 13 };

    struct Param {
        int eventType = 0;
        StrGUID elementGUID;
    };

    virtual void UpdateElementState(const Param& param) = 0;
};

} // namespace ovixzentor
