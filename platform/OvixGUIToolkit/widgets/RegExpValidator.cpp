#include "RegExpValidator.h"

namespace OvixGUIToolkit {

CRegExpValidator::CRegExpValidator(int maxLength, QObject* parent)
    : QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\P{Cc}{0,%1}").arg(maxLength)), parent)
{
}

} // namespace OvixGUIToolkit
