// A short message at a place on the screen, such as the reason why a field's text was refused.
#pragma once

#include <QString>

class QPoint;
class QWidget;

namespace OvixGUIToolkit {

class CToolTip {
public:
    /// The tip goes by itself after a few seconds.
    static void ShowText(const QPoint& globalPosition, const QString& text, QWidget* widget = nullptr);
    static void HideText();
};

} // namespace OvixGUIToolkit
