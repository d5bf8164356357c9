/*
 * Turns a window division into a QIcon that is painted on demand. GetSplitTypeIcon picks the
 * picture for a number, and GetDivisionIcon wraps a division in an engine that keeps its own copy,
 * so the icon does not depend on the caller's object. Both ways of drawing end in paint, which
 * fills one rectangle for each window.
 */
#include "DivisionIcon.h"

#include "Divisions.h"

#include <OvixGUIToolkit/core/SharedIcon.h>
#include <OvixGUIToolkit/style/ColorManager.h>

#include <QIconEngine>
#include <QPainter>

namespace OvixGUIToolkit {
namespace {

class DivisionIconEngine : public QIconEngine {
public:
    explicit DivisionIconEngine(CLayoutElementConfig config) : m_config(std::move(config)) {}

    QIconEngine* clone() const override { return new DivisionIconEngine(m_config); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        // A new pixmap has undefined contents, and paint leaves the gaps and margins untouched.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QRect area = areaIn(rect);
        // A picture 48 pixels wide gets gaps of 2; below 24 the division gives 0, and the minimum
        // of 1 keeps the windows apart.
        const int gap = qMax(1, rect.width() / kPixelsPerGapPixel);
        for (const struLayoutElementData& item : qAsConst(m_config.items))
            painter->fillRect(m_config.Place(item.cells(), area, gap), colour(mode, state));
    }

private:
    static constexpr int kPixelsPerGapPixel = 24;

    // A grid with more columns than rows is drawn wide, as the screen that it is meant for.
    QRect areaIn(const QRect& rect) const
    {
        // A 3 by 4 grid in a 32 pixel square loses 4 pixels above and below, and is drawn 32 by
        // 24.
        const int margin = m_config.columnCount > m_config.rowCount ? rect.height() / 8 : 0;
        return rect.adjusted(0, margin, 0, -margin);
    }

    static QColor colour(QIcon::Mode mode, QIcon::State state)
    {
        if (mode == QIcon::Disabled)
            return SkinColor::kDisabled;
        return state == QIcon::On ? SkinColor::kAccent : SkinColor::kIcon;
    }

    CLayoutElementConfig m_config;
};

} // namespace

QIcon GetDivisionIcon(const CLayoutElementConfig& config)
{
    return QIcon(new DivisionIconEngine(config));
}

QIcon GetSplitTypeIcon(SplitTypeData::SplitType type)
{
    if (IsConfigurableCustomSplitType(type))
        return SharedIcon(":/OvixGUIToolkit/CutWnd/Images/CutWnd/UserDefined.svg");
    const auto builtIn = BuiltInDivisions().find(type);
    return builtIn == BuiltInDivisions().end() ? QIcon() : GetDivisionIcon(builtIn->second);
}

} // namespace OvixGUIToolkit
