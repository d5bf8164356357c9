// Fits the skin's style sheets to the client's language, and dresses windows that have no page.
#pragma once

#include <QString>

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

} // namespace OvixGUIToolkit
