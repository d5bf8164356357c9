// What the page's controllers ask of a play window of the grid. They hold the windows by this face, so that they
// need none of the window's widgets; the camera play window is the one that shows it.
#pragma once

#include <QRect>
#include <QStringList>
#include <qwindowdefs.h>

#include <string>
#include <vector>

class CLiveViewController;
class QWidget;

namespace ovixzentor {
class IAudioInput;
class ICamera;
} // namespace ovixzentor

namespace OvixPlayWindow {

class CPlayWindowSignals;

class IPlayWindow {
public:
    // --- The window as a cell of the grid ---
    // The window itself, which the layout places and which goes when it is destroyed.
    virtual QWidget* GetWidget() const = 0;
    // Hands on the signals that the page hears to the relay's own, from now on, after the receivers that the window
    // already has; deleting the relay ends it.
    virtual void RelaySignals(CPlayWindowSignals& relay) = 0;
    virtual void SetPlayWindowSelected(bool selected) = 0;
    virtual int GetWindowIndex() const = 0;
    virtual QRect GetPlayRect() const = 0;
    virtual void SetWndNum(int iCount) = 0;
    virtual void SetLiveViewUpdatesEnabled(bool enabled) = 0;
    virtual WId GetVideoWinId() const = 0;

    // --- Live view ---
    virtual CLiveViewController* GetLiveViewController() const = 0;
    virtual bool StartLiveView(const std::string& strCameraGuid, int iStreamType, bool bFlag) = 0;
    virtual void StopLiveView() = 0;
    virtual void SetStreamType(int streamType, bool flag) = 0;
    virtual void RemoveCamera(const std::string& strCameraGuid) = 0;
    virtual void ClearAllBuffer() = 0;
    virtual bool IsPreviewing() const = 0;
    virtual ovixzentor::ICamera* GetPreviewCamera() const = 0;
    virtual bool IsZeroChannelZoomIn() const = 0;
    virtual bool IsZeroChannelZoomOut() const = 0;
    virtual bool ZeroChannelZoom(float x, float y, bool zoomIn) = 0;
    virtual void StartRecord() = 0;
    virtual bool IsRecording() const = 0;

    // --- An audio input in place of the picture ---
    virtual bool StartAudioPreview(ovixzentor::IAudioInput* audioInput) = 0;
    virtual bool IsAudioPreview() const = 0;
    // Null while no audio input plays.
    virtual ovixzentor::IAudioInput* GetAudioInput() const = 0;
    // False while no audio input plays.
    virtual bool IsAudioRecord() const = 0;
    virtual bool SwitchAudioRecord() = 0;
    virtual void RemoveAudioInput(const std::string& strGuid) = 0;

    // --- The window's own camera cycle ---
    virtual bool StartCycle(const QStringList& cameraGuids, const std::vector<int>& streamTypes,
                            unsigned cycleTime) = 0;
    virtual void StopPreviewCycle() = 0;
    virtual bool IsStreamCycling() const = 0;
    virtual bool IsCyclePaused() const = 0;
    virtual bool PauseCycle() = 0;
    virtual bool StepCycle(bool next) = 0;
    virtual unsigned GetCycleTime() const = 0;
    virtual bool InsertCycleCamera(const std::string& cameraGuid, unsigned position) = 0;
    virtual bool TemporaryCyclePreview(const std::string& cameraGuid, int streamType) = 0;
    virtual std::vector<ovixzentor::ICamera*> GetCycleCameraQueue() const = 0;

    // --- Instant playback, the bottom bar and the fisheye expansion ---
    virtual void StartInstantPlayback(ovixzentor::ICamera* camera, int seconds) = 0;
    virtual void SetTimeSliderFixed() = 0;
    virtual bool isFisheyeShow() const = 0;
    virtual void getFisheyeInfo() = 0;

protected:
    ~IPlayWindow() = default;
};

} // namespace OvixPlayWindow
