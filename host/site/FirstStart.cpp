/*
 * Writes a starting screen into the main view's database, once, and leaves saved work alone. The
 * camera count picks a window division, whose number goes into a layout string; the cameras follow
 * as numbered rows.
 */
#include "FirstStart.h"

#include <Bedrock/Logger.h>
#include <UtilityKit/LocalDatabase.h>

namespace host {
namespace {

struct SquareDivision {
    size_t windowCount;
    int splitType;
};

// Must stay in ascending order of windows, because the first division that is large enough wins: 5
// cameras pass over 1 and 4 and get the 9 windows of split type 4.
constexpr SquareDivision kSquareDivisions[] = {
    {1, 1}, {4, 2}, {9, 4}, {16, 8}, {25, 15}, {36, 18}, {kMaxFirstStartCameras, 17},
};

int smallestSplitTypeFor(size_t cameraCount)
{
    for (const SquareDivision& division : kSquareDivisions) {
        if (cameraCount <= division.windowCount)
            return division.splitType;
    }
    // Reached with more than 64 cameras, which get the largest division.
    return std::rbegin(kSquareDivisions)->splitType;
}

// The plug-in adds an empty row when it first starts; only a save fills in the layout.
bool hasSavedWork(TableStore::CSQLite3Conn& database)
{
    return !database.Query("SELECT 1 FROM MainViewWorkState WHERE Param2 <> ''").IsEOF();
}

void writeWork(TableStore::CSQLite3Conn& database, const std::vector<ovixzentor::StrGUID>& cameraGuids)
{
    // Five cameras give "PrimaryLiveView-4_".
    const std::string layout = "PrimaryLiveView-" + std::to_string(smallestSplitTypeFor(cameraGuids.size())) + '_';
    // Also clears the empty row that hasSavedWork() does not count.
    database.Execute("DELETE FROM MainViewWorkState");
    database.Execute("INSERT INTO MainViewWorkState (Param1, Param2) VALUES ('', ?)", {layout});

    database.Execute("DELETE FROM CameraWorkState");
    std::int64_t position = 0;
    for (const ovixzentor::StrGUID& guid : cameraGuids)
        database.Execute("INSERT INTO CameraWorkState (CameraGUID, Param1) VALUES (?, ?)", {guid, position++});
}

} // namespace

void seedFirstStart(const std::vector<ovixzentor::StrGUID>& cameraGuids)
{
    if (cameraGuids.empty())
        return;
    // Covers opening, checking and writing alike.
    try {
        TableStore::CSQLite3Conn database;
        utilkitlib::OpenLocalDatabase(database, utilkitlib::kMainViewDatabase);
        if (!hasSavedWork(database))
            database.InTransaction([&] { writeWork(database, cameraGuids); });
    } catch (const TableStore::CSQlite3Error& error) {
        LOG_ERROR("The cameras of the first start could not be saved: %s", error.what());
    }
}

} // namespace host
