// The client's local databases: where their files lie and which tables they hold.
#pragma once

#include <TableStore/SQLite3Conn.h>

namespace utilkitlib {

/// What the operator was looking at when work last stopped.
inline constexpr char kMainViewDatabase[] = "MainView";

/// Opens the named database in the component folder and creates the tables that it lacks; a damaged file is
/// set aside first. Throws TableStore::CSQlite3Error.
void OpenLocalDatabase(TableStore::CSQLite3Conn& connection, const std::string& name);

} // namespace utilkitlib
