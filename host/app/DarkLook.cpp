#include "DarkLook.h"

#include <OvixGUIToolkit/style/ColorManager.h>

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>

namespace host {
namespace {

using OvixGUIToolkit::SkinColor::kAccent;
using OvixGUIToolkit::SkinColor::kBright;
using OvixGUIToolkit::SkinColor::kCell;
using OvixGUIToolkit::SkinColor::kDisabled;
using OvixGUIToolkit::SkinColor::kPopup;
using OvixGUIToolkit::SkinColor::kPopupBorder;
using OvixGUIToolkit::SkinColor::kSelection;
using OvixGUIToolkit::SkinColor::kSunken;
using OvixGUIToolkit::SkinColor::kText;

constexpr std::pair<QPalette::ColorRole, QColor> kColours[] = {
    {QPalette::Base, kSunken},         {QPalette::AlternateBase, kPopup},      {QPalette::ToolTipBase, kCell},
    {QPalette::ToolTipText, kText},    {QPalette::PlaceholderText, kDisabled}, {QPalette::Link, kAccent},
    {QPalette::Highlight, kSelection}, {QPalette::HighlightedText, kBright},
};

constexpr qreal kDisabledIconOpacity = 0.4;
constexpr char kCloseIcon[] = ":/OvixGUIToolkit/Skin/Close.svg";

// Qt's stock button icons are drawn for a light background, and its greyed icons look enabled on a dark one.
class CPlainButtonStyle : public QProxyStyle {
public:
    CPlainButtonStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_TitleBarCloseButton || icon == SP_DockWidgetCloseButton)
            return m_closeIcon;
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override
    {
        if (mode != QIcon::Disabled)
            return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
        QPixmap faded(pixmap.size());
        faded.setDevicePixelRatio(pixmap.devicePixelRatio());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(kDisabledIconOpacity);
        painter.drawPixmap(0, 0, pixmap);
        return faded;
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, result);
    }

private:
    // One icon, so that its pictures are drawn once and not again for every button that asks.
    const QIcon m_closeIcon{kCloseIcon};
};

} // namespace

void applyDarkLook()
{
    QPalette palette{kCell, kPopup};
    for (const auto& [role, colour] : kColours)
        palette.setColor(role, colour);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, kText);
        palette.setColor(QPalette::Disabled, role, kDisabled);
    }

    QApplication::setStyle(new CPlainButtonStyle);
    QApplication::setPalette(palette);
    QApplication::setWindowIcon(QIcon(":/Host/WatchDeck.svg"));
}

void dressMenu(QMenu& menu)
{
    // The style's own frame is lost against the page's dark panel. A rule for the frame also takes the drawing of an
    // entry that can be switched on and off, which without a rule of its own becomes a filled square while it is off.
    menu.setStyleSheet(
        QStringLiteral("QMenu { border: 1px solid %1; padding: 4px 0; }"
                       "QMenu::item { padding: 5px 28px 5px 30px; }"
                       "QMenu::item:selected { background: %2; }"
                       "QMenu::item:disabled { color: %3; background: transparent; }"
                       "QMenu::separator { height: 1px; background: %1; margin: 4px 8px; }"
                       "QMenu::indicator:non-exclusive { width: 12px; height: 12px; left: 9px; background: %4;"
                       " border: 1px solid %3; border-radius: 3px; }"
                       "QMenu::indicator:non-exclusive:checked { background: %5; border-color: %5;"
                       " image: url(:/OvixGUIToolkit/Skin/Check.svg); }")
            .arg(kPopupBorder.name(), kSelection.name(), kDisabled.name(), kSunken.name(), kAccent.name()));
}

} // namespace host
