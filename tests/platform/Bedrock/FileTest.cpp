/*
 * Exercises the file helpers and the logger on real files in the test data folder. The file tests
 * prepare a folder, run one helper and compare what is left in it. The logger tests write through
 * the macros and read the text back. The macros take no logger object, so Logger::Open decides for
 * the whole process where their lines go.
 */
#include <Bedrock/FileUtil.h>
#include <Bedrock/Logger.h>

#include <support/Environment.h>

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>

#include <csignal>
#include <thread>

#include <sys/resource.h>

using namespace Bedrock;

TEST(FileUtil, AFailedReplacementLeavesNothingBehind)
{
    const std::string folder = test::dataFolder().toStdString() + "files/";
    ASSERT_TRUE(FileUtil::CreateFolder(folder + "occupied"));

    // A folder already holds the target name, so renaming a file onto it fails. The listing below
    // filters for files, so it leaves out the folder itself and would show a forgotten temporary
    // file.
    EXPECT_FALSE(FileUtil::WriteAtomically(folder + "occupied", "text"));
    EXPECT_FALSE(FileUtil::ReadAll(folder + "occupied"));
    EXPECT_TRUE(QDir(folder.c_str()).entryList(QDir::Files).isEmpty());
}

// A kill between the temporary file's creation and its renaming leaves it beside the file for good.
TEST(FileUtil, RemovesWhatAnInterruptedWriteLeftBehindAndNothingElse)
{
    const QString folder = test::dataFolder() + "interrupted/";
    ASSERT_TRUE(QDir().mkpath(folder + "Setup.xml.Folder"));
    // A leftover is the file's name, a dot and exactly six ASCII letters or digits.
    const QStringList left = {"Setup.xml.k1LLed", "Setup.xml.000000", "Setup.xml.ZZZZZZ"};
    // Each of these misses the pattern narrowly: "damaged" and "k1LLedX" have seven characters,
    // "k1LLe" has five, and "k1-Led" has a hyphen. The name with the accent has six bytes after
    // the dot but only five characters, so a check that merely counts bytes would take it.
    const QStringList others = {"Setup.xml",
                                "Setup.xml.damaged",
                                "Setup.xml.damaged2",
                                "Setup.xml.k1LLe",
                                "Setup.xml.k1LLedX",
                                "Setup.xml.k1-Led",
                                "Setup.xml.k1L\xc3\xa9"
                                "d",
                                "Setup.xmlk1LLed",
                                "Other.xml.k1LLed",
                                "Setup.xml.k1LLed.k1LLed",
                                "Views",
                                "Views-journal"};
    for (const QString& name : left + others)
        ASSERT_TRUE(FileUtil::WriteAtomically((folder + name).toStdString(), "text")) << name.toStdString();
    // "Folder" and "Linked" have six letters as well, so these two names match; they must stay
    // because they are not regular files.
    ASSERT_TRUE(QFile::link(folder + "Setup.xml", folder + "Setup.xml.Linked"));

    FileUtil::RemoveInterruptedWrites((folder + "Setup.xml").toStdString());
    EXPECT_THAT(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                testing::UnorderedElementsAreArray(others + QStringList{"Setup.xml.Folder", "Setup.xml.Linked"}));
    EXPECT_TRUE(test::logText().contains("Removed [" + folder + "Setup.xml.k1LLed], which an interrupted write left"));

    // Given a folder, the function asks the predicate about the name without its suffix.
    // "Other.xml.k1LLed" is asked about as "Other.xml" and goes, while "Setup.xml.k1LLed.k1LLed"
    // is asked about as "Setup.xml.k1LLed" and stays.
    FileUtil::RemoveInterruptedWrites(folder.toStdString(),
                                      [](const std::string& name) { return name == "Other.xml"; });
    EXPECT_FALSE(QFile::exists(folder + "Other.xml.k1LLed"));
    EXPECT_TRUE(QFile::exists(folder + "Setup.xml.k1LLed.k1LLed"));
    FileUtil::RemoveInterruptedWrites((folder + "absent/Setup.xml").toStdString());
}

TEST(FileUtil, SettingAsideKeepsEveryDamagedVersion)
{
    const std::string path = test::dataFolder().toStdString() + "store";
    FileUtil::WriteAtomically(path, "first");
    const auto first = FileUtil::SetAside(path);
    FileUtil::WriteAtomically(path, "second");
    // The first copy still exists here, so this call has to pick another name or it would
    // overwrite that copy.
    const auto second = FileUtil::SetAside(path);

    EXPECT_FALSE(FileUtil::Exists(path));
    EXPECT_EQ(FileUtil::ReadAll(first.value()), "first");
    EXPECT_EQ(FileUtil::ReadAll(second.value()), "second");
}

TEST(Logger, RotatesAFullFileAndDropsLinesBelowTheThreshold)
{
    const std::string path = test::dataFolder().toStdString() + "logs/rotating.log";
    ASSERT_TRUE(Logger::Open(path));
    const std::string longLine(8 << 10, 'x');
    // 1280 lines of 8192 bytes are exactly 10 MiB, and the time stamps and line breaks push the
    // total beyond it, so the file must rotate at least once.
    for (int i = 0; i < 10 * 128; ++i)
        LOG_INFO("%s", longLine.c_str());
    LOG_DEBUG("detail");
    LOG_WARN("value [%d]", 7);

    EXPECT_TRUE(FileUtil::Exists(path + ".1"));
    const std::string text = FileUtil::ReadAll(path).value();
    EXPECT_LT(text.size(), 10u << 20);
    EXPECT_TRUE(text.find("detail") == std::string::npos);
    // The text ends with a line break, so the search starts one character before it and finds the
    // end of the line before last.
    const std::string lastLine = text.substr(text.rfind('\n', text.size() - 2) + 1);
    EXPECT_THAT(lastLine, testing::MatchesRegex("[^\n]*WARN .*FileTest.cpp.* value \\[7\\]\n"));
}

TEST(Logger, AFullDiskCostsLinesButNeverTheCaller)
{
    LOG_INFO("before");
    // By default this signal ends the process when a write passes the size limit; ignored, it lets
    // the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // With the limit at the log's present size in bytes, the next line has no room. The hard limit
    // stays as it was, since an unprivileged process could not raise it again.
    const rlimit full{static_cast<rlim_t>(test::logText().toUtf8().size()), original.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    // A stream's thread would end the process with an exception that left it.
    std::thread([] { LOG_WARN("lost"); }).join();
    setrlimit(RLIMIT_FSIZE, &original);

    LOG_WARN("after");
    EXPECT_TRUE(test::logText().contains("before"));
    EXPECT_FALSE(test::logText().contains("lost"));
    EXPECT_TRUE(test::logText().contains("after"));
}

// A name with a line break could forge a line of its own, and an escape sequence would reach the reader's terminal.
TEST(Logger, WritesEachCallAsOneLineAndShowsItsControlCharacters)
{
    const std::string path = test::dataFolder().toStdString() + "logs/escaped.log";
    ASSERT_TRUE(Logger::Open(path));
    const std::pair<const char*, const char*> cases[] = {
        {"Gate\n2026-01-01 00:00:00.000 WARN  forged", "Gate\\n2026-01-01 00:00:00.000 WARN  forged"},
        {"a\r\nb\tc", "a\\r\\nb\\tc"},
        {"\x1b[31mred\x1b[0m\x07\x7f", "\\x1b[31mred\\x1b[0m\\x07\\x7f"},
        {"\xc2\x9b"
         "31m\xc2\x85",
         "\\u009b31m\\u0085"},
        {"Süd \xc2\xa0 \xe2\x80\x8f \\n", "Süd \xc2\xa0 \xe2\x80\x8f \\n"},
    };
    for (const auto& [name, shown] : cases)
        LOG_WARN("camera [%s]", name);

    const QStringList lines = QString::fromStdString(FileUtil::ReadAll(path).value()).split('\n', Qt::SkipEmptyParts);
    // The file already holds one line before the first case, hence the 1 here and the offset
    // below. A raw line break that got through would raise the count.
    ASSERT_EQ(lines.size(), 1 + std::size(cases)) << lines.join('\n').toStdString();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(
            lines[int(i) + 1].endsWith(QString::fromUtf8("camera [") + QString::fromUtf8(cases[i].second) + ']'))
            << lines[int(i) + 1].toStdString();
}

// A name of megabytes, logged at every start and stop of its camera, would fill the log by itself.
TEST(Logger, CutsALineThatALogCannotHoldBeforeAWholeCharacter)
{
    const std::string path = test::dataFolder().toStdString() + "logs/cut.log";
    ASSERT_TRUE(Logger::Open(path));
    std::string name = "a";
    // Each Ü takes two bytes, so a cut by byte count alone can split one, and decoding the half
    // would give the replacement character that is checked for below.
    while (name.size() < (10 << 20))
        name += "Ü";
    LOG_INFO("camera [%s] started", name.c_str());
    LOG_INFO("short [%s]", "Ü");

    const QStringList lines = QString::fromStdString(FileUtil::ReadAll(path).value()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_LT(lines[1].toUtf8().size(), 17 * 1024);
    EXPECT_TRUE(lines[1].contains(QString::fromUtf8("camera [aÜÜ")));
    EXPECT_FALSE(lines[1].contains(QChar::ReplacementCharacter));
    EXPECT_TRUE(lines[1].endsWith(" more bytes]")) << lines[1].right(40).toStdString();
    EXPECT_TRUE(lines[2].endsWith(QString::fromUtf8("short [Ü]")));
}
