// The common base of the panels beside the split grid that act on the selected window's camera: it owns the panel's
// PTZ controller and turns the controller's preset and patrol results into calls of the panel's own slots.
#pragma once

#include <Bedrock/Error.h>
#include <OvixGUIToolkit/core/DataObjectMapper.h>

#include <QFrame>
#include <QSharedPointer>

#include <memory>
#include <vector>

struct QDEV_PRESET_NAME;

namespace LiveCore {
struct FishEyePresetInfo;
}

namespace ovixzentor {
class ICamera;
}

namespace OvixPlayWindow {

class CPTZControl;
struct CruisePathStruct;
struct PresetStruct;

class CBasicPTZWnd : public QFrame, public OvixGUIToolkit::CDataObjectMapper {
    Q_OBJECT

public:
    explicit CBasicPTZWnd(QWidget* parent);
    ~CBasicPTZWnd() override;

public slots:
    virtual void onSetCruiseFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode) = 0;
    virtual void onGetCruiseFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                   const std::vector<CruisePathStruct>& vecCruisePath) = 0;
    virtual void onGetCruiseByNoFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                       const CruisePathStruct& struCruisePath) = 0;
    virtual void onGetPresetFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                   const std::vector<PresetStruct>& vecPreset) = 0;
    virtual void onDelCruiseByNoFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode) = 0;
    virtual void onGetAllDevicePresetFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                            std::shared_ptr<QDEV_PRESET_NAME> pPresets) = 0;
    virtual void onGetAllFishEyePresetFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                             std::vector<LiveCore::FishEyePresetInfo> vsFishEye) = 0;

protected:
    // Created with the panel and never replaced; nothing outside the panel holds it.
    QSharedPointer<CPTZControl> m_pPTZControl;
};

} // namespace OvixPlayWindow
