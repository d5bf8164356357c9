// The hub of the main view. It owns the pages of the four screens, their play windows and the models that they share;
// the exports reach the pages only through it.
#pragma once

#include <OvixGUIToolkit/core/ObjectSingleton.h>
#include <WatchDeckPlugin/logical/Host/SwitchUserUpdateMgr.h>

#include <QObject>
#include <QPoint>

#include <memory>
#include <string>

namespace ovixzentor {
class IGroupManager;
class IViewManager;
} // namespace ovixzentor

namespace WatchDeckPlugin {
class CMainViewMulit;
class CScreenSet;
} // namespace WatchDeckPlugin

/// A facade for the GUI thread. Instance() is null while there is no user interface.
class CMainViewContainer : public QObject,
                           public OvixGUIToolkit::CObjectSingleton<CMainViewContainer>,
                           public CSwitchUserMgrUpdateObserver {
    Q_OBJECT

public:
    using Page = WatchDeckPlugin::CMainViewMulit;

    explicit CMainViewContainer(QObject* parent);
    ~CMainViewContainer() override;

    /// Builds the primary screen. What follows UninitUi below needs it; a second call builds nothing.
    void InitUi(std::shared_ptr<ovixzentor::IGroupManager> groupManager, ovixzentor::IViewManager* viewManager);
    void UninitUi();

    /// Every start of the plug-in brings a new system-config manager; this connects to the current one.
    void ConnectToHost();

    /// Looks pages and windows up without opening anything.
    const WatchDeckPlugin::CScreenSet& GetScreens() const;

    /// These three open the page that they give; null when there is none.
    Page* GetPrimaryMainView();
    Page* GetMainViewByName(const std::string& name);
    /// An empty name stands for the first free auxiliary screen; the operator is told when there is none.
    Page* GetAuxiliaryMainView(const std::string& name);

    /// The first auxiliary screen that is not open, whose page then exists; 0 when all are open.
    int getAuxiliaryScreenID();
    bool CreateAuxiliaryMainView(int screen);
    /// False for what is no page. The page keeps its windows for the next time.
    bool CloseMainView(const QWidget* page);

    /// Where the camera state dialog shows over the page.
    QPoint GetCameraStateWndPos(const QWidget* page);

    void SaveWorkState();
    /// Every open page stores the fisheye state of its windows.
    void SaveFisheyeWorkState();
    /// Ends the client's talk, through the first window that has a live-view controller.
    void StopVoiceTalk();
    /// May run the event loop.
    void RestoreState(int screen);
    /// Work after the guide begins with the default view of four windows on the primary page. May run the event loop.
    void OnStartWorkAfterGuide();

    void Update(const Param& param) override;

signals:
    /// Both are emitted on the notify loop's thread.
    void signalUpdateFramePermession();
    void signalStopWorking();

private:
    struct Parts;

    static void ReportPreviewCounts(int& previewing, int& counted, int& cycling);
    void onStopWorking();
    void onUpdateFramePermession();
    void OnScaleTypeChanged();
    void OnEnablePlayWindowToolBarChanged();
    void OnClockedPlayWindowToolBarClocked(bool bEnable);

    std::unique_ptr<Parts> m_pParts;
};
