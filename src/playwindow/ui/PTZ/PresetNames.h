// The rules for preset names and their form in the camera's preset records.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <string>

namespace OvixPlayWindow {

class CPresetNames {
    Q_DECLARE_TR_FUNCTIONS(CPTZControlWnd)

public:
    static constexpr int kMaxNameLength = 64;
    /// The name field of a camera's preset record.
    static constexpr std::size_t kRecordNameBytes = 32;

    /// What a preset without a name is called.
    static QString DefaultName(int presetNo);
    /// Why the name cannot be given to a preset, or an empty text when it can. The names of the other presets are
    /// compared as they stand, the name without its surrounding blanks.
    static QString NameProblem(const QString& name, const QStringList& otherNames);
    /// The name in the local code page, cut to what the record holds. A cut never splits a character, so that the
    /// camera is not sent a broken one.
    static std::string ToRecord(const QString& name);
    /// The record's field up to its first zero byte, which the camera may leave out when the name fills it.
    static QString FromRecord(const char* field);
};

} // namespace OvixPlayWindow
