/*
 * Opens the main view database when it is first needed and turns SQLite errors into plain results.
 * Read and Write both fetch the connection inside their try blocks and answer an error with
 * nullopt or false and a log line; other exceptions pass through.
 */
#include "BaseDBConn.h"

#include <Bedrock/Logger.h>
#include <UtilityKit/LocalDatabase.h>

using TableStore::CSQlite3Error;

namespace WatchDeckPlugin {

void CBaseDBConn::Open()
{
    // Set before the attempt: a database that fails to open is not tried again at each use, only
    // after Close or by another call of Open.
    m_opened = true;
    try {
        utilkitlib::OpenLocalDatabase(m_connection, utilkitlib::kMainViewDatabase);
    } catch (const CSQlite3Error& error) {
        LOG_FATAL("data base error, error code: %d, error message: %s", error.GetErrorCode(), error.what());
    }
}

std::optional<TableStore::CSQLite3Recordset> CBaseDBConn::Read(const std::string& sql,
                                                               const TableStore::Parameters& parameters)
{
    try {
        return connection().Query(sql, parameters);
    } catch (const CSQlite3Error& error) {
        LOG_ERROR("The work state could not be read, [%d]-[%s].", error.GetErrorCode(), error.what());
        return std::nullopt;
    }
}

bool CBaseDBConn::Write(const std::function<void(TableStore::CSQLite3Conn&)>& statements)
{
    try {
        TableStore::CSQLite3Conn& database = connection();
        // Statements report failure by throwing. A caller that catches CSQlite3Error inside its
        // own function hides the failure from this method, which would then return true.
        database.InTransaction([&] { statements(database); });
    } catch (const CSQlite3Error& error) {
        LOG_ERROR("The work state could not be saved, [%d]-[%s].", error.GetErrorCode(), error.what());
        return false;
    }
    return true;
}

void CBaseDBConn::Close()
{
    m_connection.Close();
    m_opened = false;
}

TableStore::CSQLite3Conn& CBaseDBConn::connection()
{
    if (!m_opened)
        Open();
    return m_connection;
}

} // namespace WatchDeckPlugin
