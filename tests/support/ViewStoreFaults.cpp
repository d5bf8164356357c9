#include "ViewStoreFaults.h"

#include <StoreHostModule/ViewStore.h>
#include <TableStore/SQLite3Conn.h>

#include <filesystem>

namespace test {
namespace {

using StoreHostModule::DatabasePath;

void execute(const std::string& sql)
{
    TableStore::CSQLite3Conn database;
    database.Open(DatabasePath());
    database.Execute(sql);
}

} // namespace

// File permissions would not do: they do not bind root.
UnwritableViewStore::UnwritableViewStore(const std::vector<std::string>& tables)
{
    for (const std::string& table : tables) {
        for (const char* change : {"INSERT", "UPDATE", "DELETE"}) {
            execute("CREATE TRIGGER " + m_triggers.emplace_back(table + change) + " BEFORE " + change + " ON " + table
                    + " BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
        }
    }
}

UnwritableViewStore::~UnwritableViewStore()
{
    for (const std::string& trigger : m_triggers)
        execute("DROP TRIGGER " + trigger);
}

UnreadableViewStore::UnreadableViewStore()
{
    std::filesystem::rename(DatabasePath(), DatabasePath() + ".away");
    std::filesystem::create_directory(DatabasePath());
}

UnreadableViewStore::~UnreadableViewStore()
{
    std::filesystem::remove(DatabasePath());
    std::filesystem::rename(DatabasePath() + ".away", DatabasePath());
}

// The groups are read in the order of this column, which no change of a group names.
UnreadableViewGroups::UnreadableViewGroups()
{
    execute("ALTER TABLE ViewGroups RENAME COLUMN Position TO Place");
}

UnreadableViewGroups::~UnreadableViewGroups()
{
    execute("ALTER TABLE ViewGroups RENAME COLUMN Place TO Position");
}

} // namespace test
