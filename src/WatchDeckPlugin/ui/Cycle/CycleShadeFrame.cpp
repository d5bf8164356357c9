/*
 * Paints the shade over the page and, in the same paint, sizes and places the bubble for the guide
 * page that the bubble reports. Since the bubble is placed while painting, it follows the frame's
 * size at each repaint. Hole gives the rectangle left unpainted, and the bubble's cancel signal
 * ends the guide through onHide.
 */
#include "CycleShadeFrame.h"

#include <OvixGUIToolkit/style/ColorManager.h>
#include <WatchDeckPlugin/ui/CycleEditor/BubbleTip.h>

#include <QPainter>

namespace WatchDeckPlugin {
namespace {

// The cycle panel's strip on the right and the control bar's strip at the bottom.
constexpr int kSideStrip = 288;
constexpr int kBottomStrip = 40;
// Where the bubble stands: beside the panel, in the middle, or above the bottom strip.
constexpr int kBesidePanel = 304;
constexpr int kTopBesidePanel = 139;
constexpr int kTopInTheMiddle = 149;
// Measured from the frame's bottom edge, not from the top of the strip.
constexpr int kAboveBottomStrip = 62;

struct GuidePage {
    QSize bubble;
    int placement;
};

// Indexed by guide page; the positions in paintEvent must have an entry for each row here.
constexpr GuidePage kPages[] = {
    {{289, 152}, CBubbleTip::ArrowSide},
    {{360, 396}, CBubbleTip::ArrowOtherSide},
    {{360, 456}, CBubbleTip::ArrowOtherSide},
    {{360, 132}, CBubbleTip::ArrowDown},
};

} // namespace

CCycleShadeFrame::CCycleShadeFrame(QWidget* parent) : CShadeFrame(parent), m_pBubbleTip(new CBubbleTip(this))
{
    connect(m_pBubbleTip, &CBubbleTip::signalCancel, this, &CCycleShadeFrame::onHide);
    // A child widget would otherwise appear together with the frame, before paintEvent has placed
    // it.
    m_pBubbleTip->hide();
}

CCycleShadeFrame::~CCycleShadeFrame() = default;

void CCycleShadeFrame::onHide()
{
    hideShade();
    hide();
}

QRect CCycleShadeFrame::Hole() const
{
    const int w = width();
    const int h = height();
    switch (m_pBubbleTip->GetCurrentStep()) {
    case 0:
    case 1:
        return {w - kSideStrip, 0, kSideStrip, h - kBottomStrip};
    case 3:
        // The side width is taken off at both ends: at 1920 by 1080 the hole starts at x 289, y
        // 1040 and measures 1344 by 40.
        return {kSideStrip + 1, h - kBottomStrip, w - 2 * kSideStrip, kBottomStrip};
    default:
        return {};
    }
}

void CCycleShadeFrame::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    const int page = m_pBubbleTip->GetCurrentStep();
    if (page >= 0 && page < static_cast<int>(std::size(kPages))) {
        const GuidePage& guide = kPages[page];
        // At 1920 by 1080 the first bubble gets x 1920 - 304 - 289 = 1327, so it ends 16 pixels
        // left of the panel's strip. In the other rows w / 2 is the bubble's left edge, not its
        // centre.
        const QPoint positions[] = {
            {w - kBesidePanel - guide.bubble.width(), kTopBesidePanel},
            {w / 2, kTopInTheMiddle},
            {w / 2, kTopInTheMiddle},
            {w / 2, h - kAboveBottomStrip - guide.bubble.height()},
        };
        m_pBubbleTip->setFixedSize(guide.bubble);
        m_pBubbleTip->move(positions[page]);
        m_pBubbleTip->SetCurrentStep(guide.placement);
        m_pBubbleTip->show();
        m_pBubbleTip->raise();
    }
    QPainter painter(this);
    // An empty hole takes nothing away, so the whole frame is darkened then.
    painter.setClipRegion(QRegion(rect()).subtracted(QRegion(Hole())));
    painter.fillRect(rect(), OvixGUIToolkit::SkinColor::kGuideShade);
}

} // namespace WatchDeckPlugin
