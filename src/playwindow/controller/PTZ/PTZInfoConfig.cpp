#include "PTZInfoConfig.h"

#include "PtzPresetChecker.h"

#include <Bedrock/Logger.h>
#include <OvixGUIToolkit/core/Text.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/IPTZInfo.h>

#include <algorithm>
#include <cstring>

namespace OvixPlayWindow {

using Bedrock::Error::ErrorCode;

namespace {

constexpr int kUsualPresetCount = 255;
constexpr int kUsualPointsPerPatrol = 32;
constexpr int kMaxFishEyePatrolIndex = 300;
constexpr int kClearPatrolPoint = 33;

bool isConsumerCloud(const ovixzentor::CameraDeviceData& device)
{
    return device.linkKind == ovixzentor::Device::CloudLink;
}

ErrorCode lastError()
{
    return Bedrock::Error::GetLastError();
}

/// The name field need not end in a zero byte; it is read up to its end at most.
std::string nameOf(const QDEV_PRESET_NAME& record)
{
    const char* end = std::find(record.byName, record.byName + sizeof record.byName, '\0');
    return OvixGUIToolkit::ConvertToUnicode({record.byName, std::size_t(end - record.byName)}).toStdString();
}

std::vector<CruisePointStruct> pointsOf(const QDEV_CRUISEPOINT_V50& record, int pointCount)
{
    std::vector<CruisePointStruct> points;
    for (int k = 0; k < pointCount; ++k) {
        const QDEV_CRUISEPOINT_PARAM& entry = record.struCruisePoint[k];
        if (entry.wPresetNo == 0 && entry.bySupport256PresetNo != 1)
            continue;
        CruisePointStruct point;
        point.struPreset.iPresetNo = entry.wPresetNo;
        point.struPreset.iType = static_cast<int>(PresetType::Device);
        point.iDwell = entry.wDwell;
        point.iSpeed = entry.bySpeed;
        points.push_back(point);
    }
    return points;
}

std::vector<CruisePointStruct> pointsOf(const LiveCore::FishEyeCruisePathInfo& path)
{
    std::vector<CruisePointStruct> points;
    if (path.iCruiseIndex > kMaxFishEyePatrolIndex)
        return points;
    for (const LiveCore::FishEyeCruisePointInfo& entry : path.struPoints) {
        if (entry.byDwell == 0 || entry.bySpeed == 0)
            break;
        CruisePointStruct point;
        point.struPreset.iPresetNo = entry.iPresetIndex + 1;
        point.struPreset.iType = static_cast<int>(PresetType::FishEyeView);
        point.struPreset.fPan = entry.fPan;
        point.struPreset.fTilt = entry.fTilt;
        point.struPreset.iZoom = entry.wZoom;
        point.iDwell = entry.byDwell;
        point.iSpeed = entry.bySpeed;
        points.push_back(point);
    }
    return points;
}

QDEV_CRUISEPOINT_V50 emptyPatrolRecord()
{
    QDEV_CRUISEPOINT_V50 record;
    std::memset(&record, 0, sizeof record);
    record.dwSize = QDEV_CRUISEPOINT_V50::kSize;
    return record;
}

} // namespace

CPTZInfoConfig::CPTZInfoConfig() = default;
CPTZInfoConfig::~CPTZInfoConfig() = default;

void CPTZInfoConfig::SetCamera(ovixzentor::ICamera* camera)
{
    const std::lock_guard lock(m_mutex);
    m_pCamera = camera;
}

void CPTZInfoConfig::SetFishEyeMode(bool fishEyeMode)
{
    const std::lock_guard lock(m_mutex);
    m_bFishEyeMode = fishEyeMode;
}

void CPTZInfoConfig::SetPTZCtrlStream(std::shared_ptr<LiveCore::CPTZCtrlStream> stream)
{
    const std::lock_guard lock(m_mutex);
    if (m_pPTZCtrlStream != stream)
        m_pPTZCtrlStream = std::move(stream);
}

void CPTZInfoConfig::SetFishPTZCtrlStream(std::shared_ptr<LiveCore::CFishEyePTZCtrlStream> stream)
{
    const std::lock_guard lock(m_mutex);
    if (m_pFishPTZCtrlStream != stream)
        m_pFishPTZCtrlStream = std::move(stream);
}

int CPTZInfoConfig::PresetCount(const FeatureMatrix::Preset& struCap)
{
    if (!struCap.bValid || !struCap.bMaxPresetNoGiven)
        return kUsualPresetCount;
    // One read of the names holds no more records than this, whatever the device claims.
    return std::clamp(struCap.iMaxPresetNo, 0, kMaxPresetCount);
}

int CPTZInfoConfig::PointsPerPatrol(const FeatureMatrix::Patrol& struCap)
{
    const int points = struCap.bPointsPerPatrolGiven ? struCap.iPointsPerPatrol : kUsualPointsPerPatrol;
    return std::clamp(points, 0, int(QDEV_CRUISEPOINT_V50::kMaxPoints));
}

CPTZInfoConfig::Request CPTZInfoConfig::begin(ovixzentor::ICamera* camera) const
{
    Request request;
    ovixzentor::ICamera* bound = nullptr;
    bool hasStream = false;
    bool hasFishStream = false;
    {
        const std::lock_guard lock(m_mutex);
        bound = m_pCamera;
        request.fishEyeMode = m_bFishEyeMode;
        hasStream = m_pPTZCtrlStream != nullptr;
        hasFishStream = m_pFishPTZCtrlStream != nullptr;
    }
    request.current = camera && camera == bound;
    // The request's own streams stay on the camera whatever the panel binds while it runs.
    if (bound && hasStream) {
        request.stream = std::make_unique<LiveCore::CPTZCtrlStream>();
        request.stream->SetStream(request.current ? camera : bound);
    }
    if (bound && hasFishStream) {
        request.fishStream = std::make_unique<LiveCore::CFishEyePTZCtrlStream>();
        request.fishStream->SetStream(request.current ? camera : bound);
    }
    return request;
}

void CPTZInfoConfig::onGetDevicePreset(ovixzentor::ICamera* pICamera, FeatureMatrix::Preset struCap, int iType)
{
    if (iType != 0) {
        getAllDevicePreset(pICamera, struCap);
        return;
    }
    const Request request = begin(pICamera);
    std::vector<PresetStruct> presets;
    if (!request.current) {
        emit signalGetDevicePresetFinish(pICamera, kNotCurrent, presets);
        return;
    }
    const int count = PresetCount(struCap);
    std::vector<QDEV_PRESET_NAME> names;
    if (struCap.bValid && struCap.bSupportName) {
        if (!request.stream) {
            emit signalGetDevicePresetFinish(pICamera, kNotCurrent, presets);
            return;
        }
        names.resize(kMaxPresetCount);
        std::memset(names.data(), 0, names.size() * sizeof(QDEV_PRESET_NAME));
        // A failed read leaves the names empty; the numbers are listed all the same.
        request.stream->GetPresetName(names.data(), count, true);
    }

    if (request.fishEyeMode) {
        std::vector<LiveCore::FishEyePresetInfo> fishEye;
        if (!request.fishStream) {
            emit signalGetDevicePresetFinish(pICamera, kNotCurrent, presets);
            return;
        }
        if (!request.fishStream->GetAllPresets(fishEye, true)) {
            emit signalGetDevicePresetFinish(pICamera, lastError(), presets);
            return;
        }
        for (std::size_t i = 0; i < fishEye.size(); ++i) {
            PresetStruct preset;
            preset.iPresetNo = int(i) + 1;
            preset.fPan = fishEye[i].fPan;
            preset.fTilt = fishEye[i].fTilt;
            preset.iZoom = fishEye[i].wZoom;
            preset.iType = static_cast<int>(PresetType::FishEyeView);
            presets.push_back(preset);
        }
        emit signalGetDevicePresetFinish(pICamera, kSucceeded, presets);
        return;
    }

    const bool cloud = isConsumerCloud(pICamera->getCameraDeviceData());
    ovixzentor::IPTZInfo* info = pICamera->getPTZInfo();
    if (names.empty() && !info) {
        emit signalGetDevicePresetFinish(pICamera, kNotCurrent, presets);
        return;
    }
    const int last = cloud ? kMaxPresetCount : count;
    for (int number = 1; number <= last; ++number) {
        if (CPtzPresetChecker::IsSpecialPreset(number, struCap))
            continue;
        PresetStruct preset;
        preset.iPresetNo = number;
        preset.strName = !names.empty() ? nameOf(names[std::size_t(number - 1)]) : info->getPresetName(number);
        preset.iType = static_cast<int>(cloud ? PresetType::ConsumerCloud : PresetType::Device);
        presets.push_back(preset);
    }
    emit signalGetDevicePresetFinish(pICamera, kSucceeded, presets);
}

void CPTZInfoConfig::onGetDevicePreset(ovixzentor::ICamera* pICamera, FeatureMatrix::Preset struCap)
{
    onGetDevicePreset(pICamera, std::move(struCap), 0);
}

void CPTZInfoConfig::getAllDevicePreset(ovixzentor::ICamera* camera, const FeatureMatrix::Preset& struCap)
{
    LOG_INFO("getAllDevicePreset begin------");
    const Request request = begin(camera);
    if (request.fishEyeMode) {
        std::vector<LiveCore::FishEyePresetInfo> fishEye;
        if (!request.fishStream) {
            emit signalGetAllFishEyePresetFinish(camera, kNotCurrent, fishEye);
        } else {
            LOG_INFO("m_pFishPTZCtrlStream->GetAllPresets begin------");
            const bool read = request.fishStream->GetAllPresets(fishEye, true);
            const ErrorCode error = read ? kSucceeded : lastError();
            LOG_INFO("m_pFishPTZCtrlStream->GetAllPresets end------");
            emit signalGetAllFishEyePresetFinish(camera, error, fishEye);
        }
        LOG_INFO("getAllDevicePreset end------");
        return;
    }

    std::shared_ptr<QDEV_PRESET_NAME> names(new QDEV_PRESET_NAME[kMaxPresetCount],
                                            std::default_delete<QDEV_PRESET_NAME[]>());
    std::memset(names.get(), 0, kMaxPresetCount * sizeof(QDEV_PRESET_NAME));
    ErrorCode error = kSucceeded;
    if (!request.current) {
        error = kNotCurrent;
    } else if (struCap.bValid && struCap.bSupportName) {
        if (!request.stream) {
            error = kNotCurrent;
        } else {
            LOG_INFO("m_pPTZCtrlStream->GetPresetName begin------");
            if (!request.stream->GetPresetName(names.get(), PresetCount(struCap), true))
                error = lastError();
            LOG_INFO("m_pPTZCtrlStream->GetPresetName end------");
        }
    }
    emit signalGetAllDevicePresetFinish(camera, error, names);
    LOG_INFO("getAllDevicePreset end------");
}

void CPTZInfoConfig::onGetDevicePatrol(ovixzentor::ICamera* pICamera, int iCruiseCount, FeatureMatrix::Patrol struCap)
{
    const Request request = begin(pICamera);
    std::vector<CruisePathStruct> patrols;
    const auto answer = [&](ErrorCode error) {
        LOG_INFO("signalGetDevicePatrolFinish begin------");
        emit signalGetDevicePatrolFinish(pICamera, error, patrols);
        LOG_INFO("onGetDevicePatrol end------");
    };
    if (!request.current)
        return answer(kNotCurrent);

    if (request.fishEyeMode) {
        std::vector<LiveCore::FishEyeCruisePathInfo> paths;
        if (!request.fishStream)
            return answer(kNotCurrent);
        if (!request.fishStream->GetAllCruisePaths(paths, true))
            return answer(lastError());
        for (int number = 1; number <= iCruiseCount; ++number) {
            CruisePathStruct patrol;
            patrol.iCruiseNo = number;
            const auto found = std::find_if(paths.begin(), paths.end(),
                                            [number](const auto& path) { return path.iCruiseIndex == number - 1; });
            if (found != paths.end())
                patrol.vecPoints = pointsOf(*found);
            patrols.push_back(std::move(patrol));
        }
        return answer(kSucceeded);
    }

    if (!request.stream || iCruiseCount < 1)
        return answer(kNotCurrent);
    const int login = pICamera->getUserID(0);
    if (login == ovixzentor::kInvalidUserID) {
        Bedrock::Error::SetLastError(kNoLogin);
        return answer(kNoLogin);
    }
    FeatureMatrix::DeviceCap device;
    int errorNumber = 0;
    // A device that cannot say leaves the patrols to be read one by one.
    FeatureMatrix::DeviceCap::GetDeviceCapability(device, errorNumber, login);
    const int pointCount = PointsPerPatrol(struCap);

    if (!device.bPatrolOverHttp) {
        for (int number = 1; number <= iCruiseCount; ++number) {
            LOG_INFO("m_pPTZCtrlStream->getCruise start i:%d", number - 1);
            QDEV_CRUISEPOINT_V50 record = emptyPatrolRecord();
            if (!request.stream->getCruise(record, number, 1))
                return answer(lastError());
            patrols.push_back({number, pointsOf(record, pointCount)});
            LOG_INFO("m_pPTZCtrlStream->getCruise end i:%d", number - 1);
        }
        return answer(kSucceeded);
    }

    FeatureMatrix::CPTZPatrolListCfg list;
    if (!request.stream->getCruiseByNorvo(list))
        return answer(lastError());
    if (list.vecPatrols.empty())
        return answer(kSucceeded);
    for (int number = 1; number <= iCruiseCount; ++number) {
        QDEV_CRUISEPOINT_V50 record = emptyPatrolRecord();
        if (std::size_t(number - 1) < list.vecPatrols.size()) {
            const auto& entry = list.vecPatrols[std::size_t(number - 1)];
            const std::size_t points = std::min(entry.vecPoints.size(), std::size_t(pointCount));
            for (std::size_t k = 0; k < points; ++k) {
                record.struCruisePoint[k].wPresetNo = entry.vecPoints[k].wPresetNo;
                record.struCruisePoint[k].wDwell = entry.vecPoints[k].wDwell;
                record.struCruisePoint[k].bySpeed = entry.vecPoints[k].bySpeed;
            }
        }
        patrols.push_back({number, pointsOf(record, pointCount)});
    }
    answer(kSucceeded);
}

void CPTZInfoConfig::onGetDevicePatrolByNo(ovixzentor::ICamera* pICamera, int iCruiseNo, FeatureMatrix::Patrol struCap)
{
    const Request request = begin(pICamera);
    CruisePathStruct patrol;
    patrol.iCruiseNo = iCruiseNo;
    ErrorCode error = kSucceeded;
    if (!request.current) {
        error = kNotCurrent;
    } else if (request.fishEyeMode) {
        std::vector<LiveCore::FishEyeCruisePathInfo> paths;
        if (!request.fishStream) {
            error = kNotCurrent;
        } else if (!request.fishStream->GetAllCruisePaths(paths, true)) {
            error = lastError();
        } else {
            for (const auto& path : paths)
                if (path.iCruiseIndex == iCruiseNo - 1)
                    for (CruisePointStruct& point : pointsOf(path))
                        patrol.vecPoints.push_back(std::move(point));
        }
    } else if (!request.stream) {
        error = kNotCurrent;
    } else {
        QDEV_CRUISEPOINT_V50 record = emptyPatrolRecord();
        if (request.stream->getCruise(record, iCruiseNo, 1))
            patrol.vecPoints = pointsOf(record, PointsPerPatrol(struCap));
        else
            error = lastError();
    }
    emit signalGetDevicePatrolByNoFinish(pICamera, error, patrol);
}

void CPTZInfoConfig::onSetDevicePatrol(ovixzentor::ICamera* pICamera, int iPatrolPresetCap,
                                       OvixPlayWindow::CruisePathStruct struCruisePath)
{
    const Request request = begin(pICamera);
    const auto answer = [&](ErrorCode error) { emit signalSetDevicePatrolFinish(pICamera, error); };
    if (!request.current)
        return answer(kNotCurrent);

    if (!request.fishEyeMode) {
        if (!request.stream)
            return answer(kNotCurrent);
        QDEV_CRUISEPOINT_V50 record = emptyPatrolRecord();
        const std::size_t points = std::min(struCruisePath.vecPoints.size(), QDEV_CRUISEPOINT_V50::kMaxPoints);
        for (std::size_t k = 0; k < points; ++k) {
            const CruisePointStruct& point = struCruisePath.vecPoints[k];
            record.struCruisePoint[k].wPresetNo = uint16_t(point.struPreset.iPresetNo);
            record.struCruisePoint[k].wDwell = uint16_t(point.iDwell);
            record.struCruisePoint[k].bySpeed = uint8_t(point.iSpeed);
        }
        return answer(request.stream->setCruise(record, struCruisePath.iCruiseNo) ? kSucceeded : lastError());
    }

    if (!request.fishStream)
        return answer(kNotCurrent);
    const int index = struCruisePath.iCruiseNo - 1;
    for (int point = 0; point < iPatrolPresetCap; ++point) {
        if (!request.fishStream->RemovePresetFromCurisePt(index, point, true)) {
            LOG_ERROR("RemovePresetFromCurisePt failed. iCuriseNo[%d] iCurisePtNo", struCruisePath.iCruiseNo);
            // Writing over points that could not be cleared would leave the old ones in the patrol.
            return answer(lastError());
        }
    }
    for (std::size_t j = 0; j < struCruisePath.vecPoints.size(); ++j) {
        const CruisePointStruct& point = struCruisePath.vecPoints[j];
        LiveCore::FishEyePresetInfo preset;
        if (point.struPreset.iPresetNo != 0)
            preset = {point.struPreset.iPresetNo - 1, point.struPreset.fPan, point.struPreset.fTilt,
                      uint16_t(point.struPreset.iZoom)};
        const int slot = int(j);
        if (!request.fishStream->AddPresetToCruise(index, slot, preset, true)
            || !request.fishStream->SetCruisePtDwell(index, slot, uint8_t(point.iDwell), true)
            || !request.fishStream->SetCruisePtSpeed(index, slot, uint8_t(point.iSpeed), true))
            return answer(lastError());
    }
    answer(kSucceeded);
}

void CPTZInfoConfig::onDelDevicePatrolByNo(ovixzentor::ICamera* pICamera, int iCruiseNo, FeatureMatrix::Patrol struCap)
{
    const Request request = begin(pICamera);
    const int points = PointsPerPatrol(struCap);
    ErrorCode error = kSucceeded;
    if (!request.current) {
        error = kNotCurrent;
    } else if (points >= 1) {
        if (request.fishEyeMode ? !request.fishStream : !request.stream) {
            error = kNotCurrent;
        } else {
            for (int point = 1; point <= points; ++point) {
                const bool removed =
                    request.fishEyeMode
                        ? request.fishStream->RemovePresetFromCurisePt(iCruiseNo - 1, point - 1, true)
                        : request.stream->Cruise(kClearPatrolPoint, uint8_t(iCruiseNo), uint8_t(point), 1, true);
                if (!removed) {
                    error = lastError();
                    break;
                }
            }
        }
    }
    emit signalDelDevicePatrolByNoFinish(pICamera, error);
}

} // namespace OvixPlayWindow
