// An analysis task: what a device's video analysis makes of the picture of one of its channels, with its own live
// view and its own records.
#pragma once

#include <ovixzentor/IElement.h>
#include <ovixzentor/TaskDownloadParam.h>

#include <cstdint>
#include <string>

namespace ovixzentor {

/// The device that runs a task, as the operation log names it.
struct TaskDevice {
    std::string deviceName;
    int32_t deviceCategory = 0;
};

class ITask : public IElement {
public:
    virtual TaskDevice getDeviceName() const = 0;
    virtual TaskDownloadParam getResourceRecord() const = 0;
};

/// One analysis channel of a task, whose picture is the task's.
class IAnalyzeChannel : public IElement {
public:
    /// The key under which the task that the channel belongs to is found.
    virtual StrGUID getTaskGUID() const = 0;
};

} // namespace ovixzentor
