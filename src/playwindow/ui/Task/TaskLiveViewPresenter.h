// Shows the live view of an analysis task on the window's live surface, with the task's own menu.
#pragma once

#include <playwindow/ui/Window/PictureMode.h>

#include <QObject>

#include <string>

class CLiveViewControllerPlugin;
class CPlayWindowSurface;
class TaskLiveViewController;
class TaskLiveviewMenuMgr;
class QWidget;

namespace ovixzentor {
class ITask;
}

class CTaskLiveViewPresenter : public QObject, public CPicturePresenter {
    Q_OBJECT

public:
    // The controller and the menu are children of the window. With instant playback the menu offers to play the
    // task's records from a moment ago.
    CTaskLiveViewPresenter(QWidget& window, CPlayWindowSurface& surface, CLiveViewControllerPlugin* elementSource,
                           bool withInstantPlayback);

    PictureMode Mode() const override { return PictureMode::TaskLiveView; }
    /// The last start succeeded and nothing has stopped it since.
    bool HasPicture() const override { return m_bTaskLiveViewing; }
    void OpenMenu(const QPoint& globalPosition) override;
    void Close() override { StopTaskLiveView(); }

    bool StartTaskLiveView(const std::string& taskId);
    bool StartAnalyzeChannelLiveView(const std::string& channelId);
    void StopTaskLiveView();

    /// The task of a running preview, else null.
    ovixzentor::ITask* GetPreviewTask() const;
    TaskLiveViewController& Controller() const { return *m_pController; }
    TaskLiveviewMenuMgr& Menu() const { return *m_pMenu; }

private:
    bool start(bool (TaskLiveViewController::*startPreview)(const std::string&, WId), const std::string& id);

    CPlayWindowSurface& m_surface;
    TaskLiveViewController* const m_pController;
    TaskLiveviewMenuMgr* const m_pMenu;
    bool m_bTaskLiveViewing = false;
};
