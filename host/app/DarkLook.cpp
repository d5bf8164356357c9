#include "DarkLook.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>

namespace host {
namespace {

constexpr QRgb kPanel = 0x2b2e35;
constexpr QRgb kButton = 0x383c45;
constexpr QRgb kField = 0x1e2025;
constexpr QRgb kText = 0xc8ccd4;
constexpr QRgb kDimText = 0x6b707a;
constexpr QRgb kSelection = 0x2f6fc4;
constexpr QRgb kAccent = 0x4c9aff;
constexpr QRgb kWhite = 0xffffff;
constexpr qreal kDisabledIconOpacity = 0.4;
constexpr char kCloseIcon[] = ":/OvixGUIToolkit/Skin/Close.svg";

constexpr std::pair<QPalette::ColorRole, QRgb> kColours[] = {
    {QPalette::Base, kField},          {QPalette::AlternateBase, kPanel},     {QPalette::ToolTipBase, kButton},
    {QPalette::ToolTipText, kText},    {QPalette::PlaceholderText, kDimText}, {QPalette::Link, kAccent},
    {QPalette::Highlight, kSelection}, {QPalette::HighlightedText, kWhite},
};

// Qt's stock button icons are drawn for a light background, and its greyed icons look enabled on a dark one.
class CPlainButtonStyle : public QProxyStyle {
public:
    CPlainButtonStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_TitleBarCloseButton || icon == SP_DockWidgetCloseButton)
            return QIcon(kCloseIcon);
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
};

} // namespace

void applyDarkLook()
{
    QPalette palette{QColor(kButton), QColor(kPanel)};
    for (const auto& [role, colour] : kColours)
        palette.setColor(role, colour);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, kText);
        palette.setColor(QPalette::Disabled, role, kDimText);
    }

    QApplication::setStyle(new CPlainButtonStyle);
    QApplication::setPalette(palette);
    QApplication::setWindowIcon(QIcon(":/Host/WatchDeck.svg"));
}

} // namespace host
