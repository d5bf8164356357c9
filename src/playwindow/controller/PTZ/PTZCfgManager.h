// Runs the PTZ functions that may take the device seconds on the device-configuration pool, and reports each result.
#pragma once

#include <Bedrock/Error.h>
#include <Bedrock/Singleton.h>
#include <LiveCore/PTZCtrlStream.h>

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace ovixzentor {
class ICamera;
}

namespace OvixPlayWindow {

enum AsyncResult : int {
    OneKeyFocus = 0,
    ResetPosition = 1,
    Menu = 2,
    OneTouchCruise = 3,
    OneTouchLightHouse = 4,
    SynchronizeFov = 5,
};

/// Who posted a task and for which camera. A task runs on a copy of the poster's stream made when it was posted, so
/// it reaches that camera whatever any panel binds meanwhile, and the stream lives as long as the task. Each result
/// carries the origin, so that only the poster acts on it, and only while it still shows that camera.
struct PTZTaskOrigin {
    PTZTaskOrigin() = default;
    PTZTaskOrigin(const QObject* from, ovixzentor::ICamera* forCamera, std::shared_ptr<LiveCore::CPTZCtrlStream> on)
        : poster(from), camera(forCamera), stream(std::move(on))
    {
    }

    const QObject* poster = nullptr;
    ovixzentor::ICamera* camera = nullptr;
    std::shared_ptr<LiveCore::CPTZCtrlStream> stream;
    /// Set by a task whose work failed: the error pair that it left on the pool's thread, so that the operator is
    /// told that failure and not whatever the GUI thread failed at last.
    Bedrock::Error::ErrorCode error;

    bool isFrom(const QObject* receiver, const ovixzentor::ICamera* boundCamera) const
    {
        return poster && poster == receiver && camera && camera == boundCamera;
    }
};

/// Any thread may post; the results are emitted on the pool's threads, so receivers connect queued or automatic.
class CPTZCfgManager : public QObject, public Bedrock::CSingleton<CPTZCfgManager> {
    Q_OBJECT

public:
    /// The highest operation number that PostPtzTask takes.
    static constexpr int kLastOperation = 11;

    /// False when the origin names no camera or stream, or the number is unknown; otherwise the task is posted.
    bool PostPtzTask(int operation, const PTZTaskOrigin& origin);
    void PostManualPersonTrackTask(int login, const PTZTaskOrigin& origin);
    void PostManualRangingTask(bool enable, int login, int channel, const PTZTaskOrigin& origin);
    void PostOneLightHouseTask(bool on, int parkTime, const PTZTaskOrigin& origin);
    void PostOneTouchCruiseTask(bool on, const PTZTaskOrigin& origin);
    void PostSetBallLinkStateTask(bool on, const PTZTaskOrigin& origin);
    void PostSetManualFaceSnapTask(bool on, const PTZTaskOrigin& origin);
    void PostSynchronizeFOVTask(bool on, const PTZTaskOrigin& origin);

signals:
    void singalGetDeicingStateFinished(bool bSuccess, OvixPlayWindow::PTZTaskOrigin origin);
    void signalManualFaceSnapStatusFinished(bool bSuccess, OvixPlayWindow::PTZTaskOrigin origin);
    void signalManualPTDeicingStatusFinished(bool bSuccess, OvixPlayWindow::PTZTaskOrigin origin);
    void signalAutomaticCruiseStateFinished(int iState, OvixPlayWindow::PTZTaskOrigin origin);
    void signalSetManualFaceSnapFinished(bool bRet, OvixPlayWindow::PTZTaskOrigin origin);
    void signalSetAutomaticCruiseFinished(bool bRet, uint uErrorCode, int iLockTime,
                                          OvixPlayWindow::PTZTaskOrigin origin);
    void signalChangeDeicingFinished(bool bGetRet, uint iErrorCode, OvixPlayWindow::PTZTaskOrigin origin);
    void signalChangePTDeicingFinished(bool bGetRet, uint iErrorCode, OvixPlayWindow::PTZTaskOrigin origin);
    void signalAsyncResultFinished(OvixPlayWindow::AsyncResult enumRet, bool bSetRet,
                                   OvixPlayWindow::PTZTaskOrigin origin);
    /// The origin carries the error pair that goes with the text.
    void signalShowErrorInfo(QString strErrorInfo, OvixPlayWindow::PTZTaskOrigin origin);
    void signalSetManualPersonTrackFinished(bool bSupport, QString strErrorInfo, OvixPlayWindow::PTZTaskOrigin origin);
    void signalSetRegionalExposureFinished(bool bSetRet, OvixPlayWindow::PTZTaskOrigin origin);
    void signalRegionalFocusFinished(bool bSetRet, OvixPlayWindow::PTZTaskOrigin origin);

private:
    friend class Bedrock::CSingleton<CPTZCfgManager>;
    CPTZCfgManager();

    /// Runs the operation's work on the task's stream, then emits its result; on the pool's thread.
    void run(int operation, const PTZTaskOrigin& origin);
    void post(std::function<void()> work);
    /// A switch of the camera goes out once those posted before it for that camera have been answered, so that a
    /// device that takes its time over one cannot take the next one first.
    void postInTurn(const ovixzentor::ICamera& camera, std::function<void()> work);
};

} // namespace OvixPlayWindow

Q_DECLARE_METATYPE(OvixPlayWindow::AsyncResult)
Q_DECLARE_METATYPE(OvixPlayWindow::PTZTaskOrigin)
