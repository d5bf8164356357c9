#include "GetDeviceRecordStateManager.h"

#include <DeskSharedCore/DeviceUserIDManager.h>
#include <QuarnNetSDK/DeviceWorkState.h>
#include <UtilityKit/Handover.h>
#include <ovixzentor/IVideoSystemConfig.h>
#include <playwindow/logical/PlayWindowContext.h>

#include <QCoreApplication>
#include <QPointer>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace OvixPlayWindow {
namespace {

constexpr uint8_t kRecording = 1;

/// The recording flags of the device's channels, all false when it cannot be asked.
void queryDevice(const std::string& deviceGuid, std::map<int, bool>& channels)
{
    const int login = desksharedcore::CDeviceUserIDManager::Instance()->getDeviceUserID(deviceGuid);
    if (login == ovixzentor::kInvalidUserID)
        return;

    QDEV_WORK_STATE_COND condition{};
    condition.size = sizeof condition;
    uint32_t status = 0;
    const auto answer = std::make_unique<QDEV_WORK_STATE>();
    if (!QDEV_GetDeviceConfig(login, QDEV_GET_WORK_STATE, 0, &condition, sizeof condition, &status, answer.get(),
                              sizeof *answer))
        return;
    for (auto& [channel, recording] : channels) {
        if (channel >= 1 && channel <= QDEV_MAX_WORK_STATE_CHANNELS)
            recording = answer->channels[channel - 1].recording == kRecording;
    }
}

} // namespace

CGetDeviceRecordStateManager::CGetDeviceRecordStateManager()
{
    qRegisterMetaType<ChannelRecordStates>("std::map<string, std::map<int, bool>>");
    connect(this, &CGetDeviceRecordStateManager::signalUpdateDeviceRecordState, this,
            &CGetDeviceRecordStateManager::onUpdateDeviceRecordState);
    connect(&m_timer, &QTimer::timeout, this, &CGetDeviceRecordStateManager::onTimeUpdate);
    m_timer.setSingleShot(true);
    m_timer.start(kRefreshInterval);
    // The cache outlives the application object, and no refresh may run on without it.
    qAddPostRoutine([] { Instance()->shutDown(); });
}

CGetDeviceRecordStateManager::~CGetDeviceRecordStateManager()
{
    shutDown();
}

void CGetDeviceRecordStateManager::shutDown()
{
    m_timer.stop();
    stopRefresh();
    const std::lock_guard lock(m_mutex);
    m_cache.clear();
}

void CGetDeviceRecordStateManager::AddChannel(int channel, const std::string& deviceGuid)
{
    if (channel < 1 || deviceGuid.empty())
        return;
    const std::lock_guard lock(m_mutex);
    ChannelRecordState& state = m_cache[deviceGuid][channel];
    state.channel = channel;
    ++state.references;
}

void CGetDeviceRecordStateManager::RemoveChannel(int channel, const std::string& deviceGuid)
{
    if (channel < 1 || deviceGuid.empty())
        return;
    const std::lock_guard lock(m_mutex);
    const auto device = m_cache.find(deviceGuid);
    if (device == m_cache.end())
        return;
    const auto state = device->second.find(channel);
    if (state == device->second.end())
        return;
    if (--state->second.references < 1)
        device->second.erase(state);
    if (device->second.empty())
        m_cache.erase(device);
}

bool CGetDeviceRecordStateManager::GetRecordState(int channel, const std::string& deviceGuid) const
{
    if (channel < 1 || deviceGuid.empty())
        return false;
    const std::lock_guard lock(m_mutex);
    const auto device = m_cache.find(deviceGuid);
    if (device == m_cache.end())
        return false;
    const auto state = device->second.find(channel);
    return state != device->second.end() && state->second.recording;
}

void CGetDeviceRecordStateManager::SetRefreshInterval(std::chrono::milliseconds interval)
{
    m_timer.setInterval(interval);
    if (m_timer.isActive())
        m_timer.start();
}

void CGetDeviceRecordStateManager::onTimeUpdate()
{
    bool cacheEmpty = false;
    {
        const std::lock_guard lock(m_mutex);
        cacheEmpty = m_cache.empty();
    }
    const ovixzentor::IVideoSystemConfig* config =
        cacheEmpty ? nullptr : CPlayWindowContext::Instance()->GetVideoSystemConfig();
    if (config) {
        if (config->isShowChannelRecordState()) {
            if (!m_bShowState.exchange(true))
                emit signalCameraShowChange(true);
            stopRefresh();
            // The result re-arms the timer. The refresh starts and ends through the hand-over's lock and the
            // promise, which the thread checker sees, not through the locks inside Qt's pool.
            auto refreshed = std::make_shared<std::promise<void>>();
            m_refresh = refreshed->get_future();
            utilkitlib::StartOnQtPool([this, refreshed] {
                Refresh();
                refreshed->set_value();
            });
            return;
        }
        if (m_bShowState.exchange(false)) {
            emit signalCameraShowChange(false);
            clearRecordStates();
        }
    }
    if (!m_timer.isActive())
        m_timer.start();
}

void CGetDeviceRecordStateManager::clearRecordStates()
{
    std::vector<std::pair<int, std::string>> cleared;
    {
        const std::lock_guard lock(m_mutex);
        for (auto& [deviceGuid, channels] : m_cache) {
            for (auto& [channel, state] : channels) {
                if (std::exchange(state.recording, false))
                    cleared.emplace_back(channel, deviceGuid);
            }
        }
    }
    for (const auto& [channel, deviceGuid] : cleared)
        emit signalDeviceRecordStateChange(false, channel, deviceGuid);
}

void CGetDeviceRecordStateManager::stopRefresh()
{
    m_bStopRequested = true;
    // A refresh that never ran leaves a broken promise, which ends the wait too.
    if (m_refresh.valid())
        m_refresh.wait();
    m_bStopRequested = false;
}

// Only the copy of the keys is taken under the lock, so that registering never waits for a device.
void CGetDeviceRecordStateManager::Refresh()
{
    ChannelRecordStates result;
    {
        const std::lock_guard lock(m_mutex);
        for (const auto& [deviceGuid, channels] : m_cache) {
            for (const auto& channel : channels)
                result[deviceGuid][channel.first] = false;
        }
    }
    for (auto& [deviceGuid, channels] : result) {
        if (m_bStopRequested)
            return;
        queryDevice(deviceGuid, channels);
    }
    if (m_bStopRequested)
        return;
    // The result crosses through the hand-over, whose lock the thread checker sees, not through Qt's event queue.
    utilkitlib::PostToGuiThread([self = QPointer<CGetDeviceRecordStateManager>(this), result = std::move(result)] {
        if (self)
            emit self->signalUpdateDeviceRecordState(result);
    });
}

// The receivers may ask the cache again, so they are told once the lock is released.
void CGetDeviceRecordStateManager::onUpdateDeviceRecordState(const ChannelRecordStates& mapChannelRecordState)
{
    std::vector<std::tuple<bool, int, std::string>> changes;
    {
        const std::lock_guard lock(m_mutex);
        for (const auto& [deviceGuid, channels] : mapChannelRecordState) {
            const auto device = m_cache.find(deviceGuid);
            if (device == m_cache.end())
                continue;
            for (const auto& [channel, recording] : channels) {
                const auto state = device->second.find(channel);
                if (state != device->second.end() && state->second.recording != recording) {
                    state->second.recording = recording;
                    changes.emplace_back(recording, channel, deviceGuid);
                }
            }
        }
    }
    for (const auto& [recording, channel, deviceGuid] : changes)
        emit signalDeviceRecordStateChange(recording, channel, deviceGuid);
    m_timer.start();
}

} // namespace OvixPlayWindow
