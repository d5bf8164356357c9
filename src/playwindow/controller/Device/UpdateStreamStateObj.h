// Asks a camera's device how the camera's channel is working, on the worker thread of the camera state window.
#pragma once

#include <Bedrock/Error.h>
#include <FeatureMatrix/ChannelsStatus.h>
#include <QuarnNetSDK/DeviceWorkState.h>
#include <playwindow/logical/ErrorCodeMetaType.h>

#include <QObject>

#include <memory>
#include <mutex>
#include <string>

namespace ovixzentor {
class ICamera;
class IElement;
} // namespace ovixzentor

namespace OvixPlayWindow {

/// Lives on the worker thread but for SetRequest, which the window calls before each query.
class CUpdateStreamStateObj : public QObject {
    Q_OBJECT

public:
    /// The device's code for a query that it does not support: the queries queued behind it are dropped.
    static constexpr int kUnsupportedQuery = 23;

    CUpdateStreamStateObj();
    ~CUpdateStreamStateObj() override;

    /// The camera that the next answer must belong to; the last error starts again from 0.
    void SetRequest(const std::string& cameraGuid);

    /// One query. The window hands over the tree's own copy of the camera, which stays while the query runs.
    void OnStartUpdate(const std::shared_ptr<const ovixzentor::IElement>& camera);
    /// Fills the channel state record and the channel status document, both afresh.
    bool GetChannelState(const ovixzentor::ICamera& camera);

signals:
    void SignalUpdateStreamStateFinish(const std::string& strCameraGuid, int iRecordState, int iSignalState,
                                       int iHardwareState, int iLinkNum, int iIPLinkNum, int iBiteRate,
                                       int iBatteryPercentage, const QString& strIP);
    void SignalUpdateStreamStateFailed(const QString& strCameraName, Bedrock::Error::ErrorCode struError);

private:
    bool readPlatformState(const ovixzentor::ICamera& camera);
    bool readDeviceState(const ovixzentor::ICamera& camera);
    void readChannelStatus(const ovixzentor::ICamera& camera, int login);
    bool fail(const ovixzentor::ICamera& camera, Bedrock::Error::ErrorCode error);
    std::string requestedGuid() const;

    mutable std::mutex m_mutex;
    std::string m_cameraGuid;
    int m_lastErrorCode = 0;

    const std::unique_ptr<QDEV_CHANNEL_WORK_STATE> m_pChannelState;
    FeatureMatrix::ChannelsStatus m_channelStatus{std::string()};
};

/// The addresses of the clients in the record, "#" between them: the IPv4 address, or the IPv6 one where the
/// client has none; a client with neither is left out.
QString linkedAddresses(const QDEV_CHANNEL_WORK_STATE& state);

} // namespace OvixPlayWindow
