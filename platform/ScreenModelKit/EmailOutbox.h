// Where finished e-mails are handed to the host, which knows the mail server and the recipients.
#pragma once

#include <OvixGUIToolkit/core/UiSingleton.h>

#include <QObject>
#include <QStringList>

namespace ScreenModelKit {

struct EmailMessage {
    QString subject;
    QString content;
    QStringList attachments;
};

class CEmailOutbox : public QObject, public OvixGUIToolkit::CUiSingleton<CEmailOutbox> {
    Q_OBJECT

public:
    // False when the host takes no e-mail.
    bool submit(const EmailMessage& message);

signals:
    void SignalEmailSubmitted(const ScreenModelKit::EmailMessage& message);
};

} // namespace ScreenModelKit

Q_DECLARE_METATYPE(ScreenModelKit::EmailMessage)
