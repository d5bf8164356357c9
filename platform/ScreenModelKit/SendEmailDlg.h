// Lets the operator word an e-mail with a snapshot attached, and hands it to the host.
#pragma once

#include <OvixGUIToolkit/dialogs/BaseDialogWithBottom.h>

#include <memory>

namespace Ui {
class SendEmailDlg;
}

namespace ScreenModelKit {

class CSendEmailDlg : public OvixGUIToolkit::CBaseDialogWithBottom {
    Q_OBJECT

public:
    CSendEmailDlg(QWidget* parent, const QString& title);
    ~CSendEmailDlg() override;

    // The files to attach. The name of the first is proposed as the subject.
    void SetListPicture(const QStringList& paths);
    void SetDefultContent(const QString& content);
    // The picture to show beside the text.
    void SetPicPath(const QString& path);

private:
    void send();
    void showFailure(const QString& reason);

    std::unique_ptr<Ui::SendEmailDlg> m_ui;
    QStringList m_attachments;
};

} // namespace ScreenModelKit
