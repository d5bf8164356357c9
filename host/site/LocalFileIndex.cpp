/*
 * Writes and reads the rows of the LocalFile table in the shared database, each row describing one
 * file by its path, names, GUIDs and times. Both ways of adding a record end in the same REPLACE
 * statement, and both ways of reading go through select, which builds records from rows by column
 * position. No copy is kept in memory, so a read runs a query each time. The order of the table's
 * columns thus ties the insert and select together.
 */
#include "LocalFileIndex.h"

#include <Bedrock/GuidUtil.h>

namespace host {

using ovixzentor::LocalFileRecord;

bool CLocalFileIndex::addLocalFileRecord(std::string& recordId, const std::string& elementGUID,
                                         const std::string& groupGUID, const std::string& fileName,
                                         const std::string& filePath, const std::string& picturePath,
                                         int64_t createTime, int64_t beginTime, int64_t endTime)
{
    // Each call makes a new ID, even for a path that already has a record, so an ID handed out
    // earlier may no longer be in the table.
    const std::string id = Bedrock::GuidUtil::CreateGuid();
    const bool stored = m_database->transact([&](TableStore::CSQLite3Conn& connection) {
        // The values are bound by position without a list of columns, so their order must be that
        // of the table and of the enum in select.
        connection.Execute(
            "REPLACE INTO LocalFile VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {id, elementGUID, groupGUID, fileName, filePath, picturePath, createTime, beginTime, endTime});
    });
    // A failed transaction leaves the caller's recordId as it was.
    if (stored)
        recordId = id;
    return stored;
}

bool CLocalFileIndex::addLocalPictureRecord(std::string& recordId, const std::string& elementGUID,
                                            const std::string& groupGUID, const std::string& fileName,
                                            const std::string& filePath, int64_t createTime)
{
    return addLocalFileRecord(recordId, elementGUID, groupGUID, fileName, filePath, {}, createTime,
                              LocalFileRecord::kUnknownTime, LocalFileRecord::kUnknownTime);
}

bool CLocalFileIndex::queryLocalFileRecord(LocalFileRecord& record, const std::string& filePath)
{
    const auto found = select("SELECT * FROM LocalFile WHERE FilePath = ?", {filePath});
    if (!found.empty())
        record = found.front();
    return !found.empty();
}

std::vector<LocalFileRecord> CLocalFileIndex::records() const
{
    // A replaced row is deleted and inserted anew, so a file written again to an old path moves to
    // the end.
    return select("SELECT * FROM LocalFile ORDER BY rowid");
}

std::vector<LocalFileRecord> CLocalFileIndex::select(const char* statement,
                                                     const TableStore::Parameters& parameters) const
{
    // These count from 0 in the order of the table's columns, as SELECT * yields them: Id is 0 and
    // End is 8.
    enum Column { Id, Element, Group, Name, Path, Picture, Created, Begin, End };

    std::vector<LocalFileRecord> found;
    m_database->transact([&](TableStore::CSQLite3Conn& connection) {
        for (auto row = connection.Query(statement, parameters); !row.IsEOF(); row.Next()) {
            found.push_back({row.GetString(Id), row.GetString(Element), row.GetString(Group), row.GetString(Name),
                             row.GetString(Path), row.GetString(Picture), row.GetInt64(Created), row.GetInt64(Begin),
                             row.GetInt64(End)});
        }
    });
    return found;
}

} // namespace host
