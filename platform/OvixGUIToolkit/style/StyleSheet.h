// Fits the skin's style sheets to the client's language, and dresses windows that have no page.
#pragma once

#include <QString>

class QToolButton;
class QWidget;

namespace OvixGUIToolkit {

struct FontInfo {
    QString family;
};

struct QssHandleParams {
    int language = 0;
};

bool IsRightToLeft(int language);
FontInfo getFontInfoByLanguage(int language);

/// Puts the language's font family in place of "@fontFamily".
QString handleQssByInputParams(QString styleSheet, const QssHandleParams& params);

/// Gives a window the skin unless it inherits it from a parent.
void ApplySkin(QWidget* window);

/// Makes the button a close button of the skin, with the cross that all of them share. Qt draws an icon that a style
/// sheet gives anew for each button and each time it is polished, and keeps every drawing in its pixmap cache: a
/// notice or dialog that comes and goes would add one each time.
void DressCloseButton(QToolButton* button);

} // namespace OvixGUIToolkit
