// The notifications of the four kinds of download, on their way to the GUI thread.
#pragma once

#include <ReplayCore/DownloaderObservers.h>
#include <playwindow/controller/LibraryEvent.h>

namespace OvixPlayWindow {

/// The state is the library's code, or none for a code that this kind of download does not have.
template <class Event, class Notification>
using CDownloadEvent = CLibraryEvent<Event, Notification, ReplayCore::DownloadCode>;

class CPlaybackDownloadEvent : public CDownloadEvent<CPlaybackDownloadEvent, ReplayCore::CDownloaderObserver::Param> {
public:
    explicit CPlaybackDownloadEvent(const Param& param = {});

    ovixzentor::CameraInfoRecord GetDownloadParam() const { return param().camera; }
    std::string GetFilePath() const { return param().file.filePath; }
    std::string GetPicturePath() const { return param().file.picturePath; }
    std::time_t GetBeginTime() const { return param().file.beginTime; }
    std::time_t GetEndTime() const { return param().file.endTime; }
};

class CPictureDownloadEvent
    : public CDownloadEvent<CPictureDownloadEvent, ReplayCore::CPictureDownloaderObserver::Param> {
public:
    explicit CPictureDownloadEvent(const Param& param = {});

    ovixzentor::CameraInfoRecord GetDownloadParam() const { return param().camera; }
    /// The folder that has received the pictures.
    std::string GetFilePath() const { return param().saveFolder; }
};

class CTaskPlaybackDownloadEvent
    : public CDownloadEvent<CTaskPlaybackDownloadEvent, ReplayCore::CTaskDownloaderObserver::Param> {
public:
    explicit CTaskPlaybackDownloadEvent(const Param& param = {});

    ovixzentor::TaskDownloadParam GetDownloadParam() const { return param().task; }
    std::string GetFilePath() const { return param().file.filePath; }
    std::string GetPicturePath() const { return param().file.picturePath; }
    std::time_t GetBeginTime() const { return param().file.beginTime; }
    std::time_t GetEndTime() const { return param().file.endTime; }
};

class CEventDownloadEvent : public CDownloadEvent<CEventDownloadEvent, ReplayCore::EventDownloadNotification> {
public:
    explicit CEventDownloadEvent(const Param& param = {});

    ovixzentor::CameraInfoRecord GetDownloadParam() const { return param().camera; }
};

} // namespace OvixPlayWindow

Q_DECLARE_METATYPE(OvixPlayWindow::CPlaybackDownloadEvent)
Q_DECLARE_METATYPE(OvixPlayWindow::CPictureDownloadEvent)
Q_DECLARE_METATYPE(OvixPlayWindow::CTaskPlaybackDownloadEvent)
Q_DECLARE_METATYPE(OvixPlayWindow::CEventDownloadEvent)
