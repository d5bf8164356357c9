/*
 * Runs SQL on one SQLite file and turns failed result codes into exceptions. Execute and Query
 * prepare, bind, step through and finalize a statement within the call, so none stays open between
 * calls; both need a successful Open first. OpenOrRenew adds an integrity check and the schema to
 * opening, and begins again once with a new file if the old one is damaged. InTransaction depends
 * on the exceptions to know when to roll back.
 */
#include "SQLite3Conn.h"

#include <Bedrock/FileUtil.h>

#include <sqlite3.h>

namespace TableStore {
namespace {

// How long a statement waits for another connection to finish its transaction.
constexpr int kBusyTimeoutMs = 2000;

// The message belongs to the connection's latest call, so check a result before calling SQLite
// again on that connection.
void throwUnlessOk(int result, sqlite3* database)
{
    if (result != SQLITE_OK)
        throw CSQlite3Error(result, sqlite3_errmsg(database));
}

bool meansDamage(const CSQlite3Error& error)
{
    return error.GetErrorCode() == SQLITE_CORRUPT || error.GetErrorCode() == SQLITE_NOTADB;
}

// Binds texts without copying them, so it must not outlive its parameters.
class CStatement {
public:
    CStatement(sqlite3* database, const std::string& sql, const Parameters& parameters) : m_pDatabase(database)
    {
        sqlite3_stmt* statement = nullptr;
        // A failed prepare leaves the pointer null, so throwing before the member takes it over
        // leaks nothing.
        throwUnlessOk(sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr), database);
        m_pStatement.reset(statement);

        // SQLite would run an unbound placeholder as NULL, so a short list is refused here.
        if (static_cast<std::size_t>(sqlite3_bind_parameter_count(statement)) != parameters.size())
            throw CSQlite3Error(SQLITE_RANGE, "wrong number of parameters");
        int index = 0;
        for (const Parameter& parameter : parameters)
            throwUnlessOk(bind(++index, parameter), database);
    }

    // False once there is no further row.
    bool step()
    {
        const int result = sqlite3_step(m_pStatement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            throw CSQlite3Error(result, sqlite3_errmsg(m_pDatabase));
        return result == SQLITE_ROW;
    }

    CSQLite3Recordset::Row row() const
    {
        sqlite3_stmt* statement = m_pStatement.get();
        CSQLite3Recordset::Row cells(sqlite3_column_count(statement));
        int column = 0;
        for (CSQLite3Recordset::Cell& cell : cells) {
            cell.number = sqlite3_column_int64(statement, column);
            // The order matters: fetching the text may convert the value, and the byte count then
            // fits the converted form.
            if (const unsigned char* text = sqlite3_column_text(statement, column))
                cell.text.assign(text, text + sqlite3_column_bytes(statement, column));
            ++column;
        }
        return cells;
    }

private:
    int bind(int index, const Parameter& parameter)
    {
        if (const auto* text = std::get_if<std::string>(&parameter))
            return sqlite3_bind_text64(m_pStatement.get(), index, text->data(), text->size(), SQLITE_STATIC,
                                       SQLITE_UTF8);
        return sqlite3_bind_int64(m_pStatement.get(), index, std::get<std::int64_t>(parameter));
    }

    sqlite3* m_pDatabase;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> m_pStatement{nullptr, &sqlite3_finalize};
};

} // namespace

void CSQLite3Conn::Closer::operator()(sqlite3* database) const
{
    sqlite3_close_v2(database);
}

void CSQLite3Conn::Open(const std::string& path)
{
    // An earlier connection goes first, so a failed call leaves this object closed.
    Close();
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands out a handle that must be closed even when opening failed.
    std::unique_ptr<sqlite3, Closer> opened(handle);
    throwUnlessOk(result, handle);
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    m_pDatabase = std::move(opened);
}

void CSQLite3Conn::OpenOrRenew(const std::string& path, const std::string& schema)
{
    try {
        openChecked(path, schema);
    } catch (const CSQlite3Error& error) {
        // A lock or a missing folder is no reason to discard data, so only damage renews the file;
        // openChecked has closed it by now.
        if (!meansDamage(error) || !Bedrock::FileUtil::SetAside(path))
            throw;
        openChecked(path, schema);
    }
}

int CSQLite3Conn::Execute(const std::string& sql, const Parameters& parameters)
{
    CStatement statement(database(), sql, parameters);
    while (statement.step()) {
    }
    // Only INSERT, UPDATE and DELETE set this count; after other statements it is left over from
    // an earlier one.
    return sqlite3_changes(database());
}

CSQLite3Recordset CSQLite3Conn::Query(const std::string& sql, const Parameters& parameters)
{
    CStatement statement(database(), sql, parameters);
    std::vector<CSQLite3Recordset::Row> rows;
    while (statement.step())
        rows.push_back(statement.row());
    return CSQLite3Recordset(std::move(rows));
}

void CSQLite3Conn::InTransaction(const std::function<void()>& work)
{
    // Outside the try, so a BEGIN that fails here rolls back nothing.
    Execute("BEGIN");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // Unchecked: after some errors, a full disk for one, SQLite has rolled back already.
        sqlite3_exec(m_pDatabase.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3* CSQLite3Conn::database() const
{
    if (!IsOpen())
        throw CSQlite3Error(SQLITE_MISUSE, "the database is not open");
    return m_pDatabase.get();
}

void CSQLite3Conn::openChecked(const std::string& path, const std::string& schema)
{
    Open(path);
    try {
        // Gives "ok" or the first problem found; a file that is no database throws from Query
        // instead.
        const std::string verdict = Query("PRAGMA quick_check(1)").GetString(0);
        if (verdict != "ok")
            throw CSQlite3Error(SQLITE_CORRUPT, verdict);
        InTransaction([&] { executeScript(schema); });
    } catch (const CSQlite3Error&) {
        Close();
        throw;
    }
}

void CSQLite3Conn::executeScript(const std::string& script)
{
    // Execute would run just the first statement of the script, as a prepare compiles no more than
    // one.
    throwUnlessOk(sqlite3_exec(database(), script.c_str(), nullptr, nullptr, nullptr), database());
}

} // namespace TableStore
