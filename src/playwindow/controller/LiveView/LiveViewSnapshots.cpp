#include "LiveViewSnapshots.h"

#include "WindowPreview.h"

#include <OvixGUIToolkit/dialogs/PrintCaptureDialog.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/SendEmailDlg.h>
#include <ScreenModelKit/SystemStatusMonitor.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/logical/LocalFiles/WrittenFiles.h>
#include <playwindow/ui/Snapshot/CustomCaptureDialog.h>

#include <QFileInfo>

namespace OvixPlayWindow {
namespace {

using namespace ScreenModelKit;

constexpr qint64 kMebibyte = 1024 * 1024;
constexpr qint64 kMaxAttachmentMebibytes = 5;
constexpr char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

void present(QWidget& dialog)
{
    dialog.show();
    dialog.raise();
}

} // namespace

CLiveViewSnapshots::CLiveViewSnapshots(CWindowPreview& preview) : m_preview(preview) {}

// That dialog points to the preview, which goes before the window's children do.
CLiveViewSnapshots::~CLiveViewSnapshots()
{
    delete m_pCustomCaptureDlg;
}

bool CLiveViewSnapshots::LiveViewCapture()
{
    if (!takePicture())
        return false;
    RegisterSnapshot(FileOrigin::ofCamera(*m_preview.camera()), lastPath().toStdString(), m_preview.window());
    return true;
}

bool CLiveViewSnapshots::CustomCapture()
{
    if (!takePicture())
        return false;
    if (!m_pCustomCaptureDlg)
        m_pCustomCaptureDlg = new CCustomCaptureDialog(m_preview.window());
    m_pCustomCaptureDlg->SetPlayObject(&m_preview.library());
    m_pCustomCaptureDlg->SetTitle(tr("CustomImageName"));
    m_pCustomCaptureDlg->SetFileName(QFileInfo(lastPath()).fileName());
    m_pCustomCaptureDlg->SetCaptureParam(lastPath(), FileOrigin::ofCamera(*m_preview.camera()));
    present(*m_pCustomCaptureDlg);
    return true;
}

void CLiveViewSnapshots::EmailCapture()
{
    QWidget* window = m_preview.window();
    if (!LiveViewCapture()
        || !CPermissionManager::Instance()->verityFunPermission(Right::SendEmail, window, Refusal::Shown))
        return;
    const QString path = lastPath();
    const std::optional<QDateTime> created = QueryCreationTime(path.toStdString());
    if (!created)
        return;
    if (QFileInfo(path).size() > kMaxAttachmentMebibytes * kMebibyte) {
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("TheFilesSizeCantBeLargerThan%1M").arg(kMaxAttachmentMebibytes), window);
        return;
    }

    if (!m_pSendEmailDlg)
        m_pSendEmailDlg = new CSendEmailDlg(window, tr("SendCaptureFileEmail"));
    m_pSendEmailDlg->SetListPicture({path});
    m_pSendEmailDlg->SetDefultContent(
        QStringLiteral("%1 %2\n%3 %4")
            .arg(tr("CameraName"), cameraName(), tr("Created"), created->toString(kTimeFormat)));
    m_pSendEmailDlg->SetPicPath(path);
    present(*m_pSendEmailDlg);
}

bool CLiveViewSnapshots::PrintCapture()
{
    if (!LiveViewCapture())
        return false;
    const std::optional<QDateTime> created = QueryCreationTime(lastPath().toStdString());
    if (!created)
        return false;

    if (!m_pPrintCaptureDlg)
        m_pPrintCaptureDlg = new OvixGUIToolkit::CPrintCaptureDialog(m_preview.window());
    m_pPrintCaptureDlg->SetName(cameraName());
    m_pPrintCaptureDlg->SetPixmapPath(lastPath());
    m_pPrintCaptureDlg->SetTime(created->toString(kTimeFormat));
    m_pPrintCaptureDlg->LoadPrint();
    present(*m_pPrintCaptureDlg);
    return true;
}

bool CLiveViewSnapshots::takePicture()
{
    if (!m_preview.permits(Right::Snapshot))
        return false;
    if (!CSystemStatusMonitor::Instance()->IsSnapshotSpaceEnough()) {
        CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(tr("NoEnoughHDDSpace"), m_preview.window());
        return false;
    }
    return m_preview.library().Snapshot() || m_preview.fail(tr("CaptureFailed"));
}

QString CLiveViewSnapshots::lastPath() const
{
    return QString::fromStdString(m_preview.library().GetLastSnapshotPath());
}

QString CLiveViewSnapshots::cameraName() const
{
    return QString::fromStdString(m_preview.camera()->getName());
}

} // namespace OvixPlayWindow
