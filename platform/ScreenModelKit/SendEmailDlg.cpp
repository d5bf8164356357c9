#include "SendEmailDlg.h"
#include "ui_SendEmailDlg.h"

#include "EmailOutbox.h"
#include "InformationMgr.h"

#include <OvixGUIToolkit/core/Thumbnail.h>

#include <QFileInfo>

namespace ScreenModelKit {

CSendEmailDlg::CSendEmailDlg(QWidget* parent, const QString& title)
    : CBaseDialogWithBottom(parent), m_ui(std::make_unique<Ui::SendEmailDlg>())
{
    m_ui->setupUi(GetSetUpUiWidget());
    SetTitle(title);
    SetConfirmBtnText(tr("Send"));
    ReConnect(this, &CSendEmailDlg::send);
    // A window keeps its dialog for the next snapshot, which brings its own picture.
    connect(this, &QDialog::finished, m_ui->m_pPicture, &QLabel::clear);
}

CSendEmailDlg::~CSendEmailDlg() = default;

void CSendEmailDlg::SetListPicture(const QStringList& paths)
{
    m_attachments = paths;
    QStringList names;
    for (const QString& path : paths)
        names.append(QFileInfo(path).fileName());
    m_ui->m_pAttachments->setText(names.join(QLatin1Char('\n')));
    m_ui->m_pSubject->setText(QFileInfo(paths.value(0)).completeBaseName());
}

void CSendEmailDlg::SetDefultContent(const QString& content)
{
    m_ui->m_pContent->setPlainText(content);
}

void CSendEmailDlg::SetPicPath(const QString& path)
{
    m_ui->m_pPicture->setPixmap(OvixGUIToolkit::LoadThumbnail(path, m_ui->m_pPicture->minimumSize()));
}

// After a failure the dialog stays open, so that the operator's text is not lost.
void CSendEmailDlg::send()
{
    for (const QString& path : qAsConst(m_attachments)) {
        if (!QFileInfo(path).isReadable())
            return showFailure(tr("ErrorUnreadableFile"));
    }
    if (!CEmailOutbox::Instance()->submit({m_ui->m_pSubject->text(), m_ui->m_pContent->toPlainText(), m_attachments}))
        return showFailure(tr("TheClientDidNotTakeTheEmail"));
    accept();
}

void CSendEmailDlg::showFailure(const QString& reason)
{
    CInformationMgr::Instance()->ShowLastErrorInfo(reason, {}, tr("SendingEmailFailed"), this);
}

} // namespace ScreenModelKit
