/*
 * Opens one SQLite connection and runs all later work on it as transactions, one at a time under a
 * mutex. SQLite errors end here in the log.
 */
#include "HostDatabase.h"

#include <Bedrock/Logger.h>
#include <UtilityKit/UserDataPath.h>

namespace host {
namespace {

constexpr char kFileName[] = "Host";
// Applied to existing files too, hence IF NOT EXISTS. The keys allow one value per owner and name,
// and one row per file path.
constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS Setting (Owner TEXT, Name TEXT, Value TEXT, PRIMARY KEY (Owner, Name));
    CREATE TABLE IF NOT EXISTS LocalFile (
        RecordId TEXT, ElementGUID TEXT, GroupGUID TEXT, FileName TEXT, FilePath TEXT PRIMARY KEY, PicturePath TEXT,
        CreateTime INTEGER, BeginTime INTEGER, EndTime INTEGER);
)";

} // namespace

CHostDatabase::CHostDatabase()
{
    try {
        m_connection.OpenOrRenew(utilkitlib::CUserDataPath::Instance()->componentPath() + kFileName, kSchema);
        // One menu entry changes every camera of a group, on the GUI thread: it must not wait for the disk each time.
        m_connection.Query("PRAGMA journal_mode = WAL");
        m_connection.Query("PRAGMA synchronous = NORMAL");
    } catch (const TableStore::CSQlite3Error& error) {
        LOG_ERROR("The host's database could not be opened: %s", error.what());
    }
}

bool CHostDatabase::transact(const std::function<void(TableStore::CSQLite3Conn&)>& work)
{
    // `work` must not call transact() again, as this mutex is not recursive.
    const std::lock_guard lock(m_mutex);
    try {
        m_connection.InTransaction([&] { work(m_connection); });
        return true;
    } catch (const TableStore::CSQlite3Error& error) {
        // Only SQLite errors become false; other exceptions from `work` reach the caller.
        LOG_ERROR("The host's database refused a transaction: %s", error.what());
        return false;
    }
}

} // namespace host
