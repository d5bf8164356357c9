/*
 * Builds a multipart MIME message in memory, the text first and then each attachment, and writes
 * it under a name made from the current time. An attachment that cannot be read ends the work
 * before anything is written. The clean-up knows a draft by the same folder, name format and
 * extension that the saving uses, so a change to one of them must suit both.
 */
#include "EmailDraft.h"

#include <Bedrock/FileUtil.h>
#include <ScreenModelKit/EmailOutbox.h>
#include <UtilityKit/UserDataPath.h>

#include <QDateTime>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

#include <cstring>

namespace host {
namespace {

constexpr char kFolder[] = "drafts/";
// Reaches down to the millisecond, so two drafts get the same name only when they are saved within
// the same one.
constexpr char kNameFormat[] = "yyyyMMdd-hhmmss-zzz";
constexpr char kExtension[] = ".eml";

std::string draftFolder()
{
    return utilkitlib::CUserDataPath::Instance()->rootPath() + kFolder;
}

// Every part is in Base64, which has no "-" or "_", so the boundary cannot occur inside one.
constexpr char kBoundary[] = "watchdeck_part";

QByteArray part(const QByteArray& headers, const QByteArray& body)
{
    // 57 bytes become 76 Base64 characters, the longest line that MIME allows. As 57 is a multiple
    // of 3, padding can appear on the last line only.
    constexpr int kBytesPerLine = 57;
    QByteArray text = QByteArray("--") + kBoundary + "\r\n" + headers + "Content-Transfer-Encoding: base64\r\n\r\n";
    for (int offset = 0; offset < body.size(); offset += kBytesPerLine)
        text += body.mid(offset, kBytesPerLine).toBase64() + "\r\n";
    return text;
}

QByteArray attachmentHeaders(const QFileInfo& file)
{
    // The percent-encoded form carries spaces and letters outside ASCII: "a b.txt" is sent as
    // a%20b.txt.
    return "Content-Type: " + QMimeDatabase().mimeTypeForFile(file).name().toUtf8() + "\r\n"
           + "Content-Disposition: attachment; filename*=UTF-8''" + QUrl::toPercentEncoding(file.fileName()) + "\r\n";
}

} // namespace

std::optional<QString> saveEmailDraft(const ScreenModelKit::EmailMessage& message)
{
    // Headers are ASCII, so the subject travels as an encoded word. X-Unsent makes mail programs
    // that know it open the message for editing.
    QByteArray draft = "Subject: =?UTF-8?B?" + message.subject.toUtf8().toBase64() + "?=\r\n"
                       + "X-Unsent: 1\r\nMIME-Version: 1.0\r\n" + "Content-Type: multipart/mixed; boundary=" + kBoundary
                       + "\r\n\r\n";
    draft += part("Content-Type: text/plain; charset=UTF-8\r\n", message.content.toUtf8());
    for (const QString& attachment : message.attachments) {
        const auto contents = Bedrock::FileUtil::ReadAll(attachment.toStdString());
        if (!contents)
            return std::nullopt;
        draft += part(attachmentHeaders(attachment), QByteArray::fromStdString(*contents));
    }
    // The two hyphens after the boundary mark the end of the last part.
    draft += QByteArray("--") + kBoundary + "--\r\n";

    const std::string path =
        draftFolder() + QDateTime::currentDateTime().toString(kNameFormat).toStdString() + kExtension;
    if (!Bedrock::FileUtil::CreateParentFolder(path) || !Bedrock::FileUtil::WriteAtomically(path, draft.toStdString()))
        return std::nullopt;
    return QString::fromStdString(path);
}

void removeInterruptedDrafts()
{
    Bedrock::FileUtil::RemoveInterruptedWrites(draftFolder(), [](const std::string& name) {
        // Both tests must hold, so a name that is no time in kNameFormat is not taken for a
        // draft's.
        const QString text = QString::fromStdString(name);
        return text.endsWith(kExtension)
               && QDateTime::fromString(text.chopped(int(std::strlen(kExtension))), kNameFormat).isValid();
    });
}

} // namespace host
