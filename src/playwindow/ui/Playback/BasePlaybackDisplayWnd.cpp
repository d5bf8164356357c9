#include "BasePlaybackDisplayWnd.h"

#include "AudioDBDataDelegate.h"
#include "DigitalZoomDelegate.h"
#include "PlaybackEditTag.h"
#include "PlaybackMenuManager.h"
#include "RuleSearchDelegate.h"

#include <Bedrock/Logger.h>
#include <FeatureMatrix/UserPermissions.h>
#include <OvixGUIToolkit/dialogs/PrintCaptureDialog.h>
#include <OvixGUIToolkit/dialogs/TagEditDialog.h>
#include <OvixGUIToolkit/dialogs/WarningDlg.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/ModalDialogRAII.h>
#include <ScreenModelKit/PermissionManager.h>
#include <ScreenModelKit/SendEmailDlg.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/IGroupManager.h>
#include <playwindow/controller/Playback/CameraWithSearchController.h>
#include <playwindow/controller/Playback/PlaybackAbilityManager.h>
#include <playwindow/logical/LocalFiles/WrittenFiles.h>
#include <playwindow/logical/PlayWindowContext.h>
#include <playwindow/ui/Snapshot/CustomCaptureDialog.h>

#include <QAction>
#include <QApplication>
#include <QDesktopWidget>
#include <QFileInfo>

namespace OvixPlayWindow {
namespace {

using Action = PlaybackMenuParam::PlaybackActionType;
using ScreenModelKit::CInformationMgr;

constexpr char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
constexpr qint64 kMebibyte = 1024 * 1024;
constexpr qint64 kMaxAttachmentMebibytes = 5;
/// A reverse start from here begins at the end of the records.
constexpr std::time_t kAfterEveryRecord = 4294967295;

void present(QWidget& dialog)
{
    dialog.show();
    dialog.raise();
}

} // namespace

CBasePlaybackDisplayWnd::CBasePlaybackDisplayWnd(CPlaybackMenuManager* pMenu, QWidget* parent)
    : CBasePlayDisplayWnd(parent), m_pCondora(new CCondoraController(this))
{
    SetPlaybackMenu(pMenu);
    AddDrawDelegate(new CDigitalZoomDelegate(this));
    AddDrawDelegate(new CAudioDBDataDelegate(this));
    AddDrawDelegate(new CRuleSearchDelegate(this));
    connect(this, &CBasePlayDisplayWnd::SignalPlaybackCondoraStateChanged, this,
            &CBasePlaybackDisplayWnd::OnPlaybackCondoraStateChanged);
    connect(this, &CBasePlayDisplayWnd::SignalPlaybackDisplayWndSizeChanged, this,
            &CBasePlaybackDisplayWnd::OnPlaybackDisplayWndSizeChanged);
    setAttribute(Qt::WA_AcceptTouchEvents);
}

// The controller is the derived surface's child and goes after this part of the surface; what it reports as it
// stops must not reach slots of a surface that is half gone.
CBasePlaybackDisplayWnd::~CBasePlaybackDisplayWnd()
{
    if (QObject* controller = GetPlaybackController())
        controller->disconnect(this);
    // The naming dialog points to the controller's player, and lives with the window rather than the surface.
    delete m_pCustomCaptureDlg;
}

void CBasePlaybackDisplayWnd::SetPlaybackController(CAbstractPlaybackController* pController)
{
    if (CBaseCameraPlaybackController* bound = cameraController())
        disconnect(bound, &CBaseCameraPlaybackController::SignalCondoraStateChanged, nullptr, nullptr);
    CBasePlayDisplayWnd::SetPlaybackController(pController);
    auto* controller = qobject_cast<CBaseCameraPlaybackController*>(pController);
    if (!controller)
        return;
    controller->SetPlayWnd(this);
    controller->SetPlaybackMenu(m_pPlaybackMenu.data());
    connect(controller, &CBaseCameraPlaybackController::SignalSwitchFile, this,
            &CBasePlayDisplayWnd::OnResetDigitalZoomState);
    connect(controller, &CBaseCameraPlaybackController::SignalPlaybackStopped, this,
            &CBasePlayDisplayWnd::OnCloseAllDraw);
    connect(controller, &CBaseCameraPlaybackController::SignalCondoraStateChanged, this,
            &CBasePlayDisplayWnd::OnResetCondoraState);
    connect(controller, &CBaseCameraPlaybackController::signalCondoraStateFromDev, this,
            &CBasePlaybackDisplayWnd::onChangeCondoraIsExpand);
    connect(controller, &CBaseCameraPlaybackController::signalStateAnalyzeResult, this,
            &CBasePlaybackDisplayWnd::signalAnalyzeResult);
    connect(controller, &CBaseCameraPlaybackController::signalPlayBackToolBarShow, this,
            &CBasePlaybackDisplayWnd::signalPlayBackToolBarShow);
    connect(controller, &CBaseCameraPlaybackController::SignalSnapshotToName, this,
            &CBasePlaybackDisplayWnd::nameSnapshot);
}

void CBasePlaybackDisplayWnd::SetPlaybackMenu(CPlaybackMenuManager* pMenu)
{
    if (!pMenu)
        return;
    if (m_pPlaybackMenu)
        disconnect(m_pPlaybackMenu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered, this,
                   &CBasePlaybackDisplayWnd::OnBasePlaybackDisplayMenu);
    SetPopupMenu(pMenu);
    m_pPlaybackMenu = pMenu;
    connect(pMenu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered, this,
            &CBasePlaybackDisplayWnd::OnBasePlaybackDisplayMenu);
    if (QAction* editTag = pMenu->GetAction(Action::ActionEditTag))
        connect(editTag, &QAction::changed, this, &CBasePlaybackDisplayWnd::OnEditTagActionChanged,
                Qt::UniqueConnection);
    if (CBaseCameraPlaybackController* controller = cameraController())
        controller->SetPlaybackMenu(pMenu);
}

void CBasePlaybackDisplayWnd::SetSyncPlayback(CSyncPlaybackCoordinator* pSync)
{
    m_pSyncPlayback = pSync;
}

CBaseCameraPlaybackController* CBasePlaybackDisplayWnd::cameraController() const
{
    return qobject_cast<CBaseCameraPlaybackController*>(GetPlaybackController());
}

bool CBasePlaybackDisplayWnd::refusedForAudio(const CBaseCameraPlaybackController& controller) const
{
    if (!controller.IsAudioChannel())
        return false;
    CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("TheOperationIsNotSupportedByTheChannel"), this);
    return true;
}

// Menu entries

void CBasePlaybackDisplayWnd::OnBasePlaybackDisplayMenu(const PlaybackMenuParam& struPlaybackMenuParam)
{
    CBaseCameraPlaybackController* controller = cameraController();
    if (!controller)
        return;
    CBaseCameraPlaybackController& c = *controller;
    switch (struPlaybackMenuParam.eActionType) {
    case Action::ActionReversePlay:
        reversePlay(c);
        break;
    case Action::ActionPlay:
        play(c);
        break;
    case Action::ActionPause:
        c.Pause(!c.IsPause());
        break;
    case Action::ActionStop:
        c.StopPlayback();
        break;
    case Action::ActionFastForward:
        c.Fast();
        break;
    case Action::ActionSlowForward:
        c.Slow();
        break;
    case Action::ActionSingleFrameReverse:
    case Action::ActionSingleFrame:
        c.Frame();
        break;
    case Action::ActionDigitalZoom:
        if (refusedForAudio(c))
            break;
        if (IsDrawDelegateActive(CAbstractDrawDelegate::DigitalZoom))
            CloseDraw(CAbstractDrawDelegate::DigitalZoom);
        else
            OpenDraw(CAbstractDrawDelegate::DigitalZoom);
        break;
    case Action::ActionAddDefaultTag:
        if (!refusedForAudio(c))
            addDefaultTag(c);
        break;
    case Action::ActionAddCustomTag:
        if (!refusedForAudio(c) && c.IsPlaybacking())
            addCustomTag(c);
        break;
    case Action::ActionEditTag:
        if (!refusedForAudio(c))
            editTags(c);
        break;
    case Action::ActionTranscodingPlayback:
        c.StartConvertPlayback(struPlaybackMenuParam.iResolution, struPlaybackMenuParam.iBitRate,
                               struPlaybackMenuParam.iFrameRate, c.GetOSDTime());
        break;
    case Action::ActionTemperatureInfo:
        if (!refusedForAudio(c))
            toggleTemperature(c);
        break;
    case Action::ActionPrecisePositioning:
        seek(c, struPlaybackMenuParam.dtTime);
        break;
    case Action::ActionCapture:
        if (!refusedForAudio(c))
            c.Snapshot(true, this);
        break;
    case Action::ActionPrintSnapshot:
        if (!refusedForAudio(c))
            printCapture(c);
        break;
    case Action::ActionEmailCapture:
        if (!refusedForAudio(c))
            mailCapture(c);
        break;
    case Action::ActionCustomCapture:
        if (!refusedForAudio(c))
            c.CustomCapture(this);
        break;
    case Action::ActionClip:
        c.IsClips() ? c.StopClips() : c.StartClips();
        break;
    case Action::ActionSound:
        c.IsOpenSound() ? c.CloseSound() : c.OpenSound();
        break;
    case Action::ActionFisheyeExpansion:
        if (c.IsAudioChannel())
            CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
                tr("Ovix-Zentor_Client.cb5cba5d17ed496fbf0d6bec5715e413.msg"), this);
        else
            emit c.signalFishEyeTriggered();
        break;
    case Action::ActionPanoramicView:
        c.SetCondoraState(m_bCondoraExpanded ? 0 : 1);
        break;
    case Action::ActionPrivacy:
        togglePrivacy(c);
        break;
    default:
        // Sub-menus, the download, the camera switch, the return to live view and the searches are the window's.
        break;
    }
}

void CBasePlaybackDisplayWnd::reversePlay(CBaseCameraPlaybackController& controller)
{
    if (controller.IsSequencePlaybacking())
        controller.StartReversePlayback(controller.GetOSDTime(), false);
    else if (controller.IsPause())
        controller.Pause(false);
    else if (!controller.IsReversePlaybacking())
        controller.StartReversePlayback(kAfterEveryRecord, false);
    else
        controller.Normal();
}

void CBasePlaybackDisplayWnd::play(CBaseCameraPlaybackController& controller)
{
    if (!leaveSyncPlaybackIfUnsupported(controller))
        return;
    if (controller.IsReversePlaybacking() || controller.IsConvertPlaybacking())
        controller.StartSequencePlayback(controller.GetOSDTime(), true);
    else if (controller.IsPause())
        controller.Pause(false);
    else if (controller.IsSequencePlaybacking())
        controller.Normal();
    else
        controller.StartSequencePlayback(-1, true);
}

bool CBasePlaybackDisplayWnd::leaveSyncPlaybackIfUnsupported(const CBaseCameraPlaybackController& controller)
{
    if (!m_pSyncPlayback || !m_pSyncPlayback->IsSyncPlayback())
        return true;
    const ovixzentor::IElement* element = controller.GetElement();
    if (element && CPlaybackAbilityManager::IsSupportSynchronousPlayback(element->getDeviceParam().playbackKind))
        return true;
    if (OvixGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("SynchronousPlaybackIsNotSupportedByTheCamera") + tr("StopTheSynchronousPlayback"),
            this)
        == 0)
        return false;
    if (m_pSyncPlayback)
        m_pSyncPlayback->StopSyncPlayback();
    return true;
}

void CBasePlaybackDisplayWnd::toggleTemperature(CBaseCameraPlaybackController& controller)
{
    m_bTemperatureShown = controller.IsTemperatureShown();
    const bool show = !m_bTemperatureShown;
    controller.SetTemperatureShown(show);
    if (m_pPlaybackMenu)
        m_pPlaybackMenu->SetTemperatureActionState(show);
}

void CBasePlaybackDisplayWnd::seek(CBaseCameraPlaybackController& controller, const QDateTime& time)
{
    const std::time_t target = time.toSecsSinceEpoch();
    if (m_pSyncPlayback && m_pSyncPlayback->IsSyncPlayback())
        m_pSyncPlayback->SetSyncPlaybackTime(target);
    else
        controller.SetPlaybackTime(target);
}

void CBasePlaybackDisplayWnd::addDefaultTag(CBaseCameraPlaybackController& controller)
{
    auto* searching = qobject_cast<CBaseCameraWithSearchController*>(&controller);
    CSearchLabelFileController* tags = searching ? searching->GetAuxSearchController() : nullptr;
    if (tags)
        tags->InsertLabelFile(controller.GetOSDTime(), controller.GetStreamHandle(), {});
}

void CBasePlaybackDisplayWnd::addCustomTag(CBaseCameraPlaybackController& controller)
{
    const bool wasPaused = controller.IsPause();
    controller.Pause(true);
    // The window, and the dialog with it, may go while the dialog runs its own loop.
    const QPointer<CBasePlaybackDisplayWnd> self(this);
    const QPointer<OvixGUIToolkit::CTagEditDialog> dialog = new OvixGUIToolkit::CTagEditDialog(this);
    dialog->setWindowTitle(tr("AddCustomTag"));
    dialog->SetTagTime(QDateTime::fromSecsSinceEpoch(controller.GetOSDTime()).toString(kTimeFormat));
    connect(dialog, &OvixGUIToolkit::CTagEditDialog::SignalSaveInput, this, &CBasePlaybackDisplayWnd::OnAddCustomTag);
    {
        ScreenModelKit::CModalDialogRAII modal;
        dialog->exec();
    }
    delete dialog;
    if (!self)
        return;
    if (CBaseCameraPlaybackController* still = cameraController())
        still->Pause(wasPaused);
}

void CBasePlaybackDisplayWnd::OnAddCustomTag(const QString& strTagTime, const QString& strTagName)
{
    auto* searching = qobject_cast<CBaseCameraWithSearchController*>(GetPlaybackController());
    CSearchLabelFileController* tags = searching ? searching->GetAuxSearchController() : nullptr;
    if (!tags)
        return;
    const QDateTime time = QDateTime::fromString(strTagTime, kTimeFormat);
    tags->InsertLabelFile(time.toSecsSinceEpoch(), searching->GetStreamHandle(), strTagName.toStdString());
}

void CBasePlaybackDisplayWnd::editTags(CBaseCameraPlaybackController& controller)
{
    if (!m_pEditTag) {
        auto* searching = qobject_cast<CBaseCameraWithSearchController*>(&controller);
        if (!searching)
            return;
        m_pEditTag = new CPlaybackEditTag(searching->GetAuxSearchController(), this);
        m_pEditTag->setModal(true);
        connect(m_pEditTag, &CPlaybackEditTag::SignalSetPlaybackTime, this,
                &CBasePlaybackDisplayWnd::OnSetPlaybackTime);
    }
    const QRect screen = QApplication::desktop()->screenGeometry(this);
    m_pEditTag->move(screen.x() + (screen.width() - m_pEditTag->width()) / 2,
                     screen.y() + (screen.height() - m_pEditTag->height()) / 2);
    m_pEditTag->show();
}

void CBasePlaybackDisplayWnd::OnSetPlaybackTime(time_t tmTime)
{
    if (auto* searching = qobject_cast<CBaseCameraWithSearchController*>(GetPlaybackController()))
        searching->SetPlaybackTime(tmTime);
}

void CBasePlaybackDisplayWnd::OnEditTagActionChanged()
{
    const auto* action = qobject_cast<QAction*>(sender());
    if (action && !action->isEnabled() && m_pEditTag)
        m_pEditTag->hide();
}

void CBasePlaybackDisplayWnd::nameSnapshot(const QString& path)
{
    CBaseCameraPlaybackController* controller = cameraController();
    if (!controller)
        return;
    if (!m_pCustomCaptureDlg)
        m_pCustomCaptureDlg = new CCustomCaptureDialog(window());
    m_pCustomCaptureDlg->SetTitle(tr("CustomImageName"));
    m_pCustomCaptureDlg->SetPlayObject(controller->GetPlayback());
    m_pCustomCaptureDlg->SetFileName(QFileInfo(path).fileName());
    m_pCustomCaptureDlg->SetCaptureParam(path, controller->GetFileOrigin());
    present(*m_pCustomCaptureDlg);
}

void CBasePlaybackDisplayWnd::printCapture(CBaseCameraPlaybackController& controller)
{
    if (!controller.Snapshot(true, this))
        return;
    if (!m_pPrintDialog)
        m_pPrintDialog = new OvixGUIToolkit::CPrintCaptureDialog(this);
    m_pPrintDialog->SetName(QString::fromStdString(controller.GetCameraParam().strName));
    m_pPrintDialog->SetTime(QDateTime::currentDateTime().toString(kTimeFormat));
    m_pPrintDialog->SetPixmapPath(QString::fromStdString(controller.GetLastSnapshotPath()));
    m_pPrintDialog->LoadPrint();
    present(*m_pPrintDialog);
}

void CBasePlaybackDisplayWnd::mailCapture(CBaseCameraPlaybackController& controller)
{
    using namespace ScreenModelKit;
    if (!controller.IsPlaybacking())
        return;
    if (!CPermissionManager::Instance()->verityFunPermission(Right::SendEmail, this, Refusal::Silent)) {
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("UserHasNoPermission"), this);
        return;
    }
    if (!controller.Snapshot(true, nullptr))
        return;
    const QString path = QString::fromStdString(controller.GetLastSnapshotPath());
    const std::optional<QDateTime> created = QueryCreationTime(path.toStdString());
    if (!created)
        return;
    if (QFileInfo(path).size() > kMaxAttachmentMebibytes * kMebibyte) {
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("TheFilesSizeCantBeLargerThan%1M").arg(kMaxAttachmentMebibytes), this);
        return;
    }
    const QString content = QStringLiteral("%1 %2\n%3 %4")
                                .arg(tr("CameraName"), QString::fromStdString(controller.GetCameraParam().strName),
                                     tr("Created"), created->toString(kTimeFormat));
    if (!m_pEmailDialog)
        m_pEmailDialog = new CSendEmailDlg(this, tr("SendCaptureFileEmail"));
    m_pEmailDialog->SetListPicture({path});
    m_pEmailDialog->SetDefultContent(content);
    m_pEmailDialog->SetPicPath(path);
    present(*m_pEmailDialog);
}

void CBasePlaybackDisplayWnd::togglePrivacy(CBaseCameraPlaybackController& controller)
{
    if (!m_pPlaybackMenu)
        return;
    switch (privacyRight()) {
    case PrivacyRight::Granted:
        break;
    case PrivacyRight::Refused:
        OvixGUIToolkit::CWarningDlg::ShowMessageInfo({}, tr("Ovix-Zentor_Client.cda96963c367406aac62762cb065b984.msg"),
                                                     nullptr);
        return;
    case PrivacyRight::Unknown:
        // A device that cannot tell what its user may do has not refused the user anything.
        CInformationMgr::Instance()->ShowLastErrorInfo(ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfo(),
                                                       QString::fromStdString(controller.GetCameraParam().strName),
                                                       tr("PlaybackFailed"), this);
        return;
    }
    const bool state = m_pPlaybackMenu->GetPrivacyActionState();
    m_pPlaybackMenu->SetPrivacyActionState(!state);
    // A refused start, for want of the right to play without masks too, leaves the masks as they were.
    if (!controller.StartPrivacyPlayback(state, controller.GetOSDTime()) && m_pPlaybackMenu)
        m_pPlaybackMenu->SetPrivacyActionState(state);
}

bool CBasePlaybackDisplayWnd::IsSupportPlaybackPrivacy() const
{
    return privacyRight() == PrivacyRight::Granted;
}

CBasePlaybackDisplayWnd::PrivacyRight CBasePlaybackDisplayWnd::privacyRight() const
{
    const CBaseCameraPlaybackController* controller = cameraController();
    ovixzentor::IGroupManager* groups = CPlayWindowContext::Instance()->GetGroupManager();
    if (!controller || !groups)
        return PrivacyRight::Refused;
    const ovixzentor::ElementParam record = controller->GetCameraParam();
    const std::shared_ptr<ovixzentor::IElement> element =
        groups->CreateElementCopy(record.strGroupGUID, record.strGUID);
    const auto* camera = dynamic_cast<const ovixzentor::ICamera*>(element.get());
    if (!camera || element->getElementType() != ovixzentor::IElement::Camera)
        return PrivacyRight::Refused;

    const int login = camera->getUserID(0);
    constexpr int kVideoChannel = 1;
    const int channel = QDEV_SDKChannelToNorvo(login, camera->getCameraChannelData().sdkChannel, kVideoChannel);

    int error = 0;
    FeatureMatrix::AllUserInfo users{std::string()};
    if (!FeatureMatrix::AllUserInfo::GetUserIndexId(users, error, login, {}))
        return PrivacyRight::Unknown;
    const auto user = users.userIndexIds.find(camera->getCameraDeviceData().userName);
    if (user == users.userIndexIds.end()) {
        LOG_ERROR("AllUserInfo::GetUserIndexId find UserId Failed.");
        return PrivacyRight::Refused;
    }
    FeatureMatrix::UserRemotePermission permission{std::string()};
    if (!FeatureMatrix::UserRemotePermission::GetUserRemotePermissionAbility(permission, error, login, user->second,
                                                                             {}))
        return PrivacyRight::Unknown;
    const auto rights = permission.channels.find(channel);
    if (rights == permission.channels.end()) {
        LOG_ERROR("UserRemotePermission::GetUserRemotePermissionAbility find noNorvoChannel Failed.");
        return PrivacyRight::Refused;
    }
    return rights->second.playback && rights->second.unmaskedPlayback ? PrivacyRight::Granted : PrivacyRight::Refused;
}

} // namespace OvixPlayWindow
