#include "UpdateStreamStateObj.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <FeatureMatrix/ConfigCapXML.h>
#include <JSONStruct/Devices/ChannelStatusMessages.h>
#include <MessageBus/OrbiskCMSComm.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <ovixzentor/ICamera.h>
#include <utility_kit/SDKError.h>

#include <algorithm>
#include <cstring>

namespace OvixPlayWindow {
namespace {

constexpr char kNoIPv4[] = "0.0.0.0";
constexpr char kNoIPv6[] = "::";
constexpr char kAddressSeparator = '#';
constexpr int kKilo = 1024;
constexpr int kVideoChannel = 1;

template <size_t N> QString textOf(const char (&field)[N])
{
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, N)));
}

} // namespace

QString linkedAddresses(const QDEV_CHANNEL_WORK_STATE& state)
{
    QString list;
    const int last = state.linkCount - 1;
    for (int i = 0; i < state.linkCount && i < QDEV_MAX_LINKED_CLIENTS; ++i) {
        const QDEV_LINKED_CLIENT& client = state.clients[i];
        const QString ipv4 = textOf(client.ipv4);
        const QString address = ipv4 != kNoIPv4 ? ipv4 : textOf(client.ipv6);
        if (address == kNoIPv6)
            continue;
        list += address;
        if (i != last)
            list += kAddressSeparator;
    }
    return list;
}

CUpdateStreamStateObj::CUpdateStreamStateObj() : m_pChannelState(std::make_unique<QDEV_CHANNEL_WORK_STATE>())
{
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<std::string>("string");
    qRegisterMetaType<Bedrock::Error::ErrorCode>("Bedrock::Error::ErrorCode");
}

CUpdateStreamStateObj::~CUpdateStreamStateObj() = default;

void CUpdateStreamStateObj::SetRequest(const std::string& cameraGuid)
{
    const std::lock_guard lock(m_mutex);
    m_cameraGuid = cameraGuid;
    m_lastErrorCode = 0;
}

std::string CUpdateStreamStateObj::requestedGuid() const
{
    const std::lock_guard lock(m_mutex);
    return m_cameraGuid;
}

void CUpdateStreamStateObj::OnStartUpdate(const std::shared_ptr<const ovixzentor::IElement>& element)
{
    const auto* camera = dynamic_cast<const ovixzentor::ICamera*>(element.get());
    if (!camera)
        return;
    {
        // The window has moved on to another camera, or a query that the device refused is still in the queue.
        const std::lock_guard lock(m_mutex);
        if (camera->getGUID() != m_cameraGuid || m_lastErrorCode == kUnsupportedQuery)
            return;
    }
    if (!GetChannelState(*camera))
        return;

    const QDEV_CHANNEL_WORK_STATE& state = *m_pChannelState;
    emit SignalUpdateStreamStateFinish(camera->getGUID(), state.recording, state.signalLoss, state.hardwareFault,
                                       state.linkCount, state.ipChannelLinkCount, state.totalBitrate / kKilo,
                                       m_channelStatus.batteryPercentage, linkedAddresses(state));
}

// Every query starts from nothing, so that no value of an earlier one, or of another camera, is shown.
bool CUpdateStreamStateObj::GetChannelState(const ovixzentor::ICamera& camera)
{
    if (camera.getGUID() != requestedGuid())
        return false;
    *m_pChannelState = {};
    m_channelStatus = FeatureMatrix::ChannelsStatus(std::string());
    if (camera.getCameraDeviceData().registerProtocol == ovixzentor::Device::PlatformProtocol)
        return readPlatformState(camera);
    return readDeviceState(camera);
}

bool CUpdateStreamStateObj::readPlatformState(const ovixzentor::ICamera& camera)
{
    protocol::ChanStatusList list;
    if (!msgbus::COrbiskCMSComm::request(list, camera.getDeviceGUID()))
        return fail(camera, {Bedrock::Error::kPlatformModule, Bedrock::Error::GetLastError().code});

    const auto found =
        std::find_if(list.ChanStatus.begin(), list.ChanStatus.end(),
                     [&](const protocol::ChanStatus& entry) { return entry.chanNo == camera.getChannelNo(); });
    if (found != list.ChanStatus.end()) {
        QDEV_CHANNEL_WORK_STATE& state = *m_pChannelState;
        state.recording = found->record;
        state.channelBitrate = found->bitRate;
        state.linkCount = found->linkNum;
        // The platform reports one bitrate, which is the one that the window shows.
        state.totalBitrate = found->bitRate;
        state.ipChannelLinkCount = 1;
        state.channel = found->chanNo;
    }
    return true;
}

bool CUpdateStreamStateObj::readDeviceState(const ovixzentor::ICamera& camera)
{
    const int login = camera.getUserID(0);
    QDEV_WORK_STATE_COND condition{};
    condition.size = sizeof condition;
    uint32_t status = 0;
    const auto answer = std::make_unique<QDEV_WORK_STATE>();
    if (!QDEV_GetDeviceConfig(login, QDEV_GET_WORK_STATE, 0, &condition, sizeof condition, &status, answer.get(),
                              sizeof *answer)) {
        Bedrock::Error::ErrorCode error;
        utility_kit::getLastSDKError(error.module, error.code, true);
        {
            const std::lock_guard lock(m_mutex);
            m_lastErrorCode = error.code;
        }
        readChannelStatus(camera, login);
        return fail(camera, error);
    }

    const int channel = camera.getChannelNo();
    const QDEV_CHANNEL_WORK_STATE* end = std::end(answer->channels);
    const QDEV_CHANNEL_WORK_STATE* found =
        std::find_if(std::cbegin(answer->channels), end,
                     [channel](const QDEV_CHANNEL_WORK_STATE& state) { return state.channel == channel; });
    if (found != end)
        *m_pChannelState = *found;
    readChannelStatus(camera, login);
    return true;
}

// The battery is read with the state; a failed read leaves the fresh document as it is.
void CUpdateStreamStateObj::readChannelStatus(const ovixzentor::ICamera& camera, int login)
{
    const int channel = QDEV_SDKChannelToNorvo(login, camera.getCameraChannelData().sdkChannel, kVideoChannel);
    Bedrock::Error::ErrorCode error;
    FeatureMatrix::ConfigCapXML::GetSingleChannelStatus(m_channelStatus, error, login, channel);
}

bool CUpdateStreamStateObj::fail(const ovixzentor::ICamera& camera, Bedrock::Error::ErrorCode error)
{
    emit SignalUpdateStreamStateFailed(QString::fromStdString(camera.getName()), error);
    LOG_ERROR("QDEV_GetLastErrorModelCode, ErrModelCode:%d, MErrDevSelfEx: %d.", error.module, error.code);
    return false;
}

} // namespace OvixPlayWindow
