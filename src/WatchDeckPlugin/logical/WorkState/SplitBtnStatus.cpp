/*
 * Keeps one text in a database table: saving deletes the rows that are there and inserts the new
 * one within a single Write, so a query needs to look only at the first row.
 */
#include "SplitBtnStatus.h"

#include "BaseDBConn.h"

using WatchDeckPlugin::CBaseDBConn;

bool QuerySplitBtnStatus(std::string& status)
{
    const auto rows = CBaseDBConn::Instance()->Read("SELECT SplitBtnStatus FROM SplitBtnStatusInToolBar");
    // A failed read and an empty table give the same answer.
    if (!rows || rows->IsEOF())
        return false;
    status = rows->GetString(0);
    return true;
}

bool SaveSplitBtnStatus(const std::string& status)
{
    return CBaseDBConn::Instance()->Write([&status](TableStore::CSQLite3Conn& database) {
        database.Execute("DELETE FROM SplitBtnStatusInToolBar");
        database.Execute("INSERT INTO SplitBtnStatusInToolBar (SplitBtnStatus) VALUES (?)", {status});
    });
}
