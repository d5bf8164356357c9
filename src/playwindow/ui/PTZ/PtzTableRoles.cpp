#include "PtzTableRoles.h"

#include <OvixGUIToolkit/core/SharedIcon.h>

namespace OvixPlayWindow {
namespace {

constexpr int kButtonSide = 24;

} // namespace

QPixmap PtzMenuPixmap(const char* fileName)
{
    return OvixGUIToolkit::SharedIcon(QStringLiteral(":/OvixZentor/Menu/Images/Public/Menu/") + fileName)
        .pixmap(kButtonSide, kButtonSide);
}

QString TwoDigits(int number)
{
    return QString::number(number).rightJustified(2, QLatin1Char('0'));
}

} // namespace OvixPlayWindow
