// The live view of an analysis task in a task window, whole or through one of its analysis channels: starts and stops
// it, records, takes snapshots and opens the sound with the collaborators of a camera's live view, and tells the
// operator of failures and reconnections.
#pragma once

#include "LiveViewRecorder.h"
#include "LiveViewSnapshots.h"
#include "StreamErrorFilter.h"
#include "WindowPreview.h"

#include <LiveCore/PreviewObserver.h>

#include <QMetaType>
#include <QObject>

#include <string>

class CLiveViewControllerPlugin;

Q_DECLARE_METATYPE(LiveCore::CPreviewObserver::Param)

/// For the GUI thread, apart from `Update`. A command that fails has told the operator why.
class TaskLiveViewController : public QObject, public LiveCore::CPreviewObserver {
    Q_OBJECT

public:
    /// The window is the controller's parent and that of its notices. The element source may be null.
    TaskLiveViewController(QWidget* parentWindow, CLiveViewControllerPlugin* elementSource);
    ~TaskLiveViewController() override;

    /// A running live view stops first. False, having told why, when the id names no task, the operator may not
    /// see it or the preview does not start.
    bool StartTaskPreview(const std::string& elementId, WId window);
    /// The same through an analysis channel, whose task is the one that the channel names. An id that names no
    /// analysis channel fails without a word.
    bool StartChannelPreview(const std::string& channelId, WId window);
    /// Ends the recording and the sound too.
    void StopPreview();

    void OpenSound();
    void StartRecord();
    void StopRecord();
    bool IsRecord() const { return m_preview.library().IsRecord(); }
    void Display(bool enable) { m_preview.library().Display(enable); }
    void Snapshot();

    /// The task's preview: the window reads the task from it, and closes the sound.
    LiveCore::CPreviewITask& GetPreview() { return m_preview.library(); }
    const LiveCore::CPreviewITask& GetPreview() const { return m_preview.library(); }

    /// Runs on the library's thread.
    void Update(const Param& param) override;

signals:
    void signalShowErrorInfo(int iFirstErrorCode, int iSecondErrorCode);
    void signalUpdatePreview(CPreviewObserver::Param param);
    void signalPlaySucceed(bool bSucceed);

private slots:
    void onUpdatePreview(CPreviewObserver::Param param);

private:
    bool start(ovixzentor::ITask& task, ovixzentor::IAnalyzeChannel* channel, const std::string& resourceKey,
               WId window);
    /// Names, covers and registers the file of a recording that has ended.
    void finishRecordFile(const std::string& elementId, const std::string& recordPath);
    void onStreamFailed(const Param& param, bool repeated);
    void announceReconnection(const std::string& taskId);
    ovixzentor::ITask* findTask(const std::string& elementId) const;

    CLiveViewControllerPlugin* m_pElementSource;
    OvixPlayWindow::CWindowTaskPreview m_preview;
    OvixPlayWindow::CStreamErrorFilter m_errorFilter;
    OvixPlayWindow::CLiveViewRecorder m_recorder;
    OvixPlayWindow::CLiveViewSnapshots m_snapshots;
};
