#include "PresetNames.h"

#include <OvixGUIToolkit/core/Text.h>

#include <QRegularExpression>

#include <cstring>

namespace OvixPlayWindow {
namespace {

// Characters that a device file name or the camera's menu cannot carry.
const QRegularExpression kForbidden(QStringLiteral(R"(\\|\/|\:|\*|\?|\"|\<|\>|\|)"));
constexpr char kForbiddenList[] = " / \\ : * ? \" < > |";

// A byte that continues a character in UTF-8, the local code page.
bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

QString CPresetNames::DefaultName(int presetNo)
{
    return tr("Preset") + ' ' + QString::number(presetNo);
}

QString CPresetNames::NameProblem(const QString& name, const QStringList& otherNames)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return tr("NameCanNotBeEmpty");
    if (trimmed.contains(kForbidden))
        return tr("InvalidPresetPointName") + tr("TheInputCannotContainAnyOfTheFollowingCharacters")
               + QString::fromLatin1(kForbiddenList);
    if (trimmed.size() > kMaxNameLength)
        return tr("InvalidPresetPointName") + tr("NoMoreThan%1CharactersCanBeInput").arg(kMaxNameLength);
    if (otherNames.contains(trimmed))
        return tr("PresetNameAlreadyExists");
    return {};
}

std::string CPresetNames::ToRecord(const QString& name)
{
    std::string bytes = OvixGUIToolkit::ConvertFromUnicode(name);
    if (bytes.size() <= kRecordNameBytes)
        return bytes;
    std::size_t end = kRecordNameBytes;
    while (end > 0 && continuesCharacter(bytes[end]))
        --end;
    bytes.resize(end);
    return bytes;
}

QString CPresetNames::FromRecord(const char* field)
{
    const void* zero = std::memchr(field, 0, kRecordNameBytes);
    const std::size_t length = zero ? std::size_t(static_cast<const char*>(zero) - field) : kRecordNameBytes;
    return OvixGUIToolkit::ConvertToUnicode(std::string_view(field, length));
}

} // namespace OvixPlayWindow
