// Reads and writes a camera's presets and patrols on the PTZ worker thread, one request at a time.
#pragma once

#include "PTZRecords.h"

#include <QObject>

#include <memory>
#include <mutex>

namespace ovixzentor {
class ICamera;
}

namespace OvixPlayWindow {

/// Every slot answers with exactly one result signal, which carries the camera that the request was for. A request
/// goes to the camera that was bound when it started, through streams of its own, so that binding another camera
/// meanwhile cannot move its remaining calls; a request for a camera that is no longer bound answers `kNotCurrent`.
class CPTZInfoConfig : public QObject {
    Q_OBJECT

public:
    CPTZInfoConfig();
    ~CPTZInfoConfig() override;

    // Any thread; the GUI thread sets them when the panel changes camera or mode.
    void SetCamera(ovixzentor::ICamera* camera);
    void SetFishEyeMode(bool fishEyeMode);
    /// The controller's streams; a request without the one it needs answers `kNotCurrent`.
    void SetPTZCtrlStream(std::shared_ptr<LiveCore::CPTZCtrlStream> stream);
    void SetFishPTZCtrlStream(std::shared_ptr<LiveCore::CFishEyePTZCtrlStream> stream);

    /// How many presets a device has, at most the records that one read holds.
    static int PresetCount(const FeatureMatrix::Preset& struCap);
    /// How many key points a patrol has, at most what the device's record holds.
    static int PointsPerPatrol(const FeatureMatrix::Patrol& struCap);

public slots:
    void onSetDevicePatrol(ovixzentor::ICamera* pICamera, int iPatrolPresetCap,
                           OvixPlayWindow::CruisePathStruct struCruisePath);
    void onGetDevicePatrol(ovixzentor::ICamera* pICamera, int iCruiseCount, FeatureMatrix::Patrol struCap);
    void onGetDevicePatrolByNo(ovixzentor::ICamera* pICamera, int iCruiseNo, FeatureMatrix::Patrol struCap);
    void onGetDevicePreset(ovixzentor::ICamera* pICamera, FeatureMatrix::Preset struCap, int iType);
    void onGetDevicePreset(ovixzentor::ICamera* pICamera, FeatureMatrix::Preset struCap);
    void onDelDevicePatrolByNo(ovixzentor::ICamera* pICamera, int iCruiseNo, FeatureMatrix::Patrol struCap);

signals:
    void signalSetDevicePatrolFinish(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error);
    void signalGetDevicePatrolFinish(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error,
                                     std::vector<OvixPlayWindow::CruisePathStruct> vecCruisePath);
    void signalGetDevicePatrolByNoFinish(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error,
                                         OvixPlayWindow::CruisePathStruct struCruisePath);
    void signalGetDevicePresetFinish(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error,
                                     std::vector<OvixPlayWindow::PresetStruct> vecPreset);
    void signalDelDevicePatrolByNoFinish(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error);
    void signalGetAllDevicePresetFinish(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error,
                                        std::shared_ptr<QDEV_PRESET_NAME> pPresets);
    void signalGetAllFishEyePresetFinish(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error,
                                         std::vector<LiveCore::FishEyePresetInfo> vsFishEye);

private:
    /// What one request works with, fixed when it starts.
    struct Request {
        bool current = false;
        bool fishEyeMode = false;
        std::unique_ptr<LiveCore::CPTZCtrlStream> stream;
        std::unique_ptr<LiveCore::CFishEyePTZCtrlStream> fishStream;
    };
    Request begin(ovixzentor::ICamera* camera) const;
    void getAllDevicePreset(ovixzentor::ICamera* camera, const FeatureMatrix::Preset& struCap);

    mutable std::mutex m_mutex;
    bool m_bFishEyeMode = false;
    ovixzentor::ICamera* m_pCamera = nullptr;
    std::shared_ptr<LiveCore::CPTZCtrlStream> m_pPTZCtrlStream;
    std::shared_ptr<LiveCore::CFishEyePTZCtrlStream> m_pFishPTZCtrlStream;
};

} // namespace OvixPlayWindow
