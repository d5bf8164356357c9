#include "FishEyeModeFrame.h"

#include "DewarpPane.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace dewarppane {
namespace {

struct ModeRow {
    int type;
    const char* name;
    int count; // fills %1 where the name has it
};

constexpr ModeRow kModes[] = {
    {0, QT_TRANSLATE_NOOP("dewarppane::FishEyeModeFrame", "FisheyeView"), 0},
    {1, QT_TRANSLATE_NOOP("dewarppane::FishEyeModeFrame", "360Panorama"), 0},
    {2, QT_TRANSLATE_NOOP("dewarppane::FishEyeModeFrame", "180Panorama"), 0},
    {3, QT_TRANSLATE_NOOP("dewarppane::FishEyeModeFrame", "Fisheye+Panorama"), 0},
    {7, "2PTZ", 0},
    {8, QT_TRANSLATE_NOOP("dewarppane::FishEyeModeFrame", "4PTZ"), 0},
    {9, QT_TRANSLATE_NOOP("dewarppane::FishEyeModeFrame", "Fisheye+3PTZ"), 0},
    {10, QT_TRANSLATE_NOOP("dewarppane::FishEyeModeFrame", "Fisheye+8PTZ"), 0},
    {11, QT_TRANSLATE_NOOP("dewarppane::FishEyeModeFrame", "360Panorama+%1PTZ"), 1},
    {12, QT_TRANSLATE_NOOP("dewarppane::FishEyeModeFrame", "360Panorama+%1PTZ"), 3},
    {13, QT_TRANSLATE_NOOP("dewarppane::FishEyeModeFrame", "360Panorama+%1PTZ"), 6},
    {14, QT_TRANSLATE_NOOP("dewarppane::FishEyeModeFrame", "360Panorama+%1PTZ"), 8},
    {15, QT_TRANSLATE_NOOP("dewarppane::FishEyeModeFrame", "1Panorama+3PTZ"), 0},
    {16, QT_TRANSLATE_NOOP("dewarppane::FishEyeModeFrame", "Panorama+8PTZ"), 0},
};

struct MountRow {
    MountType::Type type;
    const char* name;
};

constexpr MountRow kMounts[] = {
    {MountType::Ceiling, QT_TRANSLATE_NOOP("dewarppane::FishEyeModeFrame", "CeilingMount")},
    {MountType::Wall, QT_TRANSLATE_NOOP("dewarppane::FishEyeModeFrame", "WallMount")},
    {MountType::Desktop, QT_TRANSLATE_NOOP("dewarppane::FishEyeModeFrame", "DesktopMount")},
};

constexpr int kModeColumns = 2;
// The grid's columns: a mode takes half of them, a mount a third.
constexpr int kGridColumns = 6;
constexpr int kModeSpan = kGridColumns / kModeColumns;
constexpr int kMountSpan = kGridColumns / int(std::size(kMounts));

} // namespace

QString FishEyeModeFrame::modeName(int expandType)
{
    for (const ModeRow& row : kModes) {
        if (row.type != expandType)
            continue;
        if (row.type == 7)
            return row.name; // a name that is the same in every language
        const QString name = tr(row.name);
        return row.count ? name.arg(row.count) : name;
    }
    return {};
}

FishEyeModeFrame::FishEyeModeFrame(const QString& /*layoutFile*/, DewarpPane* pane, const QList<QWidget*>& /*views*/,
                                   QWidget* parent)
    : QFrame(parent), m_pane(pane), m_modes(new QButtonGroup(this)), m_mounts(new QButtonGroup(this))
{
    setObjectName("FishEyeModeFrame");
    // It reaches out of the play window, which is smaller than the list of modes.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // The window gives the frame a fixed height: the heading keeps its own, and the lines of buttons share the rest.
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("ExpandingMode"), this);
    heading->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(heading);
    // One grid for modes and mounts, so that every line gets the same height.
    auto* buttons = new QGridLayout;
    const auto addButton = [this, buttons](const QString& text, int line, int column, int span) {
        auto* button = new QPushButton(text, this);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        button->setCheckable(true);
        buttons->addWidget(button, line, column, 1, span);
        return button;
    };
    int position = 0;
    for (const ModeRow& row : kModes) {
        QPushButton* button =
            addButton(modeName(row.type), position / kModeColumns, position % kModeColumns * kModeSpan, kModeSpan);
        button->setChecked(row.type == pane->expandType());
        m_modes->addButton(button, row.type);
        ++position;
    }
    const int mountLine = (position + kModeColumns - 1) / kModeColumns;
    for (int column = 0; column < int(std::size(kMounts)); ++column) {
        const MountRow& row = kMounts[column];
        QPushButton* button = addButton(tr(row.name), mountLine, column * kMountSpan, kMountSpan);
        button->setChecked(row.type == pane->mountType());
        m_mounts->addButton(button, row.type);
    }
    layout->addLayout(buttons);

    connect(m_modes, &QButtonGroup::idClicked, this, &FishEyeModeFrame::chooseMode);
    connect(m_mounts, &QButtonGroup::idClicked, this,
            [this](int mount) { emit signalMountChanged(static_cast<MountType::Type>(mount)); });
}

void FishEyeModeFrame::chooseMode(int expandType)
{
    m_pane->setExpandType(expandType);
    emit signalExpandModeTriggered();
}

FisheyeStateInfo FishEyeModeFrame::getFisheyeState() const
{
    FisheyeStateInfo state;
    state.mountType = m_pane->mountType();
    state.expandType = m_pane->expandType();
    state.subWindows = m_pane->viewStates();
    return state;
}

void FishEyeModeFrame::setFisheyeState(const FisheyeStateInfo& state)
{
    if (state.subWindows.empty())
        return; // nothing was saved for this window and camera
    m_pane->onMountTypeChanged(static_cast<MountType::Type>(state.mountType));
    m_pane->setExpandType(state.expandType);
    m_pane->setViewStates(state.subWindows);
    if (QAbstractButton* mode = m_modes->button(m_pane->expandType()))
        mode->setChecked(true);
    if (QAbstractButton* mount = m_mounts->button(state.mountType))
        mount->setChecked(true);
}

// While one view fills the pane the modes wait, since choosing one would lay out all views again.
void FishEyeModeFrame::onNormal()
{
    for (QAbstractButton* button : m_modes->buttons())
        button->setEnabled(true);
}

void FishEyeModeFrame::onMaximized(QWidget* /*view*/)
{
    for (QAbstractButton* button : m_modes->buttons())
        button->setEnabled(false);
}

} // namespace dewarppane
