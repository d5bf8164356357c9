// The camera side of a play window: its collaborators, the glue between them and its pointer input. A window owns
// one and adds its own side, the camera play window its public operations, the analysis-task window its tasks.
// The window's event() hands each event to the core first, from the moment the core is whole until the window lets
// go of it, which it does first thing in its destructor.
#pragma once

#include <playwindow/ui/LiveView/LiveViewActionTypes.h>
#include <playwindow/ui/WindowParts/PictureMode.h>

#include <QList>
#include <QObject>
#include <QRect>

#include <memory>
#include <vector>

class CAudioOnlyPresenter;
class CCameraStateDisplay;
class CFisheyeExpansion;
class CLiveViewCommands;
class CLiveViewController;
class CLiveViewControllerPlugin;
class CLiveViewMenuMgr;
class CInstantPlaybackPresenter;
class CLiveViewPresenter;
class CPanoramicView;
class CPictureMarks;
class CPlayWindowDrag;
class CPlayWindowSurface;
class CWindowPtz;
class CWindowThermometry;
class CPlayWindowToolBarDock;
class CPointerHandler;
class CPointerHandlers;
class CPointerRouter;
class QEvent;
class QMouseEvent;
class QPoint;
class QWidget;

namespace ovixzentor {
class ICamera;
}
namespace OvixPlayWindow {
class CWindowDoors;
}

class CCameraWindowCore : public QObject {
    Q_OBJECT

public:
    // The menu offers the listed actions. A window with instant playback
    // plays its camera's latest records in place of the live picture.
    CCameraWindowCore(QWidget& window, const QList<LiveViewActionTypes::LiveViewActionType>& liveViewActions,
                      CLiveViewControllerPlugin* elementSource, int clientType, bool instantPlayback = false);
    ~CCameraWindowCore() override;

    CPlayWindowSurface& Surface() const;
    CPlayWindowDrag& Drag() const;
    CCameraStateDisplay& CameraStates() const;
    CLiveViewMenuMgr& Menu() const;
    CLiveViewController& Controller() const;
    CLiveViewPresenter& LiveView() const;
    /// Null for a window without instant playback.
    CInstantPlaybackPresenter* InstantPlayback() const { return m_pInstantPlayback.get(); }
    CLiveViewCommands& Commands() const;
    CPointerRouter& Pointer() const;
    // The features that act on the pointer over the picture, in the order in which each kind of event reaches them.
    const CPointerHandlers& PointerHandlers() const { return *m_pPointerHandlers; }
    CPlayWindowToolBarDock& ToolBarDock() const;
    CWindowPtz& Ptz() const;
    CPanoramicView& Panoramic() const;
    CWindowThermometry& Thermometry() const;
    CFisheyeExpansion& Fisheye() const;
    OvixPlayWindow::CWindowDoors& Doors() const;
    CAudioOnlyPresenter& AudioOnly() const;

    // Idle unless the presenter that is switched on has a picture. The live view's is on from the start.
    PictureMode Mode() const;
    // Switches the presenter of this mode on, and closes the one that was on and any that went on under it. Idle
    // switches nothing.
    void SwitchTo(PictureMode mode);
    // Switches the presenter of this mode on over the one that is on, which goes on unseen under its picture.
    void SwitchOnOver(PictureMode mode);
    // A mode of the window's own, which the core switches, closes with the others and opens the menu of. The
    // presenter outlives the core.
    void AddPresenter(CPicturePresenter& presenter);

    bool StartLiveView(const std::string& cameraGuid, int streamType, bool flag);
    // The cameras take turns in the window's live view.
    bool StartCycle(const QStringList& cameraGuids, const std::vector<int>& streamTypes, unsigned cycleTime);
    /// Plays the camera from that many seconds back, if the window has instant playback.
    void StartInstantPlayback(ovixzentor::ICamera* camera, int seconds);

    // The picture, less what of it a bar that shows on hover would cover; the pointer operates only this part.
    QRect OperableRect() const;
    // Tells the on-video tools where the picture lies and which part of it they may take presses in.
    void UpdateOnScreenPtzRect();

    // When it becomes true the core announces it and the window takes the focus.
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }

    // True when the core has taken the event and the window is to do nothing more with it. This is not an event
    // filter, because a filter that another one installs while the first runs would have it run twice.
    bool HandleEvent(QEvent* event);

signals:
    void SignalSelected();
    // By the close button or the menu's stop entry, or because the camera's channel no longer exists.
    void SignalClosedByButton();
    // The position is relative to the picture.
    void SignalDoubleClicked(int x, int y, bool zoomsZeroChannel);

private:
    CPicturePresenter* presenterOf(PictureMode mode) const;
    void connectParts();
    // Stops every picture and leaves nothing of any in the window.
    void closeByButton();
    QPoint inPicture(const QPoint& windowPosition) const;
    void onDoubleClick(const QMouseEvent& event);

    struct Parts;
    QWidget& m_window;
    const std::unique_ptr<Parts> m_pParts;
    std::unique_ptr<CInstantPlaybackPresenter> m_pInstantPlayback;
    std::vector<CPicturePresenter*> m_presenters;
    CPicturePresenter* m_pSwitchedOn = nullptr;
    bool m_bSelected = false;
    const std::unique_ptr<CPointerHandler> m_pSelectsOnPress;
    const std::unique_ptr<CPointerHandlers> m_pPointerHandlers;
};
