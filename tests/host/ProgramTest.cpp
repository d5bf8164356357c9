#include <Bedrock/FileUtil.h>
#include <support/Environment.h>
#include <support/Printers.h>
#include <support/Wait.h>
#include <support/Xvfb.h>

#include <QDirIterator>
#include <QProcess>

#include <gmock/gmock.h>

#include <csignal>

#include <sys/stat.h>

namespace {

using namespace testing;

class Program : public Test {
protected:
    void start(const QStringList& arguments)
    {
        m_process.setProcessEnvironment(m_environment);
        m_process.start(WATCHDECK_PROGRAM, arguments);
        ASSERT_TRUE(m_process.waitForStarted());
    }

    int exitCode()
    {
        EXPECT_TRUE(test::waitUntil([this] { return m_process.state() == QProcess::NotRunning; }));
        EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit) << errors();
        return m_process.exitCode();
    }

    std::string errors() { return m_process.readAllStandardError().toStdString(); }

    void removeDisplay()
    {
        m_environment.remove("QT_QPA_PLATFORM");
        m_environment.remove("DISPLAY");
    }

    static std::string contents(const QString& path)
    {
        return Bedrock::FileUtil::ReadAll(path.toStdString()).value_or("");
    }

    const QString m_siteFile = test::dataFolder() + "site.json";
    const QString m_dataFolder = test::dataFolder() + "dätä";
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_process;
};

TEST_F(Program, AnswersHelpAndVersionWithoutADisplay)
{
    removeDisplay();
    for (const auto& [option, answer] : {std::pair{"--help", "--data-dir DIR"}, {"--version", "WatchDeck "}}) {
        start({option});
        EXPECT_EQ(exitCode(), 0);
        EXPECT_THAT(m_process.readAllStandardOutput().toStdString(), HasSubstr(answer));
    }
}

TEST_F(Program, SaysInOneLineWhyItCannotStart)
{
    struct Case {
        QStringList arguments;
        int code;
        std::string message;
    };
    const auto check = [this](const Case& expected) {
        start(expected.arguments);
        EXPECT_EQ(exitCode(), expected.code);
        EXPECT_THAT(errors(), AllOf(HasSubstr(expected.message), MatchesRegex("watchdeck: [^\n]*\n")));
    };
    Bedrock::FileUtil::WriteAtomically(m_siteFile.toStdString(), R"({"groups": [7]})");

    check({{"--data-dir", m_siteFile + "/below-a-file"}, 1, "cannot write to the data folder"});
    removeDisplay();
    check({{"--site", m_siteFile}, 2, m_siteFile.toStdString() + ": groups[0]: expected an object"});
    check({{"--site", m_siteFile + ".absent"}, 2, "site.json.absent: cannot be read"});
    const QString pipe = test::dataFolder() + "site.fifo";
    ASSERT_EQ(::mkfifo(qPrintable(pipe), 0600), 0);
    check({{"--site", pipe}, 2, "site.fifo: cannot be read: not a regular file"});
    Bedrock::FileUtil::WriteAtomically(m_siteFile.toStdString(), R"({"groups": [{"name": "Yard", "cameras": [
        {"name": "Gate", "main": "http://127.0.0.1:9/1"}]}]})");
    check({{"--site", m_siteFile}, 2, "groups[0].cameras[0].main: only rtsp://, rtsps:// and video files"});
    check({{"--sight"}, 2, "Unknown option 'sight'"});
    check({{}, 1, "no display"});
    m_environment.insert("DISPLAY", ":4711");
    check({{}, 1, "cannot open the display :4711"});
}

TEST_F(Program, EndsInGoodOrderOnASignalAndLeaksNoPassword)
{
    Bedrock::FileUtil::WriteAtomically(m_siteFile.toStdString(), R"({"firstStart": ["Gate"], "groups": [
        {"name": "Yard", "cameras": [{"name": "Gate", "main": "rtsp://user:hunter2@127.0.0.1:9/1"}]}]})");
    const QString log = m_dataFolder + "/log/watchdeck.log";
    const test::Xvfb server({1280, 720});
    removeDisplay();
    m_environment.insert("DISPLAY", server.display());

    for (const int number : {SIGTERM, SIGINT}) {
        QFile::remove(log);
        start({"--site", m_siteFile, "--data-dir", m_dataFolder});
        ASSERT_TRUE(test::waitUntil([&] {
            return contents(log).find("Init MainView UI Success.") != std::string::npos;
        })) << errors();

        kill(static_cast<pid_t>(m_process.processId()), number);
        EXPECT_EQ(exitCode(), 0);
        EXPECT_THAT(errors(), Not(HasSubstr("hunter2")));
        for (QDirIterator files(m_dataFolder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            EXPECT_EQ(contents(files.next()).find("hunter2"), std::string::npos) << files.fileName().toStdString();
    }
}

} // namespace
