// Shows the live view of an analysis task on the window's live surface, with the task's own menu and toolbar
// buttons, and tells of what its stream goes through.
#pragma once

#include <LiveCore/PreviewObserver.h>
#include <playwindow/ui/WindowParts/PictureMode.h>

#include <QObject>
#include <QPointer>

#include <string>

class CLiveViewControllerPlugin;
class CPlayWindowSurface;
class CPlayWindowToolBarDock;
class TaskLiveViewController;
class TaskLiveviewMenuMgr;
class QAction;
class QWidget;

namespace ovixzentor {
class ITask;
}

class CTaskLiveViewPresenter : public QObject, public CPicturePresenter {
    Q_OBJECT

public:
    // The controller and the menu are children of the window. With instant playback the menu offers to play the
    // task's records from a moment ago.
    CTaskLiveViewPresenter(QWidget& window, CPlayWindowSurface& surface, CPlayWindowToolBarDock& toolBarDock,
                           CLiveViewControllerPlugin* elementSource, bool withInstantPlayback);

    PictureMode Mode() const override { return PictureMode::TaskLiveView; }
    /// The last start succeeded and nothing has stopped it since.
    bool HasPicture() const override { return m_bTaskLiveViewing; }
    void OpenMenu(const QPoint& globalPosition) override;
    void Close() override { StopTaskLiveView(); }

    /// Where the tasks of the stream's reports are found; null finds none.
    void SetElementSource(const CLiveViewControllerPlugin* elementSource) { m_pElementSource = elementSource; }
    /// The owner's entry, which ends the menu from the next start on.
    void SetExtraAction(QAction* action) { m_pExtraAction = action; }

    bool StartTaskLiveView(const std::string& taskId);
    bool StartAnalyzeChannelLiveView(const std::string& channelId);
    void StopTaskLiveView();

    /// A state of the task's stream, as the controller reports it.
    void OnUpdateTaskPreview(const LiveCore::CPreviewObserver::Param& param);
    /// The recording label and the recording entry follow the task's recording.
    void UpdateTaskRecordState();
    /// Over the picture and in the event list: the text with the error's own.
    void ShowTaskStateTip(const ovixzentor::ITask& task, const QString& text, int errorModule, int errorCode);

    /// The task of a running preview, else null.
    ovixzentor::ITask* GetPreviewTask() const;
    TaskLiveViewController& Controller() const { return *m_pController; }
    TaskLiveviewMenuMgr& Menu() const { return *m_pMenu; }

private:
    bool start(bool (TaskLiveViewController::*startPreview)(const std::string&, WId), const std::string& id);
    void showStarted();
    void showStopped();
    void showSound(bool open);

    QWidget& m_window;
    CPlayWindowSurface& m_surface;
    CPlayWindowToolBarDock& m_toolBarDock;
    const CLiveViewControllerPlugin* m_pElementSource;
    TaskLiveViewController* const m_pController;
    TaskLiveviewMenuMgr* const m_pMenu;
    QPointer<QAction> m_pExtraAction;
    bool m_bTaskLiveViewing = false;
};
