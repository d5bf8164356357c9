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
    // False unless the host has taken the message. It tells the operator what has become of it.
    bool submit(const EmailMessage& message);

signals:
    // To be connected directly: the receiver answers in `taken`.
    void SignalEmailSubmitted(const ScreenModelKit::EmailMessage& message, bool& taken);
};

} // namespace ScreenModelKit

Q_DECLARE_METATYPE(ScreenModelKit::EmailMessage)
