/*
 * Prepares the skin's style sheet for a language by filling in a font family, and sets it on
 * windows that have none from a parent. The close button is dressed separately, through its object
 * name and a shared icon.
 */
#include "StyleSheet.h"

#include <OvixGUIToolkit/core/File.h>
#include <OvixGUIToolkit/core/SharedIcon.h>

#include <QFontDatabase>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace OvixGUIToolkit {
namespace {

constexpr int kRightToLeftLanguages[] = {13, 34};
constexpr QSize kCrossSize(14, 14);

// Climbs from the widget through its parents until a style sheet contains the marker; the null
// parent above the topmost widget ends the recursion with false.
bool hasSkin(const QWidget* widget)
{
    // Only the skin has a rule for the toolkit's dialogs.
    return widget && (widget->styleSheet().contains("OvixGUIToolkit--CBaseDialog") || hasSkin(widget->parentWidget()));
}

} // namespace

bool IsRightToLeft(int language)
{
    return std::count(std::begin(kRightToLeftLanguages), std::end(kRightToLeftLanguages), language) > 0;
}

FontInfo getFontInfoByLanguage(int language)
{
    // The desktop's own font often lacks the right-to-left scripts.
    if (IsRightToLeft(language))
        return {QStringLiteral("DejaVu Sans")};
    return {QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()};
}

QString handleQssByInputParams(QString styleSheet, const QssHandleParams& params)
{
    return styleSheet.replace("@fontFamily", getFontInfoByLanguage(params.language).family);
}

void ApplySkin(QWidget* window)
{
    if (hasSkin(window))
        return;
    const QString skin = CFile::ReadAll(":/OvixZentor/Qss/Qss/WatchDeckPlugin/WatchDeckPlugin.qss");
    // Default parameters mean language 0, which is not a right-to-left one, so the family is that
    // of the desktop's general font.
    window->setStyleSheet(handleQssByInputParams(skin, {}));
}

void DressCloseButton(QToolButton* button)
{
    button->setObjectName(QStringLiteral("m_pCloseBtn"));
    button->setIcon(SharedIcon(QStringLiteral(":/OvixGUIToolkit/Skin/Close.svg")));
    button->setIconSize(kCrossSize);
}

} // namespace OvixGUIToolkit
