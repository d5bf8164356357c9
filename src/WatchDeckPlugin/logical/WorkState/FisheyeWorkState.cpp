/*
 * Keeps the state of a fisheye window in the local database, one row for each sub-window, found by
 * window number and camera GUID together. The mount and expand types are repeated in each row of a
 * set, so reading takes them from the first. Saving replaces the whole set.
 */
#include "FisheyeWorkState.h"

#include "BaseDBConn.h"

#include <locale>
#include <sstream>

using TableStore::CSQLite3Conn;
using WatchDeckPlugin::CBaseDBConn;

namespace {

// Positions in the SELECT list of QueryFisheyeWorkState, so the two must change together.
enum Column { FisheyeWndIndex, MountType, ExpandType, MouseX, MouseY, MouseZ };

// The classic locale, so that a database stays readable when the user's decimal separator changes.
std::string toText(float value)
{
    // The stream's default precision keeps six significant digits: 1234.5678 is stored as 1234.57.
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    return stream.str();
}

float toFloat(const std::string& text)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    float value = 0;
    // Text that does not begin with a number gives 0.
    stream >> value;
    return value;
}

void deleteRows(CSQLite3Conn& database, int windowNo, const std::string& cameraGuid)
{
    database.Execute("DELETE FROM FisheyeWorkState WHERE WindowNo = ? AND CameraGUID = ?", {windowNo, cameraGuid});
}

} // namespace

bool QueryFisheyeWorkState(dewarppane::FisheyeStateInfo& state)
{
    // Ordering by rowid brings the sub-windows back in the order in which they were saved.
    auto rows =
        CBaseDBConn::Instance()->Read("SELECT FisheyeWndIndex, MountType, ExpandType, MouseX, MouseY, MouseZ "
                                      "FROM FisheyeWorkState WHERE WindowNo = ? AND CameraGUID = ? ORDER BY rowid",
                                      {state.windowNo, state.cameraGuid});
    if (!rows)
        return false;

    // Without a row the state stays as it was and the result is still true; false means that the
    // read failed.
    if (!rows->IsEOF()) {
        state.mountType = rows->GetInt(MountType);
        state.expandType = rows->GetInt(ExpandType);
    }
    for (; !rows->IsEOF(); rows->Next()) {
        state.subWindows.push_back({rows->GetInt(FisheyeWndIndex), toFloat(rows->GetString(MouseX)),
                                    toFloat(rows->GetString(MouseY)), toFloat(rows->GetString(MouseZ))});
    }
    return true;
}

bool SaveFisheyeWorkState(const dewarppane::FisheyeStateInfo& state)
{
    // The delete and the inserts share one transaction, so a failed insert leaves the former rows
    // in place.
    const bool written = CBaseDBConn::Instance()->Write([&state](CSQLite3Conn& database) {
        deleteRows(database, state.windowNo, state.cameraGuid);
        for (const dewarppane::SubWindowState& view : state.subWindows) {
            // The values go by the table's column order, since the statement names no columns.
            database.Execute("INSERT INTO FisheyeWorkState VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                             {state.windowNo, state.cameraGuid, view.index, state.mountType, state.expandType,
                              toText(view.x), toText(view.y), toText(view.z)});
        }
    });
    // A state without sub-windows has its old rows deleted and gives false, because nothing was
    // stored for it.
    return written && !state.subWindows.empty();
}

void DeleteFisheyeWorkState(int windowNo, const std::string& cameraGuid)
{
    CBaseDBConn::Instance()->Write([&](CSQLite3Conn& database) { deleteRows(database, windowNo, cameraGuid); });
}
