/*
 * Runs the preview of one window on the library's preview object and turns its notifications into
 * work on the GUI thread. A start ends what runs, hands the camera to the library, caches its
 * channel and device data and opens the stream; a stop closes what depends on the stream before
 * the stream itself. Notifications enter through Update, pass the error filter and travel as a
 * signal to the handler that picks the reaction to each state. A stream refused as unsupported can
 * lead from there back into a start with another stream type.
 */
#include "LiveViewController.h"

#include "LiveViewControllerPlugin.h"
#include "StreamKeyCheck.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/MessageLoop.h>
#include <OvixGUIToolkit/core/Windows.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <UtilityKit/Handover.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/Cycle/PreviewCycleWrapper.h>
#include <playwindow/logical/PublicSignalManager.h>

#include <QPointer>
#include <QWidget>

using namespace OvixPlayWindow;
using namespace ovixzentor;
using ScreenModelKit::CInformationMgr;
using ScreenModelKit::NoticeSubject;
using ScreenModelKit::OperationLog;

namespace {

// Translates a stream type for cameras linked through the cloud: main, sub and third become high
// definition, balanced and fluent. Other values pass through unchanged.
int cloudStreamOf(int streamType)
{
    switch (streamType) {
    case Stream::MainStream:
        return Stream::CloudHighDefinition;
    case Stream::SubStream:
        return Stream::CloudBalanced;
    case Stream::ThirdStream:
        return Stream::CloudFluent;
    default:
        return streamType;
    }
}

/// Sets the camera to the stream to fall back on, and answers the type to start it with, if any.
std::optional<int> chooseFallbackStream(ICamera& camera)
{
    // A copy taken before setStreamType, so that the tests below see the settings as they were.
    const StreamParam stream = camera.getStreamParam();
    const int fallback = stream.fallbackStreamType;
    if (fallback == Stream::NoStream) {
        // With no fallback configured the main stream is the substitute, so a camera already on it
        // has nothing left to try. One on the sub stream is switched to main.
        if (stream.streamType == Stream::MainStream)
            return std::nullopt;
        camera.setStreamType(Stream::MainStream);
        return Stream::MainStream;
    }
    camera.setStreamType(fallback);
    // The camera already holds the fallback here, so the start is told to use the stored type
    // instead of a fixed one.
    if (stream.autoChange)
        return Stream::StoredStream;
    if (fallback < Stream::MainStream || fallback > Stream::TenthStream)
        return std::nullopt;
    return fallback;
}

void writeLog(OperationLog code, const ICamera& camera)
{
    ScreenModelKit::CLocalLogManager::Instance()->writeOperationLog(code,
                                                                    ScreenModelKit::OperationSubject::ofCamera(camera));
}

} // namespace

// The recorder, the snapshots and the voice talk are built on m_preview, which therefore has to
// stay declared before them in the class.
CLiveViewController::CLiveViewController(QWidget* window, QWidget* videoWidget,
                                         CLiveViewControllerPlugin* elementSource)
    : QObject(window), m_pVideoWidget(videoWidget), m_pElementSource(elementSource), m_preview(window),
      m_recorder(m_preview), m_snapshots(m_preview), m_voiceTalk(m_preview)
{
    qRegisterMetaType<CLiveViewEvent>();
    GetPreview().RegisterObserver(this);

    // Emitted on the library's thread while this object lives on the GUI thread, so Qt queues the
    // call; the event type is registered above for that reason.
    connect(this, &CLiveViewController::SignalUpdateLiveViewState, this, &CLiveViewController::OnUpdateLiveViewState);
    connect(&m_recorder, &CLiveViewRecorder::SignalRecordFinishFileState, this,
            &CLiveViewController::SignalRecordFinishFileState);
    connect(&m_snapshots, &CLiveViewSnapshots::SignalSnapshotToName, this, &CLiveViewController::SignalSnapshotToName);
    connect(&m_snapshots, &CLiveViewSnapshots::SignalSnapshotToPrint, this,
            &CLiveViewController::SignalSnapshotToPrint);
    connect(&m_snapshots, &CLiveViewSnapshots::SignalSnapshotToMail, this, &CLiveViewController::SignalSnapshotToMail);
    connect(CPublicSignalManager::Instance(), &CPublicSignalManager::SignalCustomPlayWindowToolBarChanged, this,
            &CLiveViewController::SignalCustomPlayWindowToolBarChanged);
    connect(&m_voiceTalk, &CLiveViewVoiceTalk::SignalShowErrorString, this,
            &CLiveViewController::SignalShowErrorString);
    connect(&m_voiceTalk, &CLiveViewVoiceTalk::SignalUpdateVoiceTalkState, this,
            &CLiveViewController::SignalUpdateVoiceTalkState);
}

CLiveViewController::~CLiveViewController()
{
    m_preview.forgetWindow();
    // From here findCamera answers null, so events delivered during the teardown reach no camera.
    m_pElementSource = nullptr;
    StopLiveView();

    // The end of a recording may still be on its way here, and its file has yet to be named and registered.
    Bedrock::CMessageLoopForNotify::Instance()->WaitUntilIdle();
    GetPreview().AsyncUnregisterObserver(this);
    // Blocked only after the wait, because Update passes its events on through a signal and they
    // would be lost. The queued calls are then delivered by hand while the members still exist,
    // and outside listeners no longer hear of them.
    blockSignals(true);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

bool CLiveViewController::StartLiveView(const std::string& elementId, int streamType, bool /*flag*/)
{
    if (!m_pElementSource)
        return false;
    ICamera* camera = findCamera(elementId);
    if (!camera) {
        emit SignalShowErrorInfo(Bedrock::Error::kCameraNotFound.module, Bedrock::Error::kCameraNotFound.code);
        return false;
    }

    StopLiveView();
    // A true result means only that the library accepted the start; the picture is reported later
    // by PlaySucceeded. The log entry and the thermal set-up are skipped on failure.
    if (!startCamera(*camera, streamType))
        return m_preview.fail(tr("LiveViewFailed"));
    writeLog(OperationLog::StartLiveView, *camera);
    startThermalSetUp(*camera);
    return true;
}

bool CLiveViewController::startCamera(ICamera& camera, int streamType)
{
    // Each start begins as an ordinary one; fallBackToAnotherStream marks its own start
    // afterwards.
    m_bTryingFallback = false;
    LiveCore::CPreviewICamera& preview = GetPreview();
    // The camera has to be set before readCameraData, which asks the preview for the data first.
    preview.SetParam(&camera);
    readCameraData(camera);
    preview.SetDeviceIsCondora(m_struDeviceData.deviceType == Device::PanoramicDevice
                               || camera.getAbility().panoramicLinkage);
    // This comes before the cloud translation, so a zero channel on a cloud link that is asked for
    // the sub stream becomes main and then high definition.
    if (m_struChannelData.channelKind == Channel::ZeroChannel)
        streamType = Stream::MainStream;
    if (m_struDeviceData.linkKind == Device::CloudLink)
        streamType = cloudStreamOf(streamType);
    return preview.StartPreview(OvixGUIToolkit::NativeWindowOf(*m_pVideoWidget), streamType, LiveCore::NoPolling,
                                false);
}

void CLiveViewController::StopLiveView()
{
    StopCycle();
    // Fetched before stopPreview, which takes the camera out of the preview, because the log entry
    // still needs it. Without a camera only the cycle is ended and nothing is logged.
    const ICamera* camera = GetPreviewCamera();
    if (!camera)
        return;
    stopPreview();
    writeLog(OperationLog::StopLiveView, *camera);
}

void CLiveViewController::stopPreview()
{
    // Talk, recording and sound end while the preview still has its camera; SetParam(nullptr)
    // comes after them. Clearing the cached data keeps the old camera's values from being taken
    // for the next one's.
    m_voiceTalk.StopCameraTalk(GetPreviewCamera());
    LiveCore::CPreviewICamera& preview = GetPreview();
    preview.StopRecord();
    preview.CloseSound();
    preview.StopPreview();
    preview.SetParam(nullptr);
    m_struChannelData = {};
    m_struDeviceData = {};
}

bool CLiveViewController::getCameraDeviceData(CameraChannelData& channel, CameraDeviceData& device) const
{
    if (!GetPreviewCamera())
        return false;
    channel = m_struChannelData;
    device = m_struDeviceData;
    return true;
}

bool CLiveViewController::RegisterDrawFun(VideoLayer layer, LiveCore::DrawFun fun)
{
    if (fun && (!IsPreviewing() || !GetPreviewCamera()))
        return false;
    GetPreview().RegisterDrawFun(static_cast<int>(layer), std::move(fun));
    return true;
}

void CLiveViewController::OnDrawDigitalZoom(const QVector<AvBridge::Sharp>& shapes)
{
    GetPreview().SetRegion(std::vector<AvBridge::Sharp>(shapes.begin(), shapes.end()), 0);
}

bool CLiveViewController::GetCheckInfoCfg(const ovixzentor::ICamera* camera) const
{
    return camera && OvixPlayWindow::IsStreamKeyRefused(camera->getUserID(0), camera->getCameraDeviceData().verifyText);
}

bool CLiveViewController::OpenSound()
{
    return m_preview.openSound(tr("OpeningSoundFailed"));
}

// Runs on the library's thread and so touches no GUI itself. A repeated failure is dropped here; a
// recovery posts its notice and still goes on as an ordinary event.
void CLiveViewController::Update(const Param& param)
{
    const CStreamErrorFilter::Verdict verdict = m_errorFilter.judge(param);
    if (verdict == CStreamErrorFilter::Verdict::Repeated)
        return;
    if (verdict == CStreamErrorFilter::Verdict::Recovered) {
        // The controller may be destroyed before the posted call runs, hence the guarded pointer,
        // and the id is copied because `param` is only borrowed.
        utilkitlib::PostToGuiThread([self = QPointer<CLiveViewController>(this), cameraId = param.cameraId] {
            if (self)
                self->announceReconnection(cameraId);
        });
    }
    emit SignalUpdateLiveViewState(CLiveViewEvent(param));
}

void CLiveViewController::OnUpdateLiveViewState(const CLiveViewEvent& event)
{
    // Looked up afresh by id, since the event was queued and the camera may have gone in the
    // meantime; the cases below have to cope with null.
    ICamera* camera = findCamera(event.GetCameraID());
    emit SignalStateHandled(event.GetState(), camera);

    switch (event.GetState()) {
    case LiveCore::PreviewStopped:
        GetPreview().CloseShowRegion();
        break;
    case LiveCore::RecordStarted:
        m_recorder.onRecordStarted();
        break;
    case LiveCore::RecordFileFinished:
        m_recorder.SetRecordFinishFileState(event);
        break;
    case LiveCore::DiskSpaceLow:
        if (const QWidget* window = m_preview.window())
            CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("InsufficientHDDSpaceForFiles"), window);
        break;
    case LiveCore::StreamConnected:
        if (camera)
            camera->setStreamFlag(camera->getStreamParam().streamType);
        break;
    case LiveCore::StreamException:
    // Connecting is handled like an exception: the region is closed and the listeners are told
    // that nothing plays.
    case LiveCore::Connecting:
        onStreamFailed(camera, event.GetError());
        break;
    case LiveCore::PlaySucceeded:
        // The first picture ends the trial of a substitute, so a later refusal may fall back
        // again.
        m_bTryingFallback = false;
        // A queued event may belong to a camera that the window has since left, whose data must
        // not overwrite the cache.
        if (camera && camera == GetPreviewCamera())
            readCameraData(*camera);
        emit signalPlaySucceed(true);
        break;
    default:
        break;
    }
}

void CLiveViewController::onStreamFailed(ICamera* camera, Bedrock::Error::ErrorCode error)
{
    GetPreview().CloseShowRegion();
    emit SignalCloseShow();
    if (camera) {
        m_preview.showError(error, NoticeSubject::ofCamera(*camera), tr("FailedToGetStreamStartReconnection"));
        // Only an unsupported stream is worth replacing; other errors leave the stream type alone.
        if (error == Bedrock::Error::kNotSupported || error == Bedrock::Error::kModelNotSupported)
            fallBackToAnotherStream(*camera);
    }
    // Sent even when a substitute has just been started, whose own success follows with a later
    // PlaySucceeded.
    emit signalPlaySucceed(false);
}

void CLiveViewController::announceReconnection(const std::string& cameraId)
{
    if (const ICamera* camera = findCamera(cameraId)) {
        const NoticeSubject subject = NoticeSubject::ofCamera(*camera);
        CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(subject.name + tr("Reconnected"),
                                                                      m_preview.window(), subject);
    }
}

void CLiveViewController::fallBackToAnotherStream(ICamera& camera)
{
    // The failure may arrive after the operator has moved on, and the substitute may be refused as well.
    if (&camera != GetPreviewCamera() || m_bTryingFallback)
        return;
    if (const std::optional<int> streamType = chooseFallbackStream(camera))
        m_bTryingFallback = StartLiveView(camera.getGUID(), *streamType);
}

void CLiveViewController::readCameraData(const ICamera& camera)
{
    // The preview's own data takes precedence; the camera's is used only when the preview has none
    // to give.
    if (GetPreview().getCameraDeviceData(m_struChannelData, m_struDeviceData))
        return;
    m_struChannelData = camera.getCameraChannelData();
    m_struDeviceData = camera.getCameraDeviceData();
}

ICamera* CLiveViewController::findCamera(const std::string& elementId) const
{
    // Null covers three cases: no element source, an id it does not know, and an element that is
    // not a camera.
    return m_pElementSource ? dynamic_cast<ICamera*>(m_pElementSource->GetCameraByID(elementId)) : nullptr;
}
