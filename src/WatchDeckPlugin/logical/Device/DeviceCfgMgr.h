// Runs the device requests of the camera menu that block, and reports each outcome by a signal.
#pragma once

#include <Bedrock/Error.h>
#include <Bedrock/Singleton.h>
#include <playwindow/logical/ErrorCodeMetaType.h>

#include <QObject>

#include <memory>
#include <string>

namespace ovixzentor {
class ICamera;
class IElement;
} // namespace ovixzentor

namespace WatchDeckPlugin {

class CDeviceCfgMgr : public QObject, public Bedrock::CSingleton<CDeviceCfgMgr> {
    Q_OBJECT

public:
    CDeviceCfgMgr();

    /// Both queue a job on the pool; false only for want of memory. Jobs of one kind run in order.
    /// Every page hears every answer, so `requester` comes back with it.
    bool CheckTime(const std::string& cameraId, const std::string& deviceGuid, int requester);
    /// The camera is only read here: the job logs in through the tree's own copy of it, so the caller may delete the
    /// camera at once. A camera that is not in the tree is never answered.
    bool GetUserID(ovixzentor::ICamera* camera, const std::string& cameraId, int requester);

    /// The work of those jobs.
    void SyncDeviceTime(const std::string& cameraId, const std::string& deviceGuid, int requester);
    void FetchUserID(const std::shared_ptr<const ovixzentor::IElement>& camera, const std::string& cameraId,
                     int requester);

signals:
    /// Emitted on the GUI thread once the pool thread has the answer. The code is an error pair as text.
    void signalCheckTimeFinished(const std::string& strCameraID, const std::string& strCode, int iRequester);
    /// A failed login comes with its error, which is the pool thread's own last error.
    void signalGetUserIDFinished(const std::string& strCameraID, int iUserID, int iRequester,
                                 Bedrock::Error::ErrorCode error);
};

} // namespace WatchDeckPlugin
