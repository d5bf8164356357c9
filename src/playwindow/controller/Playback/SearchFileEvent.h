// A notification of a search for recordings, on its way to the GUI thread.
#pragma once

#include <ReplayCore/SearchObserver.h>
#include <playwindow/controller/LibraryEvent.h>

namespace OvixPlayWindow {

enum class SearchState : int {
    None = 0,
    Started = 1,
    Interrupted = 2,
    Failed = 3,
    Succeeded = 4,
    LumoFailed = 5,
    LumoStarted = 6,
    LumoStopped = 7,
};

class CSearchFileEvent : public CLibraryEvent<CSearchFileEvent, ReplayCore::CSearchObserver::Param, SearchState> {
public:
    CSearchFileEvent();
    explicit CSearchFileEvent(const Param& param);

    ovixzentor::CameraInfoRecord GetDownloadParam() const { return param().camera; }
};

} // namespace OvixPlayWindow

Q_DECLARE_METATYPE(OvixPlayWindow::CSearchFileEvent)
