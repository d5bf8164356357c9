/*
 * Looks up a cell in the current row; the end test comes first, since it guards the row's
 * indexing.
 */
#include "SQLite3Recordset.h"

#include "SQLite3Error.h"

#include <sqlite3.h>

namespace TableStore {

const CSQLite3Recordset::Cell& CSQLite3Recordset::cell(int column) const
{
    if (IsEOF() || column < 0 || static_cast<std::size_t>(column) >= m_rows[m_current].size())
        throw CSQlite3Error(SQLITE_RANGE, "no such row or column");
    return m_rows[m_current][column];
}

} // namespace TableStore
