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

    /// Both open the page that they give; null when there is none.
    CMainViewMulit* GetMainViewWidget();
    CMainViewMulit* GetAuxiliaryMainViewWidget(const std::string& screenName);

    /// The name and the picture under which a host offers an auxiliary screen.
    QString GetAppID() const;
    QPixmap GetAppIcon() const;

    /// Restores the saved work of one screen.
    void StartWorking(int screen);
    /// Saves the work of all screens; it goes on playing.
    void StopWorking();
    /// Every open page stores the fisheye state of its windows.
    void SaveFisheyeWorkState();
    void ShowForceDeleteCustomViewDlg(int screen);

private:
    const std::unique_ptr<CMainViewContainer> m_pContainer;
};

} // namespace WatchDeckPlugin
