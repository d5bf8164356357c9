// The plug-in's user interface as the host's frame sees it. The container lives as long as this object.
#pragma once

#include <QObject>
#include <QPixmap>

#include <memory>
#include <string>

class CMainViewContainer;

namespace ovixzentor {
class IGroupManager;
class IViewManager;
} // namespace ovixzentor

namespace WatchDeckPlugin {

class CMainViewMulit;

class CMainViewUI : public QObject {
    Q_OBJECT

public:
    CMainViewUI(std::shared_ptr<ovixzentor::IGroupManager> groupManager, ovixzentor::IViewManager* viewManager,
                QObject* parent = nullptr);
    ~CMainViewUI() override;

    // The operations that a host's frame asks of a plug-in's user interface, in the order in which it knows them.
    /// Both open the page that they give; null when there is none.
    virtual CMainViewMulit* GetMainViewWidget();
    virtual CMainViewMulit* GetAuxiliaryMainViewWidget(const std::string& screenName);
    /// The name and the picture under which a host offers an auxiliary screen.
    virtual QString GetAppID() const;
    virtual QPixmap GetAppIcon() const;
    /// Restores the saved work of one screen.
    virtual void StartWorking(int screen);
    /// Saves the work of all screens; it goes on playing.
    virtual void StopWorking();
    /// True also for a screen that has no page, on which nothing shows.
    virtual bool ShowForceDeleteCustomViewDlg(int screen);

    /// Every open page stores the fisheye state of its windows.
    void SaveFisheyeWorkState();
    /// Ends the client's talk with a camera.
    void StopVoiceTalk();

private:
    const std::unique_ptr<CMainViewContainer> m_pContainer;
};

} // namespace WatchDeckPlugin
