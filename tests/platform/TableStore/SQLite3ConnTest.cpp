#include <Bedrock/FileUtil.h>
#include <TableStore/SQLite3Conn.h>
#include <support/Environment.h>

#include <gtest/gtest.h>

using namespace TableStore;
namespace FileUtil = Bedrock::FileUtil;

namespace {

constexpr char kSchema[] = "CREATE TABLE IF NOT EXISTS Notes (Id INTEGER UNIQUE, Text TEXT);";

class SQLite3Conn : public testing::Test {
protected:
    void SetUp() override { database.OpenOrRenew(path, kSchema); }

    void insert(int id, const std::string& text) { database.Execute("INSERT INTO Notes VALUES (?, ?)", {id, text}); }
    int count() { return database.Query("SELECT count(*) FROM Notes").GetInt(0); }

    const std::string path = test::dataFolder().toStdString() + "notes";
    CSQLite3Conn database;
};

TEST_F(SQLite3Conn, StoresAnyTextAsAValue)
{
    const std::string text = std::string("'); DROP TABLE Notes; -- \0 ü", 29);
    insert(-7, text);
    database.OpenOrRenew(path, kSchema);

    CSQLite3Recordset rows = database.Query("SELECT Id, Text FROM Notes WHERE Text = ?", {text});
    EXPECT_EQ(rows.GetInt(0), -7);
    EXPECT_EQ(rows.GetString(1), text);
    EXPECT_THROW(rows.GetInt(2), CSQlite3Error);
    rows.Next();
    EXPECT_TRUE(rows.IsEOF());
}

TEST_F(SQLite3Conn, AFailedTransactionChangesNothing)
{
    insert(1, "kept");
    const auto clashing = [this] {
        insert(2, "lost");
        insert(1, "taken");
    };
    EXPECT_THROW(database.InTransaction(clashing), CSQlite3Error);
    EXPECT_EQ(count(), 1);

    database.InTransaction([this] { insert(2, "next"); });
    EXPECT_EQ(count(), 2);
}

TEST_F(SQLite3Conn, SetsADamagedFileAsideAndStartsAnew)
{
    insert(1, "old");
    database.Close();
    std::string brokenPages = *FileUtil::ReadAll(path);
    std::fill(brokenPages.begin() + brokenPages.size() / 2, brokenPages.end(), '\xff');

    for (const std::string& contents : {brokenPages, std::string(200, 'x')}) {
        ASSERT_TRUE(FileUtil::WriteAtomically(path, contents));
        database.OpenOrRenew(path, kSchema);
        EXPECT_EQ(count(), 0);
        EXPECT_EQ(FileUtil::ReadAll(path + ".damaged"), contents);
        database.Close();
        std::remove((path + ".damaged").c_str());
    }
}

TEST_F(SQLite3Conn, OtherFailuresLeaveTheFileAloneAndTheConnectionClosed)
{
    insert(1, "kept");
    EXPECT_THROW(database.OpenOrRenew(path, "no SQL"), CSQlite3Error);
    EXPECT_THROW(count(), CSQlite3Error);

    database.Open(path);
    EXPECT_EQ(count(), 1);
}

} // namespace
