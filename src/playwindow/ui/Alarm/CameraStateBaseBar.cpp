#include "CameraStateBaseBar.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kIconSize = 24;
constexpr int kSmallIconSize = 15;
constexpr int kPillPadding = 5;
constexpr int kTextGap = 2;
constexpr QSizeF kPillRadii{13, 100};
constexpr QColor kBackground{0, 0, 0, 153};
constexpr QColor kTextColour{245, 37, 44};

} // namespace

CCameraStateBaseBar::CCameraStateBaseBar(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    hide();
}

void CCameraStateBaseBar::SetStateIcon(const QPixmap& icon, const QString& text)
{
    m_icon = icon;
    m_text = text;
    if (!text.isEmpty())
        setToolTip(text);
    refit();
}

void CCameraStateBaseBar::SetDisplayMode(DisplayMode mode)
{
    if (std::exchange(m_mode, mode) != mode)
        refit();
}

void CCameraStateBaseBar::SetShown(bool shown)
{
    m_bShown = shown;
    setVisible(shown);
}

int CCameraStateBaseBar::GetContentWidth() const
{
    return m_bShown ? iconWidth() + paddedTextWidth() : 0;
}

QSize CCameraStateBaseBar::sizeHint() const
{
    if (!showsText())
        return {iconWidth(), iconSize()};
    return {iconWidth() + paddedTextWidth(), std::max(iconSize(), fontMetrics().height())};
}

QPainterPath CCameraStateBaseBar::GetOutline() const
{
    QPainterPath outline;
    if (showsText())
        outline.addRoundedRect(rect(), kPillRadii.width(), kPillRadii.height(), Qt::AbsoluteSize);
    else
        outline.addEllipse(rect());
    return outline;
}

void CCameraStateBaseBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setBrush(kBackground);
    painter.setPen(kBackground);
    painter.drawPath(GetOutline());

    const QRect iconRect(showsText() ? kPillPadding : 0, (height() - iconSize()) / 2, iconSize(), iconSize());
    if (showsText()) {
        const int textLeft = m_icon.isNull() ? kPillPadding : iconRect.right() + kTextGap;
        painter.setPen(kTextColour);
        painter.drawText(rect().adjusted(textLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    }

    if (!m_icon.isNull())
        painter.drawPixmap(iconRect, m_icon.scaled(iconRect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

int CCameraStateBaseBar::iconSize() const
{
    return m_mode == DisplayMode::SmallIconOnly ? kSmallIconSize : kIconSize;
}

int CCameraStateBaseBar::paddedTextWidth() const
{
    if (m_text.isEmpty())
        return 0;
    return fontMetrics().horizontalAdvance(m_text) + 2 * kPillPadding + (m_icon.isNull() ? 0 : kTextGap);
}

void CCameraStateBaseBar::refit()
{
    ensurePolished(); // The skin chooses the font.
    setFixedSize(sizeHint());
    update();
}
