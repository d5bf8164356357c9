/*
 * Places a list of widgets in a container according to the division that is shown. Init loads the
 * divisions, sets the container and hands over to ResetWidgets; that and both forms of ReDisplay
 * end in display, which records the division and lets placeWidgets do the moving. A widget's index
 * in m_widgets is its window position in m_shown, and display keeps the windows from outnumbering
 * the widgets. The container's resize events bring placeWidgets back through the event filter.
 */
#include "WidgetLayoutMgr.h"

#include <Bedrock/FileUtil.h>

#include <QEvent>

namespace OvixGUIToolkit {
namespace {

// The selection frame shows in the gaps around a window.
constexpr int kGap = 2;

} // namespace

// Works on a copy of the built-in divisions, so files can replace entries without touching the
// shared table.
CWidgetLayoutMgr::CWidgetLayoutMgr(QObject* parent) : QObject(parent), m_divisions(BuiltInDivisions()) {}

bool CWidgetLayoutMgr::Init(const QStringList& files, QWidget* container, const QList<QWidget*>& widgets,
                            SplitType type)
{
    if (!container)
        return false;
    for (const QString& file : files) {
        Bedrock::FileUtil::RemoveInterruptedWrites(file.toStdString());
        // Later files override earlier ones. A number that is neither custom nor known has 0
        // windows here, while a division from a file has at least one, so it is dropped.
        for (const auto& [fileType, config] : ReadDivisions(file)) {
            // Stored views rely on the window count of a built-in division.
            if (IsCustomSplitType(fileType) || config.GetWndCount() == GetWndCountByType(fileType))
                adopt(fileType, config);
        }
    }

    // Init may be called again with another container, and the old one must then stop triggering
    // placement.
    if (m_container)
        m_container->removeEventFilter(this);
    m_container = container;
    container->installEventFilter(this);
    return ResetWidgets(widgets, type);
}

bool CWidgetLayoutMgr::ResetWidgets(const QList<QWidget*>& widgets, SplitType type)
{
    if (!m_container)
        return false;
    m_widgets.clear();
    for (QWidget* widget : widgets) {
        if (widget && widget->parentWidget() != m_container)
            widget->setParent(m_container);
        // Null entries are kept, so that the widgets after them hold their positions.
        m_widgets.append(widget);
    }

    // The old division speaks of the old list, and positionOf would index the new one with its
    // window count. If ReDisplay then fails, no window counts as shown.
    m_type = SplitTypeData::NoSplit;
    m_shown = {};
    return ReDisplay(type);
}

bool CWidgetLayoutMgr::ReDisplay(SplitType type)
{
    const CLayoutElementConfig* config = GetLayoutElementConfig(type);
    return config && display(type, *config);
}

bool CWidgetLayoutMgr::ReDisplay(const CLayoutElementConfig& config)
{
    // This division comes straight from the caller, whereas those from files were checked while
    // reading.
    return config.IsValid() && display(SplitTypeData::ViewCustom, config);
}

int CWidgetLayoutMgr::GetWndCountByType(SplitType type) const
{
    const CLayoutElementConfig* config = GetLayoutElementConfig(type);
    return config ? config->GetWndCount() : 0;
}

// Counts the cells of the grid, not the windows: a 3 by 3 grid with 6 windows gives 9.
int CWidgetLayoutMgr::GetVirtualWndCountByType(SplitType type) const
{
    const CLayoutElementConfig* config = GetLayoutElementConfig(type);
    return config ? config->rowCount * config->columnCount : 0;
}

QString CWidgetLayoutMgr::GetLayoutNameByType(SplitType type) const
{
    const CLayoutElementConfig* config = GetLayoutElementConfig(type);
    return config ? config->name : QString();
}

const CLayoutElementConfig* CWidgetLayoutMgr::GetLayoutElementConfig(SplitType type) const
{
    const auto found = m_divisions.find(type);
    return found == m_divisions.end() ? nullptr : &found->second;
}

// Looks for the smallest division with at least count windows, and failing that the largest, never
// above maxCount. For count 5 and candidates of 4, 6 and 9 windows, 4 is taken first, 6 replaces
// it, and 9 is refused as larger than needed. For count 20 and a limit of 16, the largest up to 16
// wins. Of two with equal counts the earlier candidate stays.
CWidgetLayoutMgr::SplitType CWidgetLayoutMgr::GetSuitableLayoutType(int count, int maxCount,
                                                                    const QVector<SplitType>& candidates) const
{
    SplitType best = SplitTypeData::NoSplit;
    int bestWindows = 0;
    for (const SplitType candidate : candidates) {
        const int windows = GetWndCountByType(candidate);
        if (windows == 0 || windows > maxCount)
            continue;
        const bool bestIsEnough = bestWindows > 0 && bestWindows >= count;
        if (bestIsEnough ? windows >= count && windows < bestWindows : windows > bestWindows) {
            best = candidate;
            bestWindows = windows;
        }
    }
    return best;
}

QSize CWidgetLayoutMgr::GetWidgetSpan(const QWidget* widget) const
{
    const int position = positionOf(widget);
    return position < 0 ? QSize() : m_shown.items[position].cells().size();
}

QSize CWidgetLayoutMgr::GetWidgetSpan(SplitType type, int position) const
{
    // An unknown type has 0 windows, so this test also guards the pointer that is used below.
    if (position < 0 || position >= GetWndCountByType(type))
        return {};
    return GetLayoutElementConfig(type)->items[position].cells().size();
}

QWidget* CWidgetLayoutMgr::GetWidget(const QWidget* widget, Direction direction) const
{
    const int position = positionOf(widget);
    if (position < 0)
        return nullptr;
    const int step = direction == Left || direction == Up ? -1 : 1;
    // Left and right follow the numbering and wrap around. Adding the count keeps the remainder
    // from being negative: with 4 windows, left of position 0 is (0 - 1 + 4) % 4 = 3.
    if (direction == Left || direction == Right)
        return GetWidget((position + step + m_shown.GetWndCount()) % m_shown.GetWndCount());

    QPoint cell = m_shown.items[position].cells().topLeft();
    // Up and down walk along the column of the window's top left cell, passing its own cells and
    // uncovered ones. In a 3 by 3 grid whose first window covers 2 by 2 cells, going down from it
    // skips row 1 and finds position 3 in row 2. After rowCount steps the walk is back at its
    // start, and the widget itself is the answer.
    for (int walked = 0; walked < m_shown.rowCount; ++walked) {
        cell.setY((cell.y() + step + m_shown.rowCount) % m_shown.rowCount);
        if (const int neighbour = m_shown.PositionAt(cell); neighbour >= 0 && neighbour != position)
            return GetWidget(neighbour);
    }
    return GetWidget(position);
}

// A widget without a window in the current division is ignored, so the present display stays as it
// is.
void CWidgetLayoutMgr::ShowMaximized(QWidget* widget)
{
    if (positionOf(widget) < 0)
        return;
    m_maximized = widget;
    placeWidgets();
}

void CWidgetLayoutMgr::ShowNormal()
{
    m_maximized = nullptr;
    placeWidgets();
}

void CWidgetLayoutMgr::GetCustomLayoutType(QVector<SplitType>& types) const
{
    types.clear();
    for (const auto& division : m_divisions) {
        if (IsConfigurableCustomSplitType(division.first))
            types.append(division.first);
    }
}

void CWidgetLayoutMgr::ReLoadCustomLayout(const QString& file)
{
    // Removes 201 to 205, so divisions that are gone from the file disappear here too. The other
    // custom numbers stay unless the file replaces them. The windows on screen do not change, for
    // m_shown is a copy.
    m_divisions.erase(m_divisions.lower_bound(SplitTypeData::FirstCustom),
                      m_divisions.upper_bound(SplitTypeData::LastCustom));
    for (const auto& [type, config] : ReadDivisions(file)) {
        if (IsCustomSplitType(type))
            adopt(type, config);
    }
}

bool CWidgetLayoutMgr::CustomLayoutConfigSaveAs(SplitType type, SplitType savedAs, const QString& file)
{
    const CLayoutElementConfig* config = GetLayoutElementConfig(type);
    if (!config || !IsCustomSplitType(savedAs))
        return false;
    // Inserting into a map does not move its entries, so config stays valid. The result speaks of
    // the file alone; the copy in memory remains even if storing fails.
    m_divisions[savedAs] = *config;
    return StoreDivision(file, savedAs, *config);
}

bool CWidgetLayoutMgr::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        placeWidgets();
    // The event is passed on, so the container still handles its own resizing.
    return QObject::eventFilter(watched, event);
}

void CWidgetLayoutMgr::adopt(SplitType type, const CLayoutElementConfig& config)
{
    // All pages store their view's division under one number, so the file may hold another page's.
    if (type != SplitTypeData::ViewCustom || m_type != SplitTypeData::ViewCustom)
        m_divisions[type] = config;
}

bool CWidgetLayoutMgr::display(SplitType type, const CLayoutElementConfig& config)
{
    // Refuses before anything is changed, so the former division remains on screen.
    if (config.GetWndCount() > m_widgets.size())
        return false;
    m_type = type;
    m_shown = config;
    m_divisions[type] = m_shown;
    // Also ends a maximized state, as that widget may have no window in the new division.
    ShowNormal();
    return true;
}

// Searches the windows that are shown, so a widget further down the list gives -1, as null does.
int CWidgetLayoutMgr::positionOf(const QWidget* widget) const
{
    for (int position = 0; widget && position < m_shown.GetWndCount(); ++position) {
        if (m_widgets[position] == widget)
            return position;
    }
    return -1;
}

QRect CWidgetLayoutMgr::placeOf(int position) const
{
    // The gap also runs around the outside: a container 100 wide leaves an area of 96 that starts
    // at 2.
    const QRect area = m_container->rect() - (QMargins() + kGap);
    // A null rectangle tells placeWidgets to hide the widget. The minimum of 1 by 1 keeps the
    // maximized one visible even when the container is just 4 pixels wide and high, where the area
    // would be null.
    if (m_maximized)
        return m_widgets[position] == m_maximized ? QRect(area.topLeft(), area.size().expandedTo({1, 1})) : QRect();
    return position < m_shown.GetWndCount() ? m_shown.Place(m_shown.items[position].cells(), area, kGap) : QRect();
}

void CWidgetLayoutMgr::placeWidgets()
{
    for (int position = 0; m_container && position < m_widgets.size(); ++position) {
        QWidget* widget = m_widgets[position];
        if (!widget)
            continue;
        const QRect place = placeOf(position);
        // The geometry is set before the widget is shown, so it does not appear at its old place
        // first. A widget that is hidden keeps its last geometry.
        if (!place.isNull())
            widget->setGeometry(place);
        widget->setVisible(!place.isNull());
    }
}

} // namespace OvixGUIToolkit
