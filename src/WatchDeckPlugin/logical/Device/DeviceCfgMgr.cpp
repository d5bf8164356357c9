/*
 * Carries a blocking device request from the caller to a pool thread and its outcome back to the
 * GUI thread. CheckTime and GetUserID wrap their arguments in a task; the task calls
 * SyncDeviceTime or FetchUserID on the singleton, which does the waiting and then posts a signal
 * to the GUI thread. The tasks own copies of all they need, so nothing of the caller's has to
 * outlive the call.
 */
#include "DeviceCfgMgr.h"

#include <JSONStruct/Devices/TimeSyncMessages.h>
#include <UtilityKit/Handover.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/IGroupManager.h>
#include <ovixzentor/UserID.h>
#include <utility_kit/ThreadPoolStealModel.h>

namespace WatchDeckPlugin {
namespace {

class CCheckTimeTask : public utility_kit::CInnerTask {
public:
    CCheckTimeTask(std::string cameraId, std::string deviceGuid, int requester)
        : m_cameraId(std::move(cameraId)), m_deviceGuid(std::move(deviceGuid)), m_requester(requester)
    {
    }

    void run() override { CDeviceCfgMgr::Instance()->SyncDeviceTime(m_cameraId, m_deviceGuid, m_requester); }

private:
    const std::string m_cameraId;
    const std::string m_deviceGuid;
    const int m_requester;
};

// Logging in may wait for the network, so it stays on the pool; the job shares the tree's copy of the camera, which
// the GUI cannot delete under it.
class CGetUserIDTask : public utility_kit::CInnerTask {
public:
    CGetUserIDTask(std::string cameraId, std::shared_ptr<const ovixzentor::IElement> camera, int requester)
        : m_cameraId(std::move(cameraId)), m_pCamera(std::move(camera)), m_requester(requester)
    {
    }

    void run() override { CDeviceCfgMgr::Instance()->FetchUserID(m_pCamera, m_cameraId, m_requester); }

private:
    const std::string m_cameraId;
    const std::shared_ptr<const ovixzentor::IElement> m_pCamera;
    const int m_requester;
};

/// Null without a camera, or when the tree no longer holds it.
std::shared_ptr<const ovixzentor::IElement> treeCopyOf(const ovixzentor::ICamera* camera)
{
    // Looks the camera up by group and GUID, so the result is the group manager's element and not
    // the object that was passed in.
    const auto groups = CPluginContext::Instance()->GetGroupManager();
    if (!camera || !groups)
        return nullptr;
    return groups->CreateElementCopy(camera->getGroupGUID(), camera->getGUID());
}

template <class Task, class... Arguments> bool submit(const Arguments&... arguments)
{
    try {
        // The task and its copied arguments are allocated inside the try, so running out of memory
        // here becomes false. Other exceptions still reach the caller.
        utility_kit::CThreadPoolStealModel::Instance()->AddTask(std::make_unique<Task>(arguments...));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

} // namespace

CDeviceCfgMgr::CDeviceCfgMgr()
{
    // A queued connection can copy only argument types that Qt knows by name, so the types in the
    // two signals that are not Qt's own are registered before anyone can connect.
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<Bedrock::Error::ErrorCode>("Bedrock::Error::ErrorCode");
}

bool CDeviceCfgMgr::CheckTime(const std::string& cameraId, const std::string& deviceGuid, int requester)
{
    return submit<CCheckTimeTask>(cameraId, deviceGuid, requester);
}

bool CDeviceCfgMgr::GetUserID(ovixzentor::ICamera* camera, const std::string& cameraId, int requester)
{
    // The lookup happens here, on the calling thread, before the job is queued. A null result is
    // queued all the same, so true does not promise an answer.
    return submit<CGetUserIDTask>(cameraId, treeCopyOf(camera), requester);
}

// Sends a list of one device and waits for the reply, so the first result is the one for this
// device. An empty reply emits no signal, and the requester then hears nothing.
void CDeviceCfgMgr::SyncDeviceTime(const std::string& cameraId, const std::string& deviceGuid, int requester)
{
    protocol::DeviceList request;
    request.guidList = {deviceGuid};
    protocol::DeviceResultListData response;
    HostRequests::kSyncTimes.send(CPluginContext::Instance()->GetNotifyCallback(), &request, &response);

    // The answer is told on the GUI thread, which is where the pages hear it.
    if (!response.deviceResultList.empty())
        utilkitlib::PostToGuiThread([cameraId, code = response.deviceResultList.front().code, requester] {
            emit Instance()->signalCheckTimeFinished(cameraId, code, requester);
        });
}

void CDeviceCfgMgr::FetchUserID(const std::shared_ptr<const ovixzentor::IElement>& camera, const std::string& cameraId,
                                int requester)
{
    if (!camera)
        return;
    const int login = camera->getUserID(0);
    // The last error belongs to the thread, so it has to be read here, straight after the login
    // and before the hop to the GUI thread. A successful login carries a default error instead of
    // a stale one.
    const Bedrock::Error::ErrorCode error =
        login == ovixzentor::kInvalidUserID ? Bedrock::Error::GetLastError() : Bedrock::Error::ErrorCode();
    // Captured by value, because the lambda may run after this function and its arguments are
    // gone.
    utilkitlib::PostToGuiThread([cameraId, login, requester, error] {
        emit Instance()->signalGetUserIDFinished(cameraId, login, requester, error);
    });
}

} // namespace WatchDeckPlugin
