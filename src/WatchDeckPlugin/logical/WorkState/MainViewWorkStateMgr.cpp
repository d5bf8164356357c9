/*
 * Holds lists of cameras, groups and views and two texts in memory, and copies them to and from
 * four database tables. Adding and removing entries alters memory only; SaveWorkState rewrites all
 * the tables, and LoadWorkState replaces the lists with the stored rows. Several numbers share one
 * column as comma-separated text, so joinNumbers and splitNumbers have to agree on the format. The
 * order of a list survives because rows are inserted in list order and read back by rowid.
 */
#include "MainViewWorkStateMgr.h"

#include "BaseDBConn.h"

#include <JSONStruct/StringFunctions.h>

#include <algorithm>

using TableStore::CSQLite3Conn;
using TableStore::CSQLite3Recordset;
using WatchDeckPlugin::CBaseDBConn;

namespace {

constexpr char kSeparator = ',';

// {30, 0, 1001} becomes "30,0,1001", and an empty list becomes empty text. The separator goes in
// front of each number but the first, so none is left at the end.
std::string joinNumbers(const std::vector<int>& numbers)
{
    std::string text;
    for (const int number : numbers) {
        if (!text.empty())
            text += kSeparator;
        text += NumberToString(number);
    }
    return text;
}

std::vector<int> splitNumbers(const std::string& text)
{
    std::vector<std::string> pieces;
    SplitString(pieces, text, kSeparator);
    std::vector<int> numbers;
    for (const std::string& piece : pieces)
        numbers.push_back(StringToNumber(piece));
    return numbers;
}

// A failed read becomes a default recordset, so the loops in LoadWorkState treat it like a table
// without rows.
CSQLite3Recordset rowsOf(const char* query)
{
    return CBaseDBConn::Instance()->Read(query).value_or(CSQLite3Recordset());
}

// Entry is deduced from the member pointer, so one search serves every list. Entries may be const,
// as in HasGroupWorkState, and then a const iterator comes back.
template <class Entries, class Entry>
auto findFirst(Entries& entries, std::string Entry::*guidField, const std::string& guid)
{
    return std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.*guidField == guid; });
}

void writeTexts(CSQLite3Conn& database, const std::string& cycleTimeText, const std::string& layoutText)
{
    const TableStore::Parameters texts{cycleTimeText, layoutText};
    // The table is used as a single row, hence no WHERE clause. Only when the update changes no
    // row is that row inserted.
    if (database.Execute("UPDATE MainViewWorkState SET Param1 = ?, Param2 = ?", texts) == 0)
        database.Execute("INSERT INTO MainViewWorkState (Param1, Param2) VALUES (?, ?)", texts);
}

void writeCameras(CSQLite3Conn& database, const std::vector<CameraWorkState>& cameras)
{
    // Emptying the table first also drops cameras that have left the list. It must happen in the
    // same Write as the inserts, or a failure between them would lose the stored rows.
    database.Execute("DELETE FROM CameraWorkState");
    for (const CameraWorkState& camera : cameras) {
        database.Execute("INSERT INTO CameraWorkState (CameraGUID, Param1) VALUES (?, ?)",
                         {camera.cameraGuid, camera.position});
    }
}

void writeGroups(CSQLite3Conn& database, const std::vector<GroupWorkState>& groups)
{
    database.Execute("DELETE FROM GroupWorkState");
    for (const GroupWorkState& group : groups) {
        database.Execute("INSERT INTO GroupWorkState (GroupGUID, Param2) VALUES (?, ?)",
                         {group.groupGuid, joinNumbers(group.values)});
    }
}

void writeViews(CSQLite3Conn& database, const std::vector<ViewWorkState>& views)
{
    database.Execute("DELETE FROM ViewWorkState");
    for (const ViewWorkState& view : views) {
        // Screen 1 with a dwell time of 20 is stored as "1,20". LoadWorkState relies on this
        // order.
        database.Execute("INSERT INTO ViewWorkState (ViewGUID, Param2) VALUES (?, ?)",
                         {view.viewGuid, joinNumbers({view.screen, view.dwellSeconds})});
    }
}

} // namespace

void CMainViewWorkStateMgr::AddCameraWorkState(std::string cameraGuid, int position)
{
    m_cameras.push_back({std::move(cameraGuid), position});
}

void CMainViewWorkStateMgr::RemoveCameraWorkState(const std::string& cameraGuid)
{
    const auto entry = findFirst(m_cameras, &CameraWorkState::cameraGuid, cameraGuid);
    // An unknown GUID changes nothing; erase must not be given the end iterator.
    if (entry != m_cameras.end())
        m_cameras.erase(entry);
}

void CMainViewWorkStateMgr::AddGroupWorkState(std::string groupGuid, const std::vector<int>& values)
{
    if (!values.empty())
        m_groups.push_back({std::move(groupGuid), values});
}

void CMainViewWorkStateMgr::RemoveGroupWorkState(const std::string& groupGuid)
{
    const auto entry = findFirst(m_groups, &GroupWorkState::groupGuid, groupGuid);
    if (entry != m_groups.end())
        m_groups.erase(entry);
}

bool CMainViewWorkStateMgr::HasGroupWorkState(const std::string& groupGuid) const
{
    return findFirst(m_groups, &GroupWorkState::groupGuid, groupGuid) != m_groups.end();
}

void CMainViewWorkStateMgr::AddViewWorkState(std::string viewGuid, int screen, int dwellSeconds)
{
    m_views.push_back({std::move(viewGuid), screen, dwellSeconds});
}

void CMainViewWorkStateMgr::ClearWorkState()
{
    m_cameras.clear();
    m_groups.clear();
    m_views.clear();
}

bool CMainViewWorkStateMgr::SaveWorkState() const
{
    // One Write covers all four tables, so they are stored together or not at all. Splitting it
    // could leave the tables describing different moments.
    return CBaseDBConn::Instance()->Write([this](CSQLite3Conn& database) {
        writeTexts(database, m_cycleTimeText, m_layoutText);
        writeCameras(database, m_cameras);
        writeGroups(database, m_groups);
        writeViews(database, m_views);
    });
}

void CMainViewWorkStateMgr::LoadWorkState()
{
    loadTexts();
    // Without this, a repeated load would append the stored entries to those already in memory.
    // The two texts are not affected.
    ClearWorkState();
    for (auto rows = rowsOf("SELECT CameraGUID, Param1 FROM CameraWorkState ORDER BY rowid"); !rows.IsEOF();
         rows.Next())
        m_cameras.push_back({rows.GetString(0), rows.GetInt(1)});
    for (auto rows = rowsOf("SELECT GroupGUID, Param2 FROM GroupWorkState ORDER BY rowid"); !rows.IsEOF(); rows.Next())
        m_groups.push_back({rows.GetString(0), splitNumbers(rows.GetString(1))});
    for (auto rows = rowsOf("SELECT ViewGUID, Param2 FROM ViewWorkState ORDER BY rowid"); !rows.IsEOF(); rows.Next()) {
        // Both numbers are read by index, so a row is taken only if its text splits into exactly
        // two. "1,20" gives screen 1 and 20 seconds; "1" is skipped and the loop goes on with the
        // next row.
        if (const std::vector<int> numbers = splitNumbers(rows.GetString(1)); numbers.size() == 2)
            m_views.push_back({rows.GetString(0), numbers[0], numbers[1]});
    }
}

void CMainViewWorkStateMgr::loadTexts()
{
    CBaseDBConn* connection = CBaseDBConn::Instance();
    const auto rows = connection->Read("SELECT Param1, Param2 FROM MainViewWorkState ORDER BY rowid");
    // A failed read is kept apart from an empty table: the texts in memory stay, and nothing is
    // written.
    if (!rows)
        return;
    // An empty table receives its single row here, with both texts empty. The members keep their
    // values.
    if (rows->IsEOF()) {
        connection->Write([](CSQLite3Conn& database) { writeTexts(database, "", ""); });
        return;
    }
    m_cycleTimeText = rows->GetString(0);
    m_layoutText = rows->GetString(1);
}
