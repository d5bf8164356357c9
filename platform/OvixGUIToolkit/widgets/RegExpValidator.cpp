/*
 * Builds the regular expressions with which the Qt validator limits a text's characters and
 * length.
 */
#include "RegExpValidator.h"

namespace OvixGUIToolkit {
namespace {

QRegularExpression patternOf(CRegExpValidator::Kind kind)
{
    switch (kind) {
    case CRegExpValidator::Kind::StreamKey:
        // The enum value is itself the greatest length: StreamKey gives [A-Za-z0-9]{0,16}, which
        // an empty text matches too.
        return QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,%1}").arg(static_cast<int>(kind)));
    }
    return {};
}

} // namespace

CRegExpValidator::CRegExpValidator(int maxLength, QObject* parent)
    : QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\P{Cc}{0,%1}").arg(maxLength)), parent)
{
}

CRegExpValidator::CRegExpValidator(Kind kind, QObject* parent) : QRegularExpressionValidator(patternOf(kind), parent) {}

} // namespace OvixGUIToolkit
