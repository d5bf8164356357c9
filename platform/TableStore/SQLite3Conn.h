// A connection to one SQLite file, for one thread at a time; every failure throws CSQlite3Error.
#pragma once

#include "SQLite3Error.h"
#include "SQLite3Recordset.h"

#include <functional>
#include <memory>
#include <variant>

struct sqlite3;

namespace TableStore {

/// The values of a statement's "?" placeholders, in order.
using Parameter = std::variant<std::int64_t, std::string>;
using Parameters = std::vector<Parameter>;

class CSQLite3Conn {
public:
    /// Opens the file, creating an empty one when it is missing.
    void Open(const std::string& path);

    /// Opens the file and runs `schema`, a script of "CREATE ... IF NOT EXISTS" statements. A damaged file is
    /// logged, kept under another name and replaced by a new one.
    void OpenOrRenew(const std::string& path, const std::string& schema);

    void Close() { m_pDatabase.reset(); }
    bool IsOpen() const { return m_pDatabase != nullptr; }

    /// Runs one statement and returns the number of rows that it inserted, changed or deleted.
    int Execute(const std::string& sql, const Parameters& parameters = {});
    CSQLite3Recordset Query(const std::string& sql, const Parameters& parameters = {});

    /// Stores everything that `work` does or, when it or the commit throws, nothing. Does not nest.
    void InTransaction(const std::function<void()>& work);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    sqlite3* database() const;
    void openChecked(const std::string& path, const std::string& schema);
    void executeScript(const std::string& script);

    std::unique_ptr<sqlite3, Closer> m_pDatabase;
};

} // namespace TableStore
