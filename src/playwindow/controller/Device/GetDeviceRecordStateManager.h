// Whether the channels that play windows show are recording on their devices: one cache for the process, refreshed
// in the background with one work-state query for each device, which tells the windows of every change.
#pragma once

#include <OvixGUIToolkit/core/UiSingleton.h>

#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <string>

namespace OvixPlayWindow {

/// For the GUI thread, but for the signal of a refresh. A refresh runs on Qt's global pool, 5 s after the one before
/// it has delivered, while the host's setting asks for the state and some window has registered a channel.
class CGetDeviceRecordStateManager : public QObject, public OvixGUIToolkit::CUiSingleton<CGetDeviceRecordStateManager> {
    Q_OBJECT

public:
    /// Device GUID -> channel -> recording.
    using ChannelRecordStates = std::map<std::string, std::map<int, bool>>;

    static constexpr std::chrono::milliseconds kRefreshInterval{5000};

    CGetDeviceRecordStateManager();
    ~CGetDeviceRecordStateManager() override;

    /// Channels count from 1; a channel below that or an empty GUID is ignored. Each registration needs its removal.
    void AddChannel(int channel, const std::string& deviceGuid);
    void RemoveChannel(int channel, const std::string& deviceGuid);
    /// False for what is not cached.
    bool GetRecordState(int channel, const std::string& deviceGuid) const;
    /// Whether the windows show the recording state at all; it follows the host's setting at each tick.
    bool IsShowRecordState() const { return m_bShowState; }

    /// The tick of the timer. Tests that step the rounds themselves lengthen the interval and call it.
    void onTimeUpdate();
    void SetRefreshInterval(std::chrono::milliseconds interval);

signals:
    void signalCameraShowChange(bool bShowState);
    /// For each channel whose flag changed; its receivers must not wait for anything.
    void signalDeviceRecordStateChange(bool bRecording, int iResourceNo, const std::string& strDeviceGUID);
    /// The result of a refresh, emitted on the GUI thread, to which the pool's thread hands it over.
    void signalUpdateDeviceRecordState(
        const OvixPlayWindow::CGetDeviceRecordStateManager::ChannelRecordStates& mapChannelRecordState);

private:
    struct ChannelRecordState {
        int channel = 0;
        bool recording = false;
        /// How many windows registered it.
        int references = 0;
    };

    void onUpdateDeviceRecordState(const ChannelRecordStates& mapChannelRecordState);
    void Refresh();
    void stopRefresh();
    void clearRecordStates();
    void shutDown();

    std::atomic<bool> m_bStopRequested{false};
    /// Ready once the refresh under way has ended.
    std::future<void> m_refresh;
    QTimer m_timer;
    std::atomic<bool> m_bShowState{true};
    mutable std::mutex m_mutex;
    std::map<std::string, std::map<int, ChannelRecordState>> m_cache;
};

} // namespace OvixPlayWindow

Q_DECLARE_METATYPE(OvixPlayWindow::CGetDeviceRecordStateManager::ChannelRecordStates)
