/*
 * Shows the picture just saved beside an editable name, and on OK renames the file on disk before
 * reporting the result. SetFileName and SetCaptureParam fill the dialog before it is shown, since
 * OK and Cancel both act on the path in m_filePath. OK moves that path to the new name through
 * renameTo, hands it to the preview or playback, registers the snapshot and closes; a refused name
 * leaves the dialog open. Cancel deletes the file instead.
 */
#include "CustomCaptureDialog.h"
#include "ui_CustomCaptureDialog.h"

#include <Bedrock/StringUtil.h>
#include <LiveCore/BasePreview.h>
#include <OvixGUIToolkit/widgets/RegExpValidator.h>
#include <OvixGUIToolkit/widgets/ToolTip.h>
#include <ReplayCore/PlaybackCamera.h>
#include <ovixzentor/IVideoSystemConfig.h>
#include <playwindow/logical/PlayWindowContext.h>

#include <QDir>
#include <QKeyEvent>

namespace OvixPlayWindow {
namespace {

constexpr QSize kDialogSize(491, 430);
constexpr QSize kPictureSize(386, 260);
constexpr int kMaxNameBytes = 64;

// Cuts the name so that it still fits 64 UTF-8 bytes once the extension is added. Twenty-one
// three-byte characters with ".jpg" make 63 + 4 = 67 bytes, so one is dropped and 60 + 4 = 64
// remain. A surrogate pair is dropped whole, as half of one is not a valid character. A name that
// already ends in the extension is not cut.
QString fileNameFrom(QString name, const QString& extension)
{
    if (!name.endsWith(extension)) {
        while (name.toUtf8().size() + extension.size() > kMaxNameBytes)
            name.chop(name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
        name += extension;
    }
    // A name must not lead out of the snapshot folder.
    return QString::fromStdString(Bedrock::StringUtil::StringReplaceInvalidChar(name.toStdString()));
}

} // namespace

CCustomCaptureDialog::CCustomCaptureDialog(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_ui(std::make_unique<Ui::CCustomCaptureDialog>())
{
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(kDialogSize);
    m_ui->m_pEditName->setValidator(new OvixGUIToolkit::CRegExpValidator(kMaxNameBytes, this));
    m_ui->m_pEditName->setFocus();
    ReConnect(this, &CCustomCaptureDialog::OnOKBtnClicked);
    connect(GetCancelBtn(), &QPushButton::clicked, this, &CCustomCaptureDialog::OnCancelBtnClicked);
    // The dialog stays for the next snapshot, but not with this picture.
    connect(this, &QDialog::finished, m_ui->m_pLabelPic, &QLabel::clear);
}

CCustomCaptureDialog::~CCustomCaptureDialog() = default;

void CCustomCaptureDialog::SetFileName(const QString& name)
{
    m_ui->m_pEditName->setText(name);
    m_ui->m_pEditName->selectAll();
}

void CCustomCaptureDialog::SetCaptureParam(const QString& filePath, const FileOrigin& origin)
{
    m_filePath = filePath;
    m_origin = origin;
    const QImage picture(filePath);
    // An unreadable file leaves the picture empty, but its path is already stored, so OK and
    // Cancel still act on it.
    if (picture.isNull()) {
        m_ui->m_pLabelPic->clear();
        return;
    }
    m_ui->m_pLabelPic->setPixmap(
        QPixmap::fromImage(picture.scaled(kPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void CCustomCaptureDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnOKBtnClicked();
        break;
    case Qt::Key_Exit:
        OnCancelBtnClicked();
        break;
    default:
        CBaseDialogWithBottom::keyPressEvent(event);
    }
}

void CCustomCaptureDialog::OnOKBtnClicked()
{
    const ovixzentor::IVideoSystemConfig* config = CPlayWindowContext::Instance()->GetVideoSystemConfig();
    if (!config)
        return;
    const bool isBmp = config->getCaptureFormat() == ovixzentor::IVideoSystemConfig::BmpCapture;
    const QString refusal = renameTo(m_ui->m_pEditName->text().trimmed(), isBmp ? ".bmp" : ".jpg");
    // Nothing below runs for a refused name. After a successful rename m_filePath already holds
    // the new path, which the calls below pass on.
    if (!refusal.isEmpty()) {
        OvixGUIToolkit::CToolTip::ShowText(m_ui->m_pEditName->mapToGlobal(QPoint()), refusal, m_ui->m_pEditName);
        return;
    }
    // A picture of live view is logged as such; one of a playback under the playback's own code.
    auto code = ScreenModelKit::OperationLog::Snapshot;
    if (m_pPreview) {
        m_pPreview->SetLastSnapshotPath(m_filePath.toStdString());
    } else if (m_pPlayback) {
        m_pPlayback->SetLastSnapshotPath(m_filePath.toStdString());
        code = ScreenModelKit::OperationLog::PlaybackSnapshot;
    }
    RegisterSnapshot(m_origin, m_filePath.toStdString(), parentWidget(), code);
    accept();
}

void CCustomCaptureDialog::OnCancelBtnClicked()
{
    if (QFile::exists(m_filePath))
        QFile::remove(m_filePath);
    close();
}

QString CCustomCaptureDialog::renameTo(const QString& name, const QString& extension)
{
    if (name.isEmpty())
        return tr("TheInputCannotBeEmpty");
    // A validator does not check text put in by setText(), so the length in bytes is tested here
    // too.
    if (name.toUtf8().size() > kMaxNameBytes)
        return tr("NoMoreThan%1CharactersCanBeInput").arg(kMaxNameBytes);
    const QString path = QFileInfo(m_filePath).dir().filePath(fileNameFrom(name, extension));
    // An unchanged path needs no rename. QFile::rename does not overwrite, so an existing file of
    // that name makes it fail, and m_filePath then keeps the old path.
    if (path != m_filePath && !QFile::rename(m_filePath, path))
        return tr("TheImageFileAlreadyExistsPleaseEditTheName");
    m_filePath = path;
    return {};
}

} // namespace OvixPlayWindow
