/*
 * Draws a tip as a bubble with an arrow at the middle of its lower edge. setTipInfo fits the
 * window to the text and cuts its mask, and paintEvent draws the outline within that shape. A
 * click on the button is only passed on as signalKnow.
 */
#include "BubbleTip.h"

#include "CommandButton.h"
#include "Label.h"

#include <OvixGUIToolkit/style/ColorManager.h>

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace OvixGUIToolkit {
namespace {

constexpr int kWidth = 240;
constexpr int kPadding = 12;
constexpr int kArrow = 8;
constexpr int kRadius = 4;

} // namespace

CBubbleTip::CBubbleTip(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), m_text(new CLabel(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_text->setWordWrap(true);
    auto* know = new CCommandButton(this);
    know->setText(tr("GotIt"));
    connect(know, &QPushButton::clicked, this, &CBubbleTip::signalKnow);

    auto* column = new QVBoxLayout(this);
    // The bottom margin is 12 + 8 = 20, which keeps the button out of the arrow's strip.
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding + kArrow);
    column->addWidget(m_text);
    column->addWidget(know, 0, Qt::AlignRight);
}

void CBubbleTip::setTipInfo(const QString& text)
{
    // Text and style must both be in place before the height is asked for, as it depends on the
    // wrapped lines and their font.
    m_text->setText(text);
    ensurePolished();
    setFixedSize(kWidth, heightForWidth(kWidth));
    // Without a compositing window manager, what is left transparent would show black.
    const int bodyHeight = height() - kArrow;
    // For a height of 100 the body ends at 92, and the arrow runs from (112, 92) by (120, 100) to
    // (128, 92).
    const QPolygon arrow(
        {{kWidth / 2 - kArrow, bodyHeight}, {kWidth / 2, height()}, {kWidth / 2 + kArrow, bodyHeight}});
    setMask(QRegion(0, 0, kWidth, bodyHeight) + QRegion(arrow));
}

void CBubbleTip::paintEvent(QPaintEvent*)
{
    // Half a pixel inwards, so that the outline's pen is not cut off at the window's edge.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -kArrow - 0.5);
    // The arrow starts one pixel inside the body, so that united merges the two and no line is
    // drawn between them.
    const QPointF base(body.center().x(), body.bottom() - 1);
    QPainterPath bubble;
    bubble.addRoundedRect(body, kRadius, kRadius);
    QPainterPath arrow;
    arrow.addPolygon(QPolygonF({base - QPointF(kArrow, 0), base + QPointF(0, kArrow), base + QPointF(kArrow, 0)}));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(SkinColor::kAccent);
    painter.setBrush(SkinColor::kPopup);
    painter.drawPath(bubble.united(arrow));
}

} // namespace OvixGUIToolkit
