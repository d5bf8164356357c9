// The root of every observer interface that the host and the platform libraries call back.
#pragma once

namespace ovixzentor {

// Subjects call their observers on the thread that made the change, and never after the observer has unregistered.
class IBaseObserver {
public:
    virtual ~IBaseObserver() = default;
};

} // namespace ovixzentor
