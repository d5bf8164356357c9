// What a search for recordings reports, and the interface through which it is heard.
#pragma once

#include "Notification.h"

#include <ovixzentor/IBaseObserver.h>
#include <ovixzentor/Records.h>
#include <ovixzentor/TaskDownloadParam.h>

namespace ReplayCore {

enum SearchCode : int {
    SearchStarted = 0,
    SearchInterrupted = 1,
    SearchFailed = 2,
    SearchSucceeded = 3,
    LumoSearchFailed = 12,
    LumoSearchStarted = 13,
    LumoSearchStopped = 14,
};

class CSearchObserver : public ovixzentor::IBaseObserver {
public:
    struct Param : Notification {
        ovixzentor::CameraInfoRecord camera;
        /// Filled when an analysis task is searched.
        ovixzentor::TaskDownloadParam task;
    };

    /// Runs on a thread of the library.
    virtual void Update(const Param& param) = 0;
};

} // namespace ReplayCore
