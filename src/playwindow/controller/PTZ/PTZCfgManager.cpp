#include "PTZCfgManager.h"

#include "PTZRecords.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Task.h>
#include <Bedrock/ThreadPoolDevCfg.h>
#include <FeatureMatrix/ConfigCapXML.h>

#include <QCoreApplication>

namespace OvixPlayWindow {

namespace {

enum Operation : int {
    GetDeicingState = 0,
    ManualFaceSnapStatus = 1,
    GetManualPTDeicingStatus = 2,
    GetAutomaticCruiseStatus = 3,
    ChangeDeicing = 4,
    ChangePTDeicing = 5,
    SetAutomaticCruise = 6,
    SetOneKeyFocus = 7,
    SetPTZResetPosition = 8,
    SetMenu = 9,
    SetRegionalExposure = 10,
    SetRegionalFocus = 11,
};

constexpr int kMenuCommand = 56;
constexpr int kGoToPreset = 39;
constexpr int kMenuPreset = 95;
constexpr int kNoLoginHandle = -1;

/// A stream of its own for the task, bound to the camera that the task was posted for.
PTZTaskOrigin pinned(const PTZTaskOrigin& origin)
{
    PTZTaskOrigin task = origin;
    task.stream = std::make_shared<LiveCore::CPTZCtrlStream>();
    task.stream->SetStream(origin.camera);
    return task;
}

bool postable(const PTZTaskOrigin& origin)
{
    return origin.stream && origin.camera;
}

/// The origin of a result; after a failure with the error that the failed call left on this thread.
PTZTaskOrigin outcome(const PTZTaskOrigin& origin, bool succeeded)
{
    PTZTaskOrigin result = origin;
    if (!succeeded)
        result.error = Bedrock::Error::GetLastError();
    return result;
}

PTZTaskOrigin failedWith(const PTZTaskOrigin& origin, Bedrock::Error::ErrorCode error)
{
    PTZTaskOrigin result = origin;
    result.error = error;
    return result;
}

/// A check that found the function missing: the device answered so, or failed to answer with the error it left.
PTZTaskOrigin unsupported(const PTZTaskOrigin& origin)
{
    const Bedrock::Error::ErrorCode error = Bedrock::Error::GetLastError();
    return failedWith(origin, error == Bedrock::Error::kNoError ? Bedrock::Error::kNotSupported : error);
}

} // namespace

CPTZCfgManager::CPTZCfgManager()
{
    qRegisterMetaType<AsyncResult>("AsyncResult");
    qRegisterMetaType<PTZTaskOrigin>("OvixPlayWindow::PTZTaskOrigin");
}

void CPTZCfgManager::post(std::function<void()> work)
{
    // What an earlier task left as the pool thread's last error is no reason for this one's failure.
    Bedrock::CThreadPoolDevCfg::Instance()->PostTask(Bedrock::MakeTask([work = std::move(work)] {
        Bedrock::Error::SetLastError(Bedrock::Error::kNoError);
        work();
    }));
}

void CPTZCfgManager::postInTurn(const ovixzentor::ICamera& camera, std::function<void()> work)
{
    Bedrock::CThreadPoolDevCfg::Instance()->PostTaskInTurn(camera.getGUID(),
                                                           Bedrock::MakeTask([work = std::move(work)] {
                                                               Bedrock::Error::SetLastError(Bedrock::Error::kNoError);
                                                               work();
                                                           }));
}

bool CPTZCfgManager::PostPtzTask(int operation, const PTZTaskOrigin& origin)
{
    if (!postable(origin) || operation < 0 || operation > kLastOperation)
        return false;
    post([this, operation, task = pinned(origin)] { run(operation, task); });
    return true;
}

void CPTZCfgManager::run(int operation, const PTZTaskOrigin& origin)
{
    LiveCore::CPTZCtrlStream& stream = *origin.stream;
    unsigned value = 0;
    switch (static_cast<Operation>(operation)) {
    case GetDeicingState:
        emit singalGetDeicingStateFinished(stream.GetManualDeicingStatus(value) == 1, origin);
        break;
    case ManualFaceSnapStatus: {
        bool on = false;
        const bool read = stream.GetManualFaceSnap(on);
        emit signalManualFaceSnapStatusFinished(read && on, origin);
        break;
    }
    case GetManualPTDeicingStatus:
        emit signalManualPTDeicingStatusFinished(stream.GetManualPTDeicingStatus(value) == 1, origin);
        break;
    case GetAutomaticCruiseStatus: {
        int state = 0;
        emit signalAutomaticCruiseStateFinished(stream.GetAutomaticCruiseState(state), origin);
        break;
    }
    case ChangeDeicing: {
        const bool on = stream.GetManualDeicingStatus(value) == 1;
        emit signalChangeDeicingFinished(on, value, origin);
        break;
    }
    case ChangePTDeicing: {
        const bool on = stream.GetManualPTDeicingStatus(value) == 1;
        emit signalChangePTDeicingFinished(on, value, origin);
        break;
    }
    case SetAutomaticCruise: {
        unsigned error = 0;
        int lockTime = -1;
        const bool done = stream.SetAutomaticCruise(error, lockTime);
        emit signalSetAutomaticCruiseFinished(done, error, lockTime, origin);
        break;
    }
    case SetOneKeyFocus: {
        const bool done = stream.FocusOnePush();
        emit signalAsyncResultFinished(OneKeyFocus, done, outcome(origin, done));
        break;
    }
    case SetPTZResetPosition: {
        const bool done = stream.ResetLens();
        emit signalAsyncResultFinished(ResetPosition, done, outcome(origin, done));
        break;
    }
    case SetMenu: {
        // Older devices open their menu by a reserved preset instead.
        const bool done = stream.Control(kMenuCommand, false, -1) || stream.Preset(kGoToPreset, kMenuPreset);
        emit signalAsyncResultFinished(Menu, done, outcome(origin, done));
        break;
    }
    case SetRegionalExposure: {
        const bool supported = stream.IsSupportRegionalExposure();
        emit signalSetRegionalExposureFinished(supported, supported ? origin : unsupported(origin));
        break;
    }
    case SetRegionalFocus: {
        const bool supported = stream.IsSupportRegionalFocus();
        emit signalRegionalFocusFinished(supported, supported ? origin : unsupported(origin));
        break;
    }
    }
}

void CPTZCfgManager::PostManualPersonTrackTask(int login, const PTZTaskOrigin& origin)
{
    post([this, login, origin] {
        FeatureMatrix::ManualPersonTrackCap cap;
        int error = 0;
        if (!FeatureMatrix::ConfigCapXML::getManualPersonTrackCap(cap, error, login))
            emit signalSetManualPersonTrackFinished(false, tr("FailedToGetDeviceFeatureMatrix"), origin);
        else if (cap.bSupport)
            emit signalSetManualPersonTrackFinished(true, QString(), origin);
        else
            emit signalSetManualPersonTrackFinished(false, tr("ItIsNotSupportedByTheDevice"), origin);
    });
}

void CPTZCfgManager::PostManualRangingTask(bool enable, int login, int channel, const PTZTaskOrigin& origin)
{
    post([this, enable, login, channel, origin] {
        if (login == kNoLoginHandle) {
            emit signalShowErrorInfo(tr("ConnectionFailedDeviceOff-lineOrConnectionTimeout"),
                                     failedWith(origin, OvixPlayWindow::kNoLogin));
            return;
        }
        int error = 0;
        if (!FeatureMatrix::ConfigCapXML::SetManualRangingXML(enable, error, login, channel))
            emit signalShowErrorInfo(tr("Ovix-Zentor_Client.56273f04728b47c8ab498605e029bc4f.msg"),
                                     outcome(origin, false));
    });
}

void CPTZCfgManager::PostOneLightHouseTask(bool on, int parkTime, const PTZTaskOrigin& origin)
{
    if (!postable(origin))
        return;
    postInTurn(*origin.camera, [this, on, parkTime, task = pinned(origin)] {
        const bool done = task.stream->OneTouchLightHouse(on, parkTime);
        emit signalAsyncResultFinished(OneTouchLightHouse, done, outcome(task, done));
    });
}

void CPTZCfgManager::PostOneTouchCruiseTask(bool on, const PTZTaskOrigin& origin)
{
    if (!postable(origin))
        return;
    postInTurn(*origin.camera, [this, on, task = pinned(origin)] {
        const bool done = task.stream->OneTouchCurise(on);
        emit signalAsyncResultFinished(OneTouchCruise, done, outcome(task, done));
    });
}

void CPTZCfgManager::PostSetBallLinkStateTask(bool on, const PTZTaskOrigin& origin)
{
    if (!postable(origin))
        return;
    postInTurn(*origin.camera, [this, on, task = pinned(origin)] {
        // The device takes a new linkage only after the old one has ended.
        const bool done = task.stream->SetLinkageStatus(false) && (!on || task.stream->SetLinkageStatus(true));
        if (!done)
            emit signalShowErrorInfo(QCoreApplication::translate("QObject", "ControllingPTZFailed"),
                                     outcome(task, done));
    });
}

void CPTZCfgManager::PostSetManualFaceSnapTask(bool on, const PTZTaskOrigin& origin)
{
    if (!postable(origin))
        return;
    postInTurn(*origin.camera, [this, on, task = pinned(origin)] {
        emit signalSetManualFaceSnapFinished(task.stream->SetManualFaceSnap(on), task);
    });
}

void CPTZCfgManager::PostSynchronizeFOVTask(bool on, const PTZTaskOrigin& origin)
{
    if (!postable(origin))
        return;
    postInTurn(*origin.camera, [this, on, task = pinned(origin)] {
        if (!task.stream->SupportSynchronizeFOV()) {
            emit signalShowErrorInfo(QCoreApplication::translate("QObject", "ControllingPTZFailed"),
                                     failedWith(task, Bedrock::Error::kNotSupported));
            return;
        }
        const bool done = task.stream->SetSynchronizeFOV(on);
        emit signalAsyncResultFinished(SynchronizeFov, done, outcome(task, done));
    });
}

} // namespace OvixPlayWindow
