#include "LiveViewController.h"

#include <LiveCore/PreviewICamera.h>
#include <playwindow/controller/Thermometry/LiveManualThermometryData.h>
#include <playwindow/controller/Thermometry/ThermometricData.h>

bool CLiveViewController::GetManualThermometryData(CThermometricData* receiver)
{
    if (!receiver || !IsPreviewing())
        return false;
    LiveCore::CPreviewICamera& preview = GetPreview();
    return preview.RegisterThermometricDataFun(preview.GetPlayPort(), &CThermometricData::ThermometricDataCallback,
                                               receiver);
}

bool CLiveViewController::CloseThermometricData()
{
    LiveCore::CPreviewICamera& preview = GetPreview();
    return preview.RegisterThermometricDataFun(preview.GetPlayPort(), nullptr, nullptr);
}

bool CLiveViewController::StartGetThermometry(CLiveManualThermometryData* receiver)
{
    ovixzentor::ICamera* camera = GetPreviewCamera();
    return receiver && camera && receiver->StartCallBack(camera);
}

bool CLiveViewController::StopCallBack(CLiveManualThermometryData* receiver)
{
    if (!receiver)
        return false;
    const bool stopped = receiver->StopCallBack();
    receiver->ClearManualTherData();
    return stopped;
}

bool CLiveViewController::GetTemperatureData(AvBridge::TemperatureData& data, int width, int height, float x,
                                             float y) const
{
    return IsPreviewing() && GetPreview().GetTemperatureData(data, width, height, x, y);
}

bool CLiveViewController::GetGoodsInfoData(LiveCore::GoodsInfoDataFun callback, CGoodsInfoOverlay* receiver)
{
    if (!callback || !receiver || !GetPreviewCamera())
        return false;
    LiveCore::CPreviewICamera& preview = GetPreview();
    return preview.RegisterGoodsInfoDataFun(preview.GetPlayPort(), callback, receiver);
}

bool CLiveViewController::CloseGoodsInfoData()
{
    LiveCore::CPreviewICamera& preview = GetPreview();
    return preview.RegisterGoodsInfoDataFun(preview.GetPlayPort(), nullptr, nullptr);
}
