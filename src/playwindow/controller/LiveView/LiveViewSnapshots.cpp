/*
 * Takes a picture of the previewed element and passes its path on by signal for naming, mailing or
 * printing. Each route starts in takePicture and then asks the library for its last snapshot path,
 * so the path must be read before another picture is taken. Mailing and printing build on the
 * plain capture, which registers the file; a picture still to be named is not registered here.
 */
#include "LiveViewSnapshots.h"

#include "WindowPreview.h"

#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/SystemStatusMonitor.h>
#include <playwindow/logical/LocalFiles/WrittenFiles.h>

#include <QFileInfo>

namespace OvixPlayWindow {
namespace {

using namespace ScreenModelKit;

constexpr qint64 kMebibyte = 1024 * 1024;
constexpr qint64 kMaxAttachmentMebibytes = 5;
constexpr char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

} // namespace

CLiveViewSnapshots::CLiveViewSnapshots(CWindowElementPreview& preview) : m_preview(preview) {}

bool CLiveViewSnapshots::LiveViewCapture()
{
    if (!takePicture())
        return false;
    RegisterSnapshot(m_preview.origin(), lastPath().toStdString(), m_preview.window());
    return true;
}

bool CLiveViewSnapshots::CustomCapture()
{
    if (!takePicture())
        return false;
    emit SignalSnapshotToName(lastPath());
    return true;
}

void CLiveViewSnapshots::EmailCapture()
{
    QWidget* window = m_preview.window();
    // The picture is taken and registered before the mail permission is checked, so a refusal
    // still leaves a saved snapshot.
    if (!LiveViewCapture()
        || !CPermissionManager::Instance()->verityFunPermission(Right::SendEmail, window, Refusal::Shown))
        return;
    const QString path = lastPath();
    const std::optional<QDateTime> created = QueryCreationTime(path.toStdString());
    if (!created)
        return;
    // The limit is 5 * 1024 * 1024 = 5242880 bytes. A file of exactly that size is mailed; one
    // byte more brings the notice instead.
    if (QFileInfo(path).size() > kMaxAttachmentMebibytes * kMebibyte) {
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("TheFilesSizeCantBeLargerThan%1M").arg(kMaxAttachmentMebibytes), window);
        return;
    }
    emit SignalSnapshotToMail(path,
                              QStringLiteral("%1 %2\n%3 %4")
                                  .arg(tr("CameraName"), elementName(), tr("Created"), created->toString(kTimeFormat)));
}

bool CLiveViewSnapshots::PrintCapture()
{
    if (!LiveViewCapture())
        return false;
    const std::optional<QDateTime> created = QueryCreationTime(lastPath().toStdString());
    // False means that nothing goes to the printer; the snapshot is already registered by then.
    if (!created)
        return false;
    emit SignalSnapshotToPrint(lastPath(), elementName(), created->toString(kTimeFormat));
    return true;
}

bool CLiveViewSnapshots::takePicture()
{
    // Permission and disk space are checked first, so a refusal never reaches the library and its
    // last path stays that of the earlier picture.
    if (!m_preview.permits(Right::Snapshot))
        return false;
    if (!CSystemStatusMonitor::Instance()->IsSnapshotSpaceEnough()) {
        CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(tr("NoEnoughHDDSpace"), m_preview.window());
        return false;
    }
    return m_preview.preview().Snapshot() || m_preview.fail(tr("CaptureFailed"));
}

QString CLiveViewSnapshots::lastPath() const
{
    return QString::fromStdString(m_preview.preview().GetLastSnapshotPath());
}

QString CLiveViewSnapshots::elementName() const
{
    return m_preview.subject().name;
}

} // namespace OvixPlayWindow
