// The plug-in's one connection to its local database, which turns failures into results and log lines.
#pragma once

#include <Bedrock/Singleton.h>
#include <TableStore/SQLite3Conn.h>

#include <optional>

namespace WatchDeckPlugin {

/// Opened at each start-up, or on first use. For the GUI thread, and for the start-up job while that thread waits.
class CBaseDBConn : public Bedrock::CSingleton<CBaseDBConn> {
public:
    /// Opens the database anew, so that a start-up after a shut-down reads the file as it is now.
    void Open();
    /// The next use opens it again.
    void Close();

    /// Empty when the statement failed.
    std::optional<TableStore::CSQLite3Recordset> Read(const std::string& sql,
                                                      const TableStore::Parameters& parameters = {});
    /// Runs the statements in one transaction; false when any of them failed, and then nothing has changed.
    bool Write(const std::function<void(TableStore::CSQLite3Conn&)>& statements);

private:
    TableStore::CSQLite3Conn& connection();

    TableStore::CSQLite3Conn m_connection;
    bool m_opened = false;
};

} // namespace WatchDeckPlugin
