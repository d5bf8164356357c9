// The rows that a query returned, read front to back; it holds no lock and may outlive its connection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TableStore {

class CSQLite3Recordset {
public:
    /// A stored value as SQLite converts it to either type; NULL is 0 and the empty text.
    struct Cell {
        std::int64_t number = 0;
        std::string text;
    };
    using Row = std::vector<Cell>;

    CSQLite3Recordset() = default;
    explicit CSQLite3Recordset(std::vector<Row> rows) : m_rows(std::move(rows)) {}

    bool IsEOF() const { return m_current >= m_rows.size(); }
    void Next() { ++m_current; }

    /// Columns count from 0. Reading past the last row or column throws CSQlite3Error.
    int GetInt(int column) const { return static_cast<int>(cell(column).number); }
    std::int64_t GetInt64(int column) const { return cell(column).number; }
    std::string GetString(int column) const { return cell(column).text; }

private:
    const Cell& cell(int column) const;

    std::vector<Row> m_rows;
    std::size_t m_current = 0;
};

} // namespace TableStore
