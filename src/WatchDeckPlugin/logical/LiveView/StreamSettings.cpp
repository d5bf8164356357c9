#include "StreamSettings.h"

#include <LiveCore/StreamProtocol.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/logical/LiveView/StreamTypes.h>

#include <algorithm>

using namespace ovixzentor;

namespace WatchDeckPlugin {
namespace {

using State = CGroupStreamSettings::State;

std::optional<State> stateOf(const std::vector<ICamera*>& cameras, int StreamParam::*setting)
{
    std::optional<State> state;
    for (const ICamera* camera : cameras) {
        if (camera->getCameraChannelData().channelKind == Channel::ZeroChannel)
            continue;
        const StreamParam stream = camera->getStreamParam();
        if (!state)
            state = State{stream.*setting, true, true, false};
        state->allSame &= stream.*setting == state->value;
        state->allAuto &= stream.autoChange;
        state->anyAuto |= stream.autoChange;
    }
    return state;
}

} // namespace

bool CCameraStreamSettings::ChooseStreamType(int type) const
{
    const StreamParam stream = m_camera.getStreamParam();
    const bool changes = stream.autoChange ? m_camera.setAutoChangeStreamType(false) : type != stream.streamType;
    return changes && SetCameraStreamType(type);
}

bool CCameraStreamSettings::ChooseVideoLevel(int level) const
{
    const StreamParam stream = m_camera.getStreamParam();
    const bool changes = stream.autoChange ? m_camera.setAutoChangeStreamType(false) : level != stream.videoLevel;
    return changes && m_camera.setVideoLevel(level);
}

bool CCameraStreamSettings::ChooseAutoChange() const
{
    return !m_camera.getStreamParam().autoChange && m_camera.setAutoChangeStreamType(true);
}

bool CCameraStreamSettings::SetCameraStreamType(int type) const
{
    const CameraDeviceData device = m_camera.getCameraDeviceData();
    const int current = m_camera.getStreamParam().protocolType;
    if (!m_camera.setStreamType(type))
        return false;

    const int matching =
        LiveCore::GetMatchProtocolTypeExp(type, current, device.serialNumber, device.version, m_camera.getUserID(0));
    if (matching != current)
        m_camera.setProtocolType(matching);
    return true;
}

CGroupStreamSettings::Mode CGroupStreamSettings::GetGroupStreamMode() const
{
    std::size_t cloud = 0;
    std::size_t fixedStream = 0;
    for (const ICamera* camera : m_cameras) {
        const CameraDeviceData device = camera->getCameraDeviceData();
        cloud += device.linkKind == Device::CloudLink;
        fixedStream += device.classCode == Device::NoStreamChoiceClass;
    }
    if (cloud == 0 && fixedStream == 0)
        return Mode::StreamTypes;
    if (cloud == m_cameras.size())
        return Mode::VideoLevels;
    return fixedStream == m_cameras.size() ? Mode::NoChoice : Mode::Mixed;
}

std::optional<State> CGroupStreamSettings::GetGroupStreamTypeState() const
{
    std::optional<State> state = stateOf(m_cameras, &StreamParam::streamType);
    if (state && state->anyAuto)
        state->allSame = false;
    return state;
}

std::optional<State> CGroupStreamSettings::GetGroupVideoLevelState() const
{
    return stateOf(m_cameras, &StreamParam::videoLevel);
}

bool CGroupStreamSettings::ChooseStreamType(int type) const
{
    const std::optional<State> state = GetGroupStreamTypeState();
    if (!state || (state->allSame && state->value == type))
        return false;
    SetGroupStreamType(type);
    return true;
}

bool CGroupStreamSettings::ChooseVideoLevel(int level) const
{
    const std::optional<State> state = GetGroupVideoLevelState();
    if (!state)
        return false;
    SetGroupAutoChangeStreamType(false);
    if (state->allSame && state->value == level)
        return state->anyAuto;
    SetGroupVideoLevel(level);
    return true;
}

bool CGroupStreamSettings::ChooseAutoChange() const
{
    const std::optional<State> state = GetGroupStreamTypeState();
    if (!state || state->allAuto)
        return false;
    SetGroupAutoChangeStreamType(true);
    return true;
}

void CGroupStreamSettings::SetGroupStreamType(int type) const
{
    const int bit = OvixPlayWindow::DisplayBit(OvixPlayWindow::StreamTypeToMenuIndex(type));
    for (ICamera* camera : adjustableCameras()) {
        camera->setAutoChangeStreamType(false);
        camera->setStreamType(type);
        // The camera's own menu must be able to show what it now plays.
        if (const int mask = camera->getStreamParam().displayMask; !(mask & bit))
            camera->setStreamTypeDisplay(mask | bit);
    }
}

void CGroupStreamSettings::SetGroupVideoLevel(int level) const
{
    for (ICamera* camera : adjustableCameras())
        camera->setVideoLevel(level);
}

void CGroupStreamSettings::SetGroupAutoChangeStreamType(bool on) const
{
    for (ICamera* camera : adjustableCameras())
        camera->setAutoChangeStreamType(on);
}

std::vector<ICamera*> CGroupStreamSettings::adjustableCameras() const
{
    std::vector<ICamera*> cameras;
    std::copy_if(m_cameras.begin(), m_cameras.end(), std::back_inserter(cameras), [](const ICamera* camera) {
        const int kind = camera->getCameraChannelData().channelKind;
        return kind != Channel::ZeroChannel && kind != Channel::SkippedChannel;
    });
    return cameras;
}

} // namespace WatchDeckPlugin
