// The database in which the host keeps its own data, shared by any number of threads.
#pragma once

#include <TableStore/SQLite3Conn.h>

#include <mutex>

namespace host {

class CHostDatabase {
public:
    /// Opens the file in the data folder. When that fails it is logged, and every transaction fails.
    CHostDatabase();

    /// Stores all that `work` does or, logging why, nothing.
    bool transact(const std::function<void(TableStore::CSQLite3Conn&)>& work);

private:
    std::mutex m_mutex;
    TableStore::CSQLite3Conn m_connection;
};

} // namespace host
