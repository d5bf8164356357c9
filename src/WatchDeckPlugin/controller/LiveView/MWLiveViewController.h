// Starts, exchanges and stops what the windows of one split-window area show, within the operator's rights.
#pragma once

#include <WatchDeckPlugin/logical/Device/TemperatureRealData.h>

#include <QObject>

#include <memory>
#include <vector>

namespace OvixPlayWindow {
class IPlayWindow;
}
namespace ovixzentor {
class IAudioInput;
class ICamera;
class IElement;
} // namespace ovixzentor

namespace WatchDeckPlugin {

class CMWController;
class CPageCameraCycle;

/// In window order; a null entry is an empty window.
using CameraList = std::vector<ovixzentor::ICamera*>;
using ElementList = std::vector<ovixzentor::IElement*>;

/// What is left of a list once the operator's rights have been applied.
template <class Element> struct Permitted {
    std::vector<Element*> elements;
    bool anyDenied = false;
    bool anyAllowed = false;
};

class CMWLiveViewController : public QObject {
    Q_OBJECT

public:
    /// Whether what a filter takes out leaves a null entry, so that the rest keep their windows.
    enum class Gaps { Keep, Close };

    /// The area must outlive this object, whose end stops every window.
    CMWLiveViewController(CMWController* area, QWidget* page);
    ~CMWLiveViewController() override;

    /// Tells the operator why a camera is refused. `recover` marks a start from the saved work.
    bool StartCameraLiveView(ovixzentor::ICamera* camera, OvixPlayWindow::IPlayWindow* window, bool recover);
    /// Refused, with a notice, for a window that takes part in a camera cycle.
    bool StartAudioInputLiveView(ovixzentor::IAudioInput* audioInput, OvixPlayWindow::IPlayWindow* window);
    /// Both fill the windows on show from a filtered list, and go on after a start that fails. Entry i of a camera
    /// list goes to window i; the cameras of an element list follow one another without gaps, and its audio inputs
    /// take the windows after the last camera.
    bool StartCamerasLiveView(const CameraList& cameras);
    bool StartElementsLiveView(const ElementList& elements);
    /// A recording moves with its camera.
    bool ExchangePlayWindow(OvixPlayWindow::IPlayWindow* first, OvixPlayWindow::IPlayWindow* second);

    /// Neither says anything to the operator.
    Permitted<ovixzentor::ICamera> FilterPermittedCameras(const CameraList& cameras, Gaps gaps) const;
    Permitted<ovixzentor::IElement> FilterPermittedElements(const ElementList& elements, Gaps gaps) const;

    /// Switches a window to the stream that suits its size.
    bool UpdateStreamType(OvixPlayWindow::IPlayWindow* window, bool hidden);
    void StopPlayWindow(OvixPlayWindow::IPlayWindow* window);
    void StopAll();
    /// Fixes the play type of every window's bottom bar, as the page does while it goes.
    void FixTimeSliders();
    bool IsWorking() const;
    void RemoveCamera(const ovixzentor::ICamera* camera);
    void RemoveAudioInput(const std::string& audioInputGuid);

    /// The cameras page through the windows of the division on the dwell timer, also when they fit.
    bool StartCamerasCycle(const CameraList& cameras, unsigned cycleTime);
    CPageCameraCycle& GetPageCycle() const { return *m_pPageCycle; }
    /// The page camera cycle runs, or a window cycles on its own.
    bool IsCycling() const;
    /// A window cycles on its own while the page camera cycle does not run.
    bool IsSingleWndCycling() const;
    void StopSingleWndCycles();

    bool StartTemperatureData(ovixzentor::ICamera* camera);
    /// False when none was running.
    bool StopTemperatureData();

private:
    /// The window belongs to the area, and the page camera cycle runs or the window cycles on its own.
    bool IsWindowCycling(OvixPlayWindow::IPlayWindow* window) const;

signals:
    void SignalUpdateCycleState();

private:
    CMWController* const m_pArea;
    QWidget* const m_pPage;
    const std::unique_ptr<CPageCameraCycle> m_pPageCycle;
    std::vector<std::unique_ptr<CTemperatureRealData>> m_temperatureReceivers;
};

} // namespace WatchDeckPlugin
