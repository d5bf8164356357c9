/*
 * Translates view records between ViewStruct and the store's messages, and works out how many
 * windows a record describes. Reading goes through fromStore, which fills in the split only for a
 * custom layout. Writing starts with toStoreRequest, which leaves the split out; putSplit adds it
 * to the same request.
 */
#include "ViewRecords.h"

#include "View.h"

#include <algorithm>

namespace WatchDeckPlugin {
namespace {

// The initialiser follows the member order of CustomSplitStruct; the cells start empty and are
// added in the stored order.
ovixzentor::CustomSplitStruct storedSplit(const protocol::ViewResoponse& stored)
{
    ovixzentor::CustomSplitStruct split{
        stored.splitGuid, stored.splitGridNum, stored.splitRowStretch, stored.splitColumnStretch, {}};
    for (const protocol::SplitGridRsp& cell : stored.splitGridRspList)
        split.cells.push_back({cell.startRow, cell.startColumn, cell.rowSpan, cell.columnSpan});
    return split;
}

} // namespace

// Both ends are allowed: 0 and 64 pass, -1 and 65 do not. The number of cells is not compared with
// the count.
bool hasValidGridCount(const ovixzentor::CustomSplitStruct& split)
{
    return split.gridCount >= 0 && split.gridCount <= kMaxViewWindows;
}

// A custom grid count is clamped here, not refused: 70 gives 64 windows and -3 gives none.
std::size_t windowCount(const ovixzentor::ViewStruct& view)
{
    if (view.layout < ovixzentor::kCustomViewLayout)
        return CView::GetWindowCountByLayout(view.layout);
    // A loaded view has whatever grid count the file holds.
    return std::clamp(view.customSplit.gridCount, 0, kMaxViewWindows);
}

std::vector<std::string> windowCameras(const ovixzentor::ViewStruct& view)
{
    std::vector<std::string> cameras = view.cameraGuids;
    // Fills up with empty GUIDs or cuts off the end: in a view of four windows, two cameras give
    // two GUIDs and two empty strings, and six cameras give the first four.
    cameras.resize(windowCount(view));
    return cameras;
}

protocol::ViewParam toStoreRequest(const ovixzentor::ViewStruct& view)
{
    protocol::ViewParam request;
    request.viewName = view.name;
    request.layout = static_cast<int32_t>(view.layout);
    // "windowNo" stays 0: in the stored format the position in the list is the window.
    for (const std::string& cameraGuid : view.cameraGuids)
        request.cameraLayoutList.emplace_back().cameraGuid = cameraGuid;
    return request;
}

// Appends the cells, so the request must not hold any yet.
void putSplit(protocol::ViewParam& request, const ovixzentor::CustomSplitStruct& split)
{
    request.splitGuid = split.splitGuid;
    request.splitGridNum = split.gridCount;
    request.splitRowStretch = split.rowStretch;
    request.splitColumnStretch = split.columnStretch;
    for (const ovixzentor::SplitCell& cell : split.cells) {
        protocol::SplitGrid& grid = request.splitGridList.emplace_back();
        grid.startRow = cell.startRow;
        grid.startColumn = cell.startColumn;
        grid.rowSpan = cell.rowSpan;
        grid.columnSpan = cell.columnSpan;
    }
}

ovixzentor::ViewStruct fromStore(const protocol::ViewResoponse& stored, ovixzentor::ViewKind kind)
{
    ovixzentor::ViewStruct view;
    view.guid = stored.viewGuid;
    view.name = stored.viewName;
    view.kind = kind;
    view.layout = static_cast<uint32_t>(stored.layout);
    // A default view ends here, without cameras, split or owner, whatever the stored record holds
    // for them.
    if (kind == ovixzentor::ViewKind::Default)
        return view;

    for (const protocol::CameraLayoutRsp& camera : stored.cameraLayoutRspList)
        view.cameraGuids.push_back(camera.cameraGuid);
    if (view.layout >= ovixzentor::kCustomViewLayout)
        view.customSplit = storedSplit(stored);
    view.cycleElement = stored.isCycleElement;
    view.ownerGUID = stored.ownerGuid;
    return view;
}

} // namespace WatchDeckPlugin
