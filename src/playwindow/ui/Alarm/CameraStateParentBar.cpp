/*
 * Keeps one bar for each kind of state, made on first use and from then on just switched on or
 * off, and cuts the strip's window to the outlines of the bars that are on. The owner sets the
 * states first and then calls AdaptToSize(), which picks one display mode for the whole row, fixes
 * the window's size and renews the mask. Until that call, size and mask still belong to the
 * earlier set of states.
 */
#include "CameraStateParentBar.h"

#include "CameraStateBars.h"

#include <QBitmap>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {

using DisplayMode = CCameraStateBaseBar::DisplayMode;

constexpr int kSpacing = 3;
constexpr int kMinHeightForLargeIcons = 100;

// Height is tested first, so a window of 400 x 90 gets small icons however much room there is
// across. At 200 x 150, a content width of 230 drops the texts, while one of exactly 200 keeps
// them.
DisplayMode modeFor(int contentWidth, QSize windowSize)
{
    if (windowSize.height() < kMinHeightForLargeIcons)
        return DisplayMode::SmallIconOnly;
    return contentWidth > windowSize.width() ? DisplayMode::IconOnly : DisplayMode::Full;
}

CCameraStateBaseBar* createBar(CCameraStateParentBar::StateKind kind, QWidget* strip)
{
    switch (kind) {
    case CCameraStateParentBar::DeviceRecording:
        return new CCameraRecordStateBar(strip);
    case CCameraStateParentBar::Alarm:
        return new CCameraAlarmStateBar(strip);
    case CCameraStateParentBar::AudioAlarm:
        return new CCameraAudioAlarmStateBar(strip);
    case CCameraStateParentBar::LightAlarm:
        return new CCameraLightAlarmStateBar(strip);
    }
    Q_UNREACHABLE();
}

} // namespace

CCameraStateParentBar::CCameraStateParentBar(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(kSpacing);
    row->setSizeConstraint(QLayout::SetMinimumSize);
}

void CCameraStateParentBar::SetStateVisible(StateKind kind, bool on)
{
    // Switching off a state that was never on makes no bar for it.
    if (on || m_bars.count(kind))
        ensureBar(kind).SetShown(on);
}

void CCameraStateParentBar::SetAlarmState(ovixzentor::Alarm::AlarmType alarmType, const QString& name)
{
    // The cast holds because createBar() makes a CCameraAlarmStateBar for this kind.
    static_cast<CCameraAlarmStateBar&>(ensureBar(Alarm)).SetAlarm(alarmType, name);
}

void CCameraStateParentBar::HideAllStates()
{
    for (const auto& [kind, bar] : m_bars)
        bar->SetShown(false);
}

bool CCameraStateParentBar::HasVisibleState() const
{
    return std::any_of(m_bars.begin(), m_bars.end(), [](const auto& entry) { return entry.second->IsShown(); });
}

void CCameraStateParentBar::AdaptToSize(QSize windowSize)
{
    // Measured with the texts whatever the present mode, so the choice does not depend on the one
    // made last time.
    int contentWidth = 0;
    for (const auto& [kind, bar] : m_bars) {
        if (const int width = bar->GetContentWidth())
            contentWidth += width + kSpacing;
    }
    for (const auto& [kind, bar] : m_bars)
        bar->SetDisplayMode(modeFor(contentWidth, windowSize));
    // sizeHint() adds up the bars' current widths, so the modes have to be set before it, and the
    // mask needs the final size.
    setFixedSize(sizeHint());
    maskToBars();
}

// Without a compositing window manager, what is left transparent would show black.
void CCameraStateParentBar::maskToBars()
{
    // The layout would otherwise place the bars later, and the outlines below would be moved to
    // outdated positions.
    layout()->activate();
    QBitmap shape(size());
    shape.clear();
    QPainter painter(&shape);
    for (const auto& [kind, bar] : m_bars) {
        if (bar->IsShown())
            painter.fillPath(bar->GetOutline().translated(bar->pos()), Qt::color1);
    }
    painter.end();
    setMask(shape);
}

QSize CCameraStateParentBar::sizeHint() const
{
    // Starts one spacing below zero to make up for the one added with the first bar: widths of 24
    // and 60 give -3 + 27 + 63 = 87. With no bar on, the -3 is raised to 1 below.
    QSize hint(-kSpacing, 0);
    for (const auto& [kind, bar] : m_bars) {
        if (bar->IsShown())
            hint = {hint.width() + kSpacing + bar->width(), std::max(hint.height(), bar->height())};
    }
    return hint.expandedTo({1, 1});
}

CCameraStateBaseBar& CCameraStateParentBar::ensureBar(StateKind kind)
{
    // A reference into the map: a new kind gets a null entry here, which the assignment below
    // fills. On screen the bars stand in the order of their first use, not in that of the map.
    CCameraStateBaseBar*& bar = m_bars[kind];
    if (!bar) {
        bar = createBar(kind, this);
        layout()->addWidget(bar);
    }
    return *bar;
}
