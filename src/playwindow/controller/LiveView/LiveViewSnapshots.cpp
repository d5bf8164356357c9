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

// Every play window can open these. Each keeps a picture and the pixels of its window, so one that has been closed
// goes, and the next request makes a new one.
template <typename Dialog, typename... Arguments> Dialog& dialogOf(QPointer<Dialog>& dialog, Arguments&&... arguments)
{
    if (!dialog) {
        dialog = new Dialog(std::forward<Arguments>(arguments)...);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *dialog;
}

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
    CCustomCaptureDialog& dialog = dialogOf(m_pCustomCaptureDlg, m_preview.window());
    dialog.SetPlayObject(&m_preview.library());
    dialog.SetTitle(tr("CustomImageName"));
    dialog.SetFileName(QFileInfo(lastPath()).fileName());
    dialog.SetCaptureParam(lastPath(), FileOrigin::ofCamera(*m_preview.camera()));
    present(dialog);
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

    CSendEmailDlg& dialog = dialogOf(m_pSendEmailDlg, window, tr("SendCaptureFileEmail"));
    dialog.SetListPicture({path});
    dialog.SetDefultContent(QStringLiteral("%1 %2\n%3 %4")
                                .arg(tr("CameraName"), cameraName(), tr("Created"), created->toString(kTimeFormat)));
    dialog.SetPicPath(path);
    present(dialog);
}

bool CLiveViewSnapshots::PrintCapture()
{
    if (!LiveViewCapture())
        return false;
    const std::optional<QDateTime> created = QueryCreationTime(lastPath().toStdString());
    if (!created)
        return false;

    OvixGUIToolkit::CPrintCaptureDialog& dialog = dialogOf(m_pPrintCaptureDlg, m_preview.window());
    dialog.SetName(cameraName());
    dialog.SetPixmapPath(lastPath());
    dialog.SetTime(created->toString(kTimeFormat));
    dialog.LoadPrint();
    present(dialog);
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
