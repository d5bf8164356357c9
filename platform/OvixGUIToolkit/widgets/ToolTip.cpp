#include "ToolTip.h"

#include <QToolTip>

namespace OvixGUIToolkit {
namespace {

constexpr int kDisplayMilliseconds = 4000;

} // namespace

void CToolTip::ShowText(const QPoint& globalPosition, const QString& text, QWidget* widget)
{
    QToolTip::showText(globalPosition, text, widget, {}, kDisplayMilliseconds);
}

void CToolTip::HideText()
{
    QToolTip::hideText();
}

} // namespace OvixGUIToolkit
