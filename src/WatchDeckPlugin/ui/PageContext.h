// What the collaborators of a live-view page work with. The page owns all of it and outlives them.
#pragma once

#include <string>

class CMainViewGroupModel;
class CMainViewModel;
class CMVResourceModel;
class QString;
class QTabWidget;
class QWidget;

namespace ovixzentor {
class IAudioInput;
class ICamera;
} // namespace ovixzentor

namespace WatchDeckPlugin {

class CMainViewController;
class CMWController;

struct PageContext {
    QWidget& page;
    /// 0 for the primary screen.
    int screen;
    /// The left panel's tabs, and the one of them that holds the resource tree.
    const QTabWidget& leftTabs;
    const QWidget& resourceTab;
    CMVResourceModel& resources;
    CMWController& area;
    CMainViewController& resourceController;
    CMainViewController& cycleController;

    /// The controller of the tab that the left panel shows.
    CMainViewController& currentController() const;
    /// Both are null until the page has its models.
    CMainViewModel* viewsModel() const;
    CMainViewGroupModel* groupModel() const;
    /// Null for an element that is gone or is no camera.
    ovixzentor::ICamera* GetCameraByID(const std::string& elementId) const;
    /// Null for an element that is gone or is no audio input.
    ovixzentor::IAudioInput* GetAudioInputByID(const std::string& elementId) const;
    /// Shows a passing notice on the page's screen.
    void notify(const QString& text) const;
};

} // namespace WatchDeckPlugin
