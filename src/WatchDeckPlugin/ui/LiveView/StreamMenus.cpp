/*
 * Fills the stream submenus for a single camera and for a group, where each entry pairs a caption
 * with a function that stores the choice. Both menus build their entries in the constructor
 * through addChoice, which runs that function on a click and emits SignalStreamChanged if it
 * returns true. Ticks and disabled states are therefore those of the moment of construction. The
 * camera menu goes by the CameraMenuOffer it is given, the group menu by the mode and the common
 * state that its settings report.
 */
#include "StreamMenus.h"

#include "CameraMenuOffer.h"
#include "StreamTypeConfigDlg.h"
#include <OvixGUIToolkit/core/SharedIcon.h>
#include <OvixGUIToolkit/menus/Action.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/logical/LiveView/StreamTypes.h>

using namespace ovixzentor;
using namespace OvixPlayWindow;

namespace WatchDeckPlugin {
namespace {

// One quality level in a camera's menu. `available` points to the channel flag that decides
// whether the entry is listed. showsCheckMark is false for UltraHD, since it stores the same level
// as HighDefinition and one setting would otherwise tick two entries.
struct CameraLevelRow {
    const char* caption;
    int level;
    bool CameraChannelData::*available;
    bool showsCheckMark;
};

// The host knows no level above high definition, so the two upper entries select the same.
constexpr CameraLevelRow kCameraLevels[] = {
    {QT_TR_NOOP("UltraHD"), Stream::HighDefinition, &CameraChannelData::hasUltraHD, false},
    {QT_TR_NOOP("HighDefinition"), Stream::HighDefinition, &CameraChannelData::hasHighDefinition, true},
    {QT_TR_NOOP("Balanced"), Stream::Balanced, &CameraChannelData::hasBalanced, true},
    {QT_TR_NOOP("Fluent"), Stream::Fluent, &CameraChannelData::hasFluent, true},
};

constexpr std::pair<const char*, int> kGroupLevels[] = {
    {QT_TR_NOOP("AllHighDefinition"), Stream::HighDefinition},
    {QT_TR_NOOP("AllBalanced"), Stream::Balanced},
    {QT_TR_NOOP("AllFluent"), Stream::Fluent},
};

// In the order of kStreamTypes.
constexpr const char* kGroupStreamCaptions[] = {
    QT_TR_NOOP("SetMainStreamToAll"),  QT_TR_NOOP("SetSub-streamToAll"), QT_TR_NOOP("AllTheThirdStream"),
    QT_TR_NOOP("AllVirtualStreams"),   QT_TR_NOOP("AllTheFifthStream"),  QT_TR_NOOP("AllTheSixthStream"),
    QT_TR_NOOP("AllTheSeventhStream"), QT_TR_NOOP("AllTheEighthStream"), QT_TR_NOOP("AllTheNinthStream"),
    QT_TR_NOOP("AllTheTenthStream"),
};
// The captions are read by the row number of kStreamTypes, so a type added there without a caption
// stops the build.
static_assert(std::size(kGroupStreamCaptions) == kStreamTypeCount);

// Maps a level to one that the group menu lists: high definition and balanced stay, anything else
// ticks the AllFluent entry.
int listedLevel(int level)
{
    return level == Stream::HighDefinition || level == Stream::Balanced ? level : Stream::Fluent;
}

} // namespace

CStreamMenu::CStreamMenu(QWidget* parent) : CMenu(tr("Stream"), parent)
{
    setIcon(OvixGUIToolkit::SharedIcon(":/OvixZentor/MainView/Images/MainView/Stream.svg"));
}

// The menu owns the entry. QAction emits `triggered` for a click and not for setChecked, so
// building a menu stores nothing.
QAction* CStreamMenu::addChoice(const QString& caption, bool checked, std::function<bool()> choose)
{
    const QIcon mark(":/OvixGUIToolkit/Menu/Images/Menu/checked.svg");
    auto* entry = new OvixGUIToolkit::CActionwithRightIcon(mark, caption, this);
    entry->setCheckable(true);
    entry->setChecked(checked);
    connect(entry, &QAction::triggered, this, [this, choose = std::move(choose)] {
        if (choose())
            emit SignalStreamChanged();
    });
    addAction(entry);
    return entry;
}

CCameraStreamMenu::CCameraStreamMenu(ICamera& camera, const CameraMenuOffer& offer, QWidget* parent)
    : CStreamMenu(parent)
{
    // A local of the constructor, so the entries take copies of it; a reference would dangle by
    // the time of a click.
    const CCameraStreamSettings settings(camera);
    const StreamParam stream = camera.getStreamParam();
    const CameraChannelData channel = camera.getCameraChannelData();

    // Runs over menu indices, which count from 1 and select the display bit and the name. The
    // camera stores a stream type in another numbering, hence the conversion both for the tick and
    // for the choice.
    for (int index = 1; index <= kStreamTypeCount; ++index) {
        if (!(offer.streamTypes & DisplayBit(index)))
            continue;
        const bool checked = !stream.autoChange && index == StreamTypeToMenuIndex(stream.streamType);
        const auto choose = [settings, index] { return settings.ChooseStreamType(MenuIndexToStreamType(index)); };
        addChoice(CStreamTypeConfigDlg::GetStreamTypeName(index), checked, choose)->setDisabled(offer.streamLocked);
    }

    addChoice(tr(kAutoChangeName), stream.autoChange, [settings] { return settings.ChooseAutoChange(); });

    for (const CameraLevelRow& row : kCameraLevels) {
        if (!offer.videoLevels || !(channel.*row.available))
            continue;
        const bool checked = !stream.autoChange && row.showsCheckMark && row.level == stream.videoLevel;
        const auto choose = [settings, level = row.level] { return settings.ChooseVideoLevel(level); };
        addChoice(tr(row.caption), checked, choose)->setDisabled(offer.streamLocked);
    }
}

CGroupStreamMenu::CGroupStreamMenu(CGroupStreamSettings settings, QWidget* parent)
    : CStreamMenu(parent), m_settings(std::move(settings))
{
    const CGroupStreamSettings::Mode mode = m_settings.GetGroupStreamMode();
    if (mode == CGroupStreamSettings::Mode::StreamTypes)
        addStreamTypes();
    else if (mode == CGroupStreamSettings::Mode::VideoLevels)
        addVideoLevels();
}

void CGroupStreamMenu::addStreamTypes()
{
    // Without a state no entry is ticked. A type is ticked when all cameras share it.
    const auto state = m_settings.GetGroupStreamTypeState();
    for (int row = 0; row < kStreamTypeCount; ++row) {
        const int type = kStreamTypes[row].type;
        const bool checked = state && state->allSame && state->value == type;
        const auto choose = [this, type] { return m_settings.ChooseStreamType(type); };
        addChoice(tr(kGroupStreamCaptions[row]), checked, choose)->setDisabled(IsStreamChoiceLocked());
    }
    addAutoChange(state && state->allAuto);
}

void CGroupStreamMenu::addVideoLevels()
{
    const auto state = m_settings.GetGroupVideoLevelState();
    addAutoChange(state && state->allAuto);
    for (const auto& [caption, level] : kGroupLevels) {
        const bool checked = state && !state->allAuto && listedLevel(state->value) == level;
        // C++17 does not let a lambda capture a structured binding by name, so the level is copied
        // under a new one. The settings are reached through `this`, as they live as long as the
        // menu.
        const auto choose = [this, chosen = level] { return m_settings.ChooseVideoLevel(chosen); };
        addChoice(tr(caption), checked, choose)->setDisabled(IsStreamChoiceLocked());
    }
}

void CGroupStreamMenu::addAutoChange(bool checked)
{
    addChoice(tr(kAutoChangeName), checked, [this] { return m_settings.ChooseAutoChange(); });
}

} // namespace WatchDeckPlugin
