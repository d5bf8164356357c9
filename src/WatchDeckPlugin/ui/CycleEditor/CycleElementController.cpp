/*
 * Fills one cycle element with camera tiles and picks the division that shows them. Drops, tree
 * clicks and stored views all end in LoadView or addCamera, which first set the division, so that
 * enough tiles exist, and then write camera GUIDs into tiles by window position. Pictures are
 * requested from a shared cache and arrive later through onCapturePicDownloaded, matched to tiles
 * by the GUID noted in m_mapPictureRequest. The split mode decides whether the division follows
 * the cameras or stays until they outgrow it, and the content type tells whether an operator's
 * view is on show. The controller stores nothing itself: it emits signals for saving, renaming and
 * changing the view GUID.
 */
#include "CycleElementController.h"

#include "CycleElement.h"
#include "CyclePictureWid.h"

#include <Bedrock/StringUtil.h>
#include <OvixGUIToolkit/layout/LayoutElementConfig.h>
#include <OvixGUIToolkit/layout/WidgetLayoutMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/ItemRoles.h>
#include <UtilityKit/UserDataPath.h>
#include <WatchDeckPlugin/controller/CycleElement/ChannelCaptureCacheMgr.h>
#include <WatchDeckPlugin/logical/Views/ViewManager.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/logical/DragProperties.h>
#include <viewmodels/MVResourceModel.h>
#include <viewmodels/MainViewGroupModel.h>
#include <viewmodels/Views/ViewLayouts.h>

#include <QDropEvent>
#include <QMimeData>

#include <algorithm>

namespace WatchDeckPlugin {
namespace {

using OvixGUIToolkit::CLayoutElementConfig;
using OvixGUIToolkit::IsCustomSplitType;
using OvixGUIToolkit::SplitTypeData;
using ScreenModelKit::ItemRole::CameraElementIDRole;
using ScreenModelKit::ItemRole::ViewGUIDRole;
using ScreenModelKit::NodeType::CustomViewNode;
using ScreenModelKit::NodeType::ElementNode;
using SplitType = SplitTypeData::SplitType;

constexpr char kGuidePicture[] = ":/OvixZentor/MainView/Images/MainView/GuidePic.png";

// The smallest standard division for a number of cameras, by the largest count that each one takes.
struct CountDivision {
    int upTo;
    SplitType type;
};
// Rows must stay in ascending order of upTo, because GetSplitTypeByCameraCount takes the first one
// that is large enough.
constexpr CountDivision kDivisionsByCount[] = {
    {1, SplitTypeData::Split1},   {4, SplitTypeData::Split4},   {6, SplitTypeData::Split6},
    {8, SplitTypeData::Split8},   {9, SplitTypeData::Split9},   {13, SplitTypeData::Split13},
    {16, SplitTypeData::Split16}, {25, SplitTypeData::Split25}, {32, SplitTypeData::Split32},
    {36, SplitTypeData::Split36}, {64, SplitTypeData::Split64},
};

// The path is converted to UTF-8 first, as QString::fromStdString expects. The name is appended
// without a separator, so the path has to end in one.
QString componentFile(const char* name)
{
    return QString::fromStdString(Bedrock::LocalToUTF8(utilkitlib::CUserDataPath::Instance()->componentPath())) + name;
}

// The widget kit's form of a view's own division: its grid and, in window order, the cells that each window covers.
CLayoutElementConfig FillLayoutConfig(const ovixzentor::CustomSplitStruct& split)
{
    CLayoutElementConfig config;
    config.rowCount = split.rowStretch;
    config.columnCount = split.columnStretch;
    // The order of the cells is the window order, so it must be kept: a view's cameras are matched
    // to windows by position.
    for (const ovixzentor::SplitCell& cell : split.cells)
        config.items.append({cell.startRow, cell.startColumn, cell.rowSpan, cell.columnSpan});
    return config;
}

// A property that was not set gives an invalid QVariant and so an empty string, which is what the
// drop handler tests for.
QString dragText(const QMimeData& data, const char* property)
{
    return data.property(property).toString();
}

} // namespace

// InitPictureWidgets already uses the layout manager and the container, so both must be set in the
// initialiser list. The cache is a shared instance; with this object as receiver, Qt drops the
// connection when the controller is destroyed.
CCycleElementController::CCycleElementController(CCyleElement* owner, QWidget* tileContainer,
                                                 OvixGUIToolkit::CWidgetLayoutMgr* layoutMgr,
                                                 const QVector<SplitType>& /*supportedTypes*/)
    : QObject(owner), m_pOwner(owner), m_pLayoutMgr(layoutMgr), m_pTileContainer(tileContainer)
{
    InitPictureWidgets();
    connect(CChannelCaptureCacheMgr::Instance(), &CChannelCaptureCacheMgr::signalPicDownloaded, this,
            &CCycleElementController::onCapturePicDownloaded);
}

CCycleElementController::~CCycleElementController()
{
    qDeleteAll(m_tiles);
}

// Needed before cameras can be resolved: without a model findCamera returns null, and LoadView
// then keeps the GUIDs in the tiles but gives them neither name nor picture.
void CCycleElementController::SetResourceModel(CMVResourceModel* model)
{
    m_pResourceModel = model;
}

// All custom divisions share one layout code, so the code alone cannot restore the grid;
// GetCustomSplit supplies the cells. A type without a row falls back to the row of layout 1, which
// must exist in the table since the result is dereferenced unchecked.
int CCycleElementController::SplitTypeToViewLayout(int splitType)
{
    if (IsCustomSplitType(splitType))
        return static_cast<int>(ovixzentor::kCustomViewLayout);
    for (const ScreenModelKit::ViewLayout& layout : ScreenModelKit::kViewLayouts) {
        if (layout.splitType == splitType)
            return layout.code;
    }
    return ScreenModelKit::findViewLayout(1)->code;
}

// An unknown layout code becomes Split4, a different fallback from the one in the opposite
// direction.
CCycleElementController::SplitType CCycleElementController::ViewLayoutToSplitType(int layout)
{
    const ScreenModelKit::ViewLayout* row = ScreenModelKit::findViewLayout(layout);
    return row ? row->splitType : SplitTypeData::Split4;
}

// Picks the smallest row that holds the count: 5 gives Split6, 10 gives Split13. Zero gives
// Split1, and anything above 64 stays at Split64.
CCycleElementController::SplitType CCycleElementController::GetSplitTypeByCameraCount(int count)
{
    for (const CountDivision& row : kDivisionsByCount) {
        if (count <= row.upTo)
            return row.type;
    }
    return SplitTypeData::Split64;
}

CCycleElementController::SplitType CCycleElementController::GetSplitType() const
{
    return m_pLayoutMgr ? m_pLayoutMgr->GetSplitType() : SplitTypeData::NoSplit;
}

int CCycleElementController::GetWndCountByType(SplitType type) const
{
    return m_pLayoutMgr ? m_pLayoutMgr->GetWndCountByType(type) : 0;
}

// Gives -1 for null and for a tile that is not in the list. The const_cast only serves the lookup,
// since the list holds non-const pointers.
int CCycleElementController::IndexOfPictureWidget(const CCylePictureWid* tile) const
{
    return tile ? static_cast<int>(m_tiles.indexOf(const_cast<CCylePictureWid*>(tile))) : -1;
}

// Counts tiles, not distinct cameras: a camera shown twice counts twice, and tiles hidden by a
// smaller division count too.
int CCycleElementController::GetCameraCount() const
{
    return static_cast<int>(std::count_if(m_tiles.begin(), m_tiles.end(),
                                          [](const CCylePictureWid* tile) { return !tile->GetElementID().empty(); }));
}

int CCycleElementController::GetFirstCameraIndex() const
{
    for (int i = 0; i < m_tiles.size(); ++i) {
        if (!m_tiles[i]->GetElementID().empty())
            return i;
    }
    return -1;
}

// Returns 0 both for no camera at all and for a camera in the first tile only, whereas
// GetFirstCameraIndex returns -1 when there is none.
int CCycleElementController::GetLastCameraIndex() const
{
    for (int i = static_cast<int>(m_tiles.size()) - 1; i >= 0; --i) {
        if (!m_tiles[i]->GetElementID().empty())
            return i;
    }
    return 0;
}

// The number of windows needed to reach the last camera, gaps included, and at least 1. Cameras in
// tiles 0 and 4 give 5, while GetCameraCount gives 2.
int CCycleElementController::GetUsedWndCount() const
{
    for (int i = static_cast<int>(m_tiles.size()) - 1; i >= 0; --i) {
        if (!m_tiles[i]->GetElementID().empty())
            return i + 1;
    }
    return 1;
}

// When every tile is taken the result equals the tile count, which is no valid index; callers must
// check it before use.
int CCycleElementController::GetFirstEmptyIndex() const
{
    for (int i = 0; i < m_tiles.size(); ++i) {
        if (m_tiles[i]->GetElementID().empty())
            return i;
    }
    return static_cast<int>(m_tiles.size());
}

// The same camera may sit in several tiles, so all matches are returned. An empty GUID would match
// every empty tile.
std::vector<int> CCycleElementController::GetIndexesOfCamera(const std::string& cameraGuid) const
{
    std::vector<int> indexes;
    for (int i = 0; i < m_tiles.size(); ++i) {
        if (m_tiles[i]->GetElementID() == cameraGuid)
            indexes.push_back(i);
    }
    return indexes;
}

// One entry for each window of the current division, with empty strings for the gaps, because
// LoadView puts cameras back by position. Split4 with cameras A and C in tiles 0 and 2 gives A,
// empty, C, empty. Tiles behind the division are left out.
std::vector<std::string> CCycleElementController::GetWindowCameraGUIDs() const
{
    std::vector<std::string> cameras;
    const int windows = GetWndCountByType(GetSplitType());
    for (int i = 0; i < windows; ++i)
        cameras.push_back(i < m_tiles.size() ? m_tiles[i]->GetElementID() : std::string());
    return cameras;
}

std::string CCycleElementController::GetCameraName(const std::string& cameraGuid) const
{
    const ovixzentor::ICamera* camera = findCamera(cameraGuid);
    return camera ? camera->getName() : std::string();
}

// The reverse of FillLayoutConfig. A standard type resets the split to its defaults; a custom type
// for which the manager has no configuration leaves the caller's value untouched.
void CCycleElementController::GetCustomSplit(ovixzentor::CustomSplitStruct& split, SplitType type) const
{
    if (!IsCustomSplitType(type)) {
        split = {};
        return;
    }
    const CLayoutElementConfig* config = m_pLayoutMgr ? m_pLayoutMgr->GetLayoutElementConfig(type) : nullptr;
    if (!config)
        return;
    split.gridCount = config->GetWndCount();
    split.rowStretch = config->rowCount;
    split.columnStretch = config->columnCount;
    split.cells.clear();
    for (const OvixGUIToolkit::struLayoutElementData& item : config->items)
        split.cells.push_back({item.startRow, item.startColumn, item.rowSpan, item.columnSpan});
}

// The manager is initialised before SetPictureWidgets runs, because that method asks it for the
// current division.
void CCycleElementController::InitPictureWidgets()
{
    auto* tile = new CCylePictureWid;
    tile->SetIndex(0);
    if (m_pLayoutMgr && m_pTileContainer)
        m_pLayoutMgr->Init({layoutFile()}, m_pTileContainer, {tile}, SplitTypeData::Split1);
    SetPictureWidgets({tile});
}

// Replaces the tile list and hands it to the layout manager. Tiles that drop out are disconnected
// but not deleted, so that remains the caller's task. The selection is cleared, and the caller has
// to choose a new one.
void CCycleElementController::SetPictureWidgets(const QVector<CCylePictureWid*>& tiles)
{
    for (CCylePictureWid* tile : qAsConst(m_tiles))
        tile->SetSelected(false);
    m_pSelected = nullptr;

    for (CCylePictureWid* tile : qAsConst(m_tiles)) {
        if (!tiles.contains(tile))
            disconnectTile(*tile);
    }
    // Only newcomers are connected: connecting a kept tile again would make each of its signals
    // run its slot twice.
    for (CCylePictureWid* tile : tiles) {
        if (tile && !m_tiles.contains(tile))
            connectTile(*tile);
    }

    m_tiles = tiles;
    if (m_tiles.isEmpty() || !m_pLayoutMgr)
        return;
    SplitType type = m_pLayoutMgr->GetSplitType();
    const int windows = m_pLayoutMgr->GetWndCountByType(type);
    // The manager may still hold a division with more windows than there are tiles. With Split9
    // and 4 tiles, for instance, the tiles are laid out as Split1 until a fitting division is set.
    if (windows > m_tiles.size() || type == SplitTypeData::NoSplit || windows == 0)
        type = SplitTypeData::Split1;
    m_pLayoutMgr->ResetWidgets(QList<QWidget*>(m_tiles.begin(), m_tiles.end()), type);
}

// Adds tiles up to count and never removes any: from 4 tiles, growTo(9) creates those with index 4
// to 8. Each new index equals the position in the list, which showTilesBelow relies on. If count
// equals the present size, no tile is added, but the list is still handed over again and the
// selection cleared.
void CCycleElementController::growTo(int count)
{
    if (count < m_tiles.size())
        return;
    QVector<CCylePictureWid*> tiles = m_tiles;
    for (int index = static_cast<int>(tiles.size()); index < count; ++index) {
        auto* tile = new CCylePictureWid;
        tile->SetIndex(index);
        tiles.append(tile);
    }
    SetPictureWidgets(tiles);
}

void CCycleElementController::connectTile(CCylePictureWid& tile)
{
    connect(&tile, &CCylePictureWid::SignalPlayWindowSelected, this, &CCycleElementController::OnPlayWindowSelected);
    connect(&tile, &CCylePictureWid::SignalDropEvent, this, &CCycleElementController::onDragReceiveToCaputure);
    connect(&tile, &CCylePictureWid::SignalDropViewEvent, this, &CCycleElementController::onDragReceiveToRepalce);
    connect(&tile, &CCylePictureWid::SignalDragEvent, this, &CCycleElementController::SignalDragEvent);
    connect(&tile, &CCylePictureWid::SginalCloseWnd, this, &CCycleElementController::onCloseCyclePicWindow);
    connect(&tile, &CCylePictureWid::SignalSetElementName, this, &CCycleElementController::onSetWidElementName);
    connect(&tile, &CCylePictureWid::SignalClearViewGUID, this, &CCycleElementController::SignalClearViewGUID);
}

// Cuts only the connections to this controller; other receivers of the tile's signals keep theirs.
void CCycleElementController::disconnectTile(CCylePictureWid& tile)
{
    tile.disconnect(this);
}

// Hidden tiles keep their cameras, so a larger division can bring them back.
void CCycleElementController::showTilesBelow(int count)
{
    for (CCylePictureWid* tile : qAsConst(m_tiles))
        tile->setVisible(tile->GetIndex() < count);
}

// Null leaves the selection as it is. The new tile is recorded before either tile is told, so a
// call back into this method for the same tile ends at the first check.
void CCycleElementController::selectTile(CCylePictureWid* tile)
{
    if (!tile || tile == m_pSelected)
        return;
    CCylePictureWid* previous = m_pSelected;
    m_pSelected = tile;
    if (previous)
        previous->SetSelected(false);
    tile->SetSelected(true);
}

// The way to change to a division given by type. Tiles are created first, so that the manager has
// one for each window. SignalReDisplay goes out whatever the manager answers; only the return
// value tells whether the division was shown.
bool CCycleElementController::SetSplitType(SplitType type)
{
    if (type == SplitTypeData::NoSplit || !m_pLayoutMgr)
        return false;
    const int windows = m_pLayoutMgr->GetWndCountByType(type);
    if (windows >= m_tiles.size())
        growTo(windows);
    const bool shown = m_pLayoutMgr->ReDisplay(type);
    emit SignalReDisplay(type);
    showTilesBelow(windows);
    // Covers a selection cleared by growTo as well as one that is now hidden: with tile 6
    // selected, a change from Split9 to Split4 selects tile 0. An empty list yields null, which
    // selectTile ignores.
    if (!m_pSelected || m_pSelected->GetIndex() >= windows)
        selectTile(m_tiles.value(0));
    return shown;
}

// Shows a grid that comes with a view instead of one known by type. The tile count follows
// gridCount, not the number of cells, and a count below 1 leaves the element unchanged.
void CCycleElementController::ApplyCustomSplit(const ovixzentor::CustomSplitStruct& split)
{
    if (split.gridCount < 1 || !m_pLayoutMgr)
        return;
    growTo(split.gridCount);

    m_pLayoutMgr->ReDisplay(FillLayoutConfig(split));
    emit SignalReDisplay(SplitTypeData::ViewCustom);
    m_pLayoutMgr->CustomLayoutConfigSaveAs(SplitTypeData::ViewCustom, SplitTypeData::ViewCustom, customLayoutFile());
    showTilesBelow(split.gridCount);
}

// Shows a stored view; an unknown GUID changes nothing. Tiles whose window has no camera are left
// alone, so a caller that needs a blank element must call Reset first. The division comes before
// the cameras, because it creates the tiles that they go into.
void CCycleElementController::LoadView(const std::string& viewGuid)
{
    const ViewRef view = CViewManager::Instance()->GetViewByGUID(viewGuid);
    if (!view)
        return;
    const ovixzentor::ViewStruct record = view->GetViewRecord();

    const SplitType type = ViewLayoutToSplitType(static_cast<int>(record.layout));
    if (IsCustomSplitType(type))
        ApplyCustomSplit(record.customSplit);
    else
        SetSplitType(type);
    if (m_pLayoutMgr)
        m_pLayoutMgr->ReDisplay(type);

    // From here on addCamera keeps the view's own division until the cameras no longer fit into
    // it. Reset returns to AutoSplit.
    m_nSplitMode = FixedSplit;
    m_nContentType = record.cycleElement ? ElementView : UserView;

    bool anyCamera = false;
    for (std::size_t window = 0; window < record.cameraGuids.size(); ++window) {
        const std::string& guid = record.cameraGuids[window];
        // Position in the record is the window number, so an empty GUID is skipped without closing
        // the gap.
        if (guid.empty() || static_cast<int>(window) >= m_tiles.size())
            continue;
        anyCamera = true;
        CCylePictureWid* tile = m_tiles[static_cast<int>(window)];
        // A camera that the tree does not know keeps its place, so that saving the element loses nothing.
        tile->SetElementID(guid);
        const ovixzentor::ICamera* camera = findCamera(guid);
        if (!camera)
            continue;
        tile->SetText(QString::fromStdString(camera->getName()));
        requestPicture(static_cast<int>(window), camera->getGUID(), camera->getDeviceGUID(), camera->getElementGUID());
    }
    // A view without cameras requests no picture, and so no arriving picture would trigger the
    // save.
    if (!anyCamera)
        emit SignalSaveCycleElement();
    if (record.cycleElement)
        emit SignalChangeName(QString(), true);
    else
        emit SignalChangeName(QString::fromStdString(record.name), false);
}

// Puts one camera into the first empty tile. The count includes the newcomer, and beyond
// kMaxCameras the camera is dropped without any signal.
void CCycleElementController::addCamera(const Camera& camera)
{
    const int count = GetCameraCount() + 1;
    if (count > kMaxCameras)
        return;
    if (m_nSplitMode == AutoSplit) {
        // Closed tiles leave cameras further back, which the division must still show.
        SetSplitType(GetSplitTypeByCameraCount(std::max(count, GetUsedWndCount())));
    } else if (m_nSplitMode == FixedSplit && count > GetWndCountByType(GetSplitType())) {
        // A fixed division gives way only when it is full: a fifth camera in a fixed Split4 leads
        // to Split6. The mode itself stays FixedSplit.
        SetSplitType(GetSplitTypeByCameraCount(count));
    }

    // Looked up only after the division is set, since that may just have created the empty tile.
    const int index = GetFirstEmptyIndex();
    if (index >= kMaxCameras || index >= m_tiles.size())
        return;
    CCylePictureWid* tile = m_tiles[index];
    tile->SetElementID(camera.guid);
    tile->SetText(QString::fromStdString(camera.name));

    // The picture ID is built from the element GUID, so a camera without one gets its name on the
    // tile but no picture request and no change of the element's name.
    if (!camera.elementGuid.empty()) {
        m_nContentType = Cameras;
        requestPicture(index, camera.guid, camera.deviceGuid, camera.elementGuid);
        emit SignalChangeName(QString::fromStdString(camera.name), false);
    }
    // Stored at once, so that leaving before a slow device answers keeps the camera.
    emit SignalSaveCycleElement();
}

// The tile index must be valid; both callers check it beforehand.
void CCycleElementController::requestPicture(int tileIndex, const std::string& cameraGuid,
                                             const std::string& deviceGuid, const std::string& elementGuid)
{
    const QString pictureId = CChannelCaptureCacheMgr::MakePictureID(deviceGuid, elementGuid);
    const CCylePictureWid* tile = m_tiles[tileIndex];
    // Noted before the request, so that an answer arriving during the call already finds its
    // camera. The entry stays after the picture has come, so later pictures with this ID are
    // accepted too, until Reset or ClearPictureWidgets empties the map.
    m_mapPictureRequest[pictureId] = cameraGuid;
    CChannelCaptureCacheMgr::Instance()->RequestPicture(pictureId, tile->GetPictureWidth() - 2,
                                                        tile->GetPictureHeight() - 2, false);
}

// Handles a drop that adds to the element. The payload is read from dynamic properties of the mime
// data: a valid view ID loads that view, and a camera needs both its group and its camera GUID.
void CCycleElementController::onDragReceiveToCaputure(QDropEvent* event)
{
    const QMimeData* data = event ? event->mimeData() : nullptr;
    if (!data)
        return;
    if (m_nContentType == UserView) {
        // The element stops standing for the operator's view, which must stay as it is.
        emit SignalClearViewGUID();
        Reset();
    }

    const QVariant viewId = data->property(DragProperty::kViewID);
    if (viewId.isValid()) {
        m_nContentType = UserView;
        const std::string viewGuid = viewId.toString().toStdString();
        // Sent before LoadView, which may itself emit SignalSaveCycleElement.
        emit SignalSetViewGUID(viewGuid);
        LoadView(viewGuid);
    }

    const QString groupGuid = dragText(*data, DragProperty::kGroupGUID);
    const QString cameraGuid = dragText(*data, DragProperty::kCameraGUID);
    if (groupGuid.isEmpty() || cameraGuid.isEmpty())
        return;
    // The name comes from the resource tree, not from the drop, and is empty if the tree does not
    // know the camera.
    const std::string guid = cameraGuid.toStdString();
    addCamera({guid, dragText(*data, DragProperty::kDeviceGUID).toStdString(),
               dragText(*data, DragProperty::kElementGUID).toStdString(), GetCameraName(guid)});
}

void CCycleElementController::onDragReceiveToRepalce(QDropEvent* event)
{
    // Reset leaves the content type alone, so if an operator's view was on show, the call below
    // still detects it and emits SignalClearViewGUID.
    Reset();
    onDragReceiveToCaputure(event);
}

// Relies on sender(), so it works only as a slot; called directly it finds no tile and does
// nothing.
void CCycleElementController::OnPlayWindowSelected()
{
    auto* tile = qobject_cast<CCylePictureWid*>(sender());
    if (tile && m_tiles.contains(tile))
        selectTile(tile);
}

// Handles a click in the tree that adds a camera or a view. With bDefaultView true, a view node
// passes both blocks and ends at the ElementNode check, so the view that onReplaceOper has just
// loaded stays in place.
void CCycleElementController::onAddOper(const QModelIndex& index, bool bDefaultView)
{
    if (m_nContentType == UserView && !bDefaultView) {
        emit SignalClearViewGUID();
        Reset();
    }

    const ScreenModelKit::NodeType::Type node = ScreenModelKit::nodeTypeOf(index);
    if (node == CustomViewNode && !bDefaultView) {
        // A view always takes the whole element, as when it is dropped.
        Reset();
        m_nContentType = UserView;
        const std::string viewGuid = index.data(ViewGUIDRole).toString().toStdString();
        emit SignalSetViewGUID(viewGuid);
        LoadView(viewGuid);
        return;
    }
    if (node != ElementNode || !hasLogicModel())
        return;
    // findCamera also rejects elements of other kinds, so clicking on one adds nothing.
    const ovixzentor::ICamera* camera = findCamera(index.data(CameraElementIDRole).toString().toStdString());
    if (!camera)
        return;
    addCamera({camera->getGUID(), camera->getDeviceGUID(), camera->getElementGUID(), camera->getName()});
}

void CCycleElementController::onReplaceOper(const QModelIndex& index)
{
    // Cleared first because LoadView does not empty the tiles of windows without a camera.
    Reset();
    if (ScreenModelKit::nodeTypeOf(index) == CustomViewNode) {
        LoadView(index.data(ViewGUIDRole).toString().toStdString());
        onAddOper(index, true);
    } else {
        onAddOper(index, false);
    }
}

void CCycleElementController::OnCustomLayoutConfigChanged(
    OvixGUIToolkit::CAddCustomLayoutWidget::ConfigChangedType type, SplitType splitType, bool bMainViewOpened)
{
    using Change = OvixGUIToolkit::CAddCustomLayoutWidget;
    if (!m_pLayoutMgr)
        return;
    // Read before the reload, so that the comparisons below use the division that was on show when
    // the change came in.
    const SplitType current = m_pLayoutMgr->GetSplitType();
    m_pLayoutMgr->ReLoadCustomLayout(customLayoutFile());
    if (type == Change::ConfigModified) {
        // Redrawn only if this element shows the edited division and already has a tile for each
        // of its windows; no tiles are created here. The message appears in either case.
        if (bMainViewOpened && splitType == current && m_pLayoutMgr->GetWndCountByType(current) <= m_tiles.size())
            m_pLayoutMgr->ReDisplay(current);
        ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("SaveSuccess18WX73S8"),
                                                                                        m_pOwner);
    } else if (type == Change::ConfigDeleted && bMainViewOpened && splitType == current) {
        // The deleted division is replaced by the smallest standard one that reaches the last
        // camera: with a camera in tile 6 the count is 7, which gives Split8. Without cameras it
        // is Split1.
        m_pLayoutMgr->ReDisplay(GetSplitTypeByCameraCount(std::max(GetLastCameraIndex() + 1, 1)));
    }
}

// The cache is shared, so IDs that this controller never requested also arrive and are ignored
// here.
void CCycleElementController::onCapturePicDownloaded(const QString& qstrPicGUID, const QPixmap& pixmap)
{
    const auto request = m_mapPictureRequest.find(qstrPicGUID);
    if (request == m_mapPictureRequest.end())
        return;
    // A copy, which stays valid even if something called below clears the map.
    const std::string cameraGuid = request->second;
    const std::string cached = CChannelCaptureCacheMgr::Instance()->getPictureByID(qstrPicGUID);

    // Each tile with this camera gets the picture: the delivered pixmap if there is one, else the
    // cached file, else the camera's name as text. With the camera in tiles 1 and 3, tile 3 ends
    // up selected.
    for (int index : GetIndexesOfCamera(cameraGuid)) {
        CCylePictureWid* tile = m_tiles[index];
        if (!pixmap.isNull())
            tile->SetPixmap(pixmap);
        else if (!tile->SetPicture(cached))
            tile->SetText(QString::fromStdString(GetCameraName(cameraGuid)));
        tile->SetPictureKey(qstrPicGUID);
        tile->SetElementID(cameraGuid);
        selectTile(tile);
    }
    emit SignalSaveCycleElement();
}

// Reconsiders the division only when the closed tile lies behind all remaining cameras; otherwise
// it stays, so that no camera changes its window.
void CCycleElementController::onCloseCyclePicWindow(int iIndex)
{
    emit SignalChangeName(QString(), false);
    const int used = GetUsedWndCount();
    if (iIndex >= used) {
        const int count = GetCameraCount();
        const SplitType fitting = GetSplitTypeByCameraCount(count);
        if (m_nSplitMode == AutoSplit) {
            // The new division must reach beyond the last camera. After closing tile 3 with
            // cameras in 0 to 2, Split4 has 4 windows against 3 used and is set. With cameras in 0
            // and 5, Split4 has 4 against 6 and would hide one, so nothing changes.
            if (GetWndCountByType(fitting) > used)
                SetSplitType(fitting);
        } else if (m_nSplitMode == FixedSplit && count > GetWndCountByType(GetSplitType())) {
            SetSplitType(fitting);
        }
    }
    emit SignalSaveCycleElement();
}

void CCycleElementController::onSetWidElementName(const std::string& strElementGUID)
{
    // An empty GUID would match every empty tile and overwrite its text.
    if (strElementGUID.empty())
        return;
    const QString name = QString::fromStdString(GetCameraName(strElementGUID));
    for (int index : GetIndexesOfCamera(strElementGUID))
        m_tiles[index]->SetText(name);
}

// Applies to the tiles that hold a camera at this moment; one filled later does not take the
// setting over from here.
void CCycleElementController::SetPictureClosable(bool closable)
{
    for (CCylePictureWid* tile : qAsConst(m_tiles)) {
        if (!tile->GetElementID().empty())
            tile->SetCloseAllowed(closable);
    }
}

void CCycleElementController::SetPictureLocked(bool locked)
{
    for (CCylePictureWid* tile : qAsConst(m_tiles)) {
        if (!tile->GetElementID().empty())
            tile->SetCloseSuppressed(locked);
    }
}

void CCycleElementController::SetGuidePicture()
{
    if (!m_tiles.isEmpty())
        m_tiles.front()->SetGuidePixmap(QPixmap(kGuidePicture));
}

void CCycleElementController::ShowGuideTipLabel()
{
    if (m_tiles.isEmpty())
        return;
    m_tiles.front()->ShowCloseLabel();
    m_tiles.front()->SetCloseLabelEnabled(false);
}

void CCycleElementController::HideGuideTipLabel()
{
    if (!m_tiles.isEmpty())
        m_tiles.front()->HideCloseButton();
}

// Empties the tiles but keeps them for reuse, and returns to one window and AutoSplit. The content
// type stays as it was, and the callers that handle drops and clicks depend on that.
void CCycleElementController::Reset()
{
    for (CCylePictureWid* tile : qAsConst(m_tiles)) {
        tile->hide();
        tile->Clear();
    }
    m_pSelected = nullptr;
    // Pictures still on their way no longer find an entry, so they cannot land in the emptied
    // element.
    m_mapPictureRequest.clear();
    SetSplitType(SplitTypeData::Split1);
    m_nSplitMode = AutoSplit;
}

// Unlike Reset, this deletes the tiles and sets the content type back to Cameras. No tile exists
// afterwards until a call such as SetSplitType creates new ones through growTo.
void CCycleElementController::ClearPictureWidgets()
{
    for (CCylePictureWid* tile : qAsConst(m_tiles)) {
        tile->hide();
        tile->Clear();
    }
    m_pSelected = nullptr;
    m_mapPictureRequest.clear();
    // The list is emptied before the tiles are deleted, so anything that runs during deletion
    // finds no dangling pointers in it.
    const QVector<CCylePictureWid*> tiles = std::exchange(m_tiles, {});
    qDeleteAll(tiles);
    m_nSplitMode = AutoSplit;
    m_nContentType = Cameras;
}

// Null if there is no model, the GUID is unknown, or the element is not a camera. The pointer is
// looked up afresh for each use and not kept, and nothing here deletes it.
ovixzentor::ICamera* CCycleElementController::findCamera(const std::string& cameraGuid) const
{
    const CMainViewGroupModel* groups = m_pResourceModel ? m_pResourceModel->GetGroupModel() : nullptr;
    ovixzentor::IElement* element = groups ? groups->FindElement(cameraGuid) : nullptr;
    if (!element || element->getElementType() != ovixzentor::IElement::Camera)
        return nullptr;
    return dynamic_cast<ovixzentor::ICamera*>(element);
}

bool CCycleElementController::hasLogicModel() const
{
    return m_pResourceModel && m_pResourceModel->GetGroupModel();
}

QString CCycleElementController::layoutFile() const
{
    return componentFile("WidgetLayout.xml");
}

// Kept apart from the standard layouts: ApplyCustomSplit saves to this file, and it is loaded
// again whenever the custom divisions change.
QString CCycleElementController::customLayoutFile() const
{
    return componentFile("CustomWidgetLayout.xml");
}

} // namespace WatchDeckPlugin
