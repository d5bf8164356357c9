// The operator's video settings, kept in the data folder.
#pragma once

#include "SettingStore.h"

#include <Bedrock/ObserverList.h>
#include <ovixzentor/IVideoSystemConfig.h>

namespace host {

enum class VideoSetting {
    ViewScale,
    CaptureFormat,
    RecordFileFormat,
    ToolBarEnabled,
    ToolBarClocked,
    RestoreLiveView,
    AutoChangeStreamType,
    SmartRule,
    ShowRecordState,
    WheelPtz,
    StopHiddenWindows,
};

class CVideoSystemConfig : public ovixzentor::IVideoSystemConfig {
public:
    explicit CVideoSystemConfig(std::shared_ptr<CSettingStore> store) : m_store(std::move(store)) {}

    /// A value is a flag or a constant of IVideoSystemConfig.
    int value(VideoSetting setting) const;
    /// False, with nothing changed, when the value is out of range or cannot be stored.
    bool set(VideoSetting setting, int value);

    ViewScale getViewScale() const override { return ViewScale(value(VideoSetting::ViewScale)); }
    CaptureFormat getCaptureFormat() const override { return CaptureFormat(value(VideoSetting::CaptureFormat)); }
    RecordFileFormat getRecordFileFormat() const override
    {
        return RecordFileFormat(value(VideoSetting::RecordFileFormat));
    }
    std::string getDownloadPath() const override;
    bool isEnablePlayWindowToolBar() const override { return value(VideoSetting::ToolBarEnabled); }
    bool isClockedPlayWindowToolBar() const override { return value(VideoSetting::ToolBarClocked); }
    bool isLiveViewRestored() const override { return value(VideoSetting::RestoreLiveView); }
    bool isAutoChangeStreamType() const override { return value(VideoSetting::AutoChangeStreamType); }
    bool isEnableSmartRule() const override { return value(VideoSetting::SmartRule); }
    bool isShowChannelRecordState() const override { return value(VideoSetting::ShowRecordState); }
    bool isWheelPtzEnabled() const override { return value(VideoSetting::WheelPtz); }
    bool getHideWndWithMapFlag() const override { return value(VideoSetting::StopHiddenWindows); }

    void registerObserver(ovixzentor::IVideoSystemConfigObserver* observer) override { m_observers.Add(observer); }
    void unregisterObserver(ovixzentor::IVideoSystemConfigObserver* observer) override { m_observers.Remove(observer); }

private:
    const std::shared_ptr<CSettingStore> m_store;
    Bedrock::CObserverList<ovixzentor::IVideoSystemConfigObserver> m_observers;
};

} // namespace host
