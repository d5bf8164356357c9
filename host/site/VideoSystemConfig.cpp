#include "VideoSystemConfig.h"

#include <UtilityKit/UserDataPath.h>

#include <optional>

namespace host {
namespace {

using Config = ovixzentor::IVideoSystemConfig;
using Observer = ovixzentor::IVideoSystemConfigObserver;

constexpr char kOwner[] = "Video";

struct SettingRow {
    VideoSetting setting;
    const char* name;
    int initial;
    int highest = true;
    std::optional<Observer::ChangeType> announcedAs = {};

    bool allows(int value) const { return value >= 0 && value <= highest; }
};

constexpr SettingRow kSettings[] = {
    {VideoSetting::ViewScale, "viewScale", Config::FillScale, Config::OriginalScale, Observer::ViewScaleChanged},
    {VideoSetting::CaptureFormat, "captureFormat", Config::JpegCapture, Config::BmpCapture},
    {VideoSetting::RecordFileFormat, "recordFileFormat", Config::NativeRecord, Config::AviRecord},
    {VideoSetting::ToolBarEnabled, "toolBarEnabled", true, true, Observer::ToolBarEnabledChanged},
    {VideoSetting::ToolBarClocked, "toolBarClocked", false, true, Observer::ToolBarClockedChanged},
    {VideoSetting::RestoreLiveView, "restoreLiveView", true},
    {VideoSetting::AutoChangeStreamType, "autoChangeStreamType", false},
    {VideoSetting::SmartRule, "smartRule", false},
    {VideoSetting::ShowRecordState, "showRecordState", false},
    {VideoSetting::WheelPtz, "wheelPtz", false},
    {VideoSetting::StopHiddenWindows, "stopHiddenWindows", false},
};

const SettingRow& rowOf(VideoSetting setting)
{
    return *std::find_if(std::begin(kSettings), std::end(kSettings),
                         [setting](const SettingRow& row) { return row.setting == setting; });
}

} // namespace

std::string CVideoSystemConfig::getDownloadPath() const
{
    return utilkitlib::CUserDataPath::Instance()->downloadPath();
}

int CVideoSystemConfig::value(VideoSetting setting) const
{
    const SettingRow& row = rowOf(setting);
    const int stored = m_store->number(kOwner, row.name, row.initial);
    return row.allows(stored) ? stored : row.initial;
}

bool CVideoSystemConfig::set(VideoSetting setting, int value)
{
    const SettingRow& row = rowOf(setting);
    if (!row.allows(value) || !m_store->store(kOwner, {{row.name, std::to_string(value)}}))
        return false;
    if (row.announcedAs)
        m_observers.ForEach([&](Observer& observer) { observer.Update({*row.announcedAs}); });
    return true;
}

} // namespace host
