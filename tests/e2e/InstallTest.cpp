/*
 * Installs the build into a temporary folder, starts the program from there and reads its memory
 * map to see where its libraries were loaded from.
 */
#include "EndToEnd.h"

namespace test {
namespace {

TEST_F(EndToEnd, TheInstalledProgramRunsWithoutTheBuildFolder)
{
    const QTemporaryDir prefix;
    QProcess install;
    install.start(CMAKE_COMMAND, {"--install", BUILD_FOLDER, "--prefix", prefix.path()});
    install.waitForFinished(-1);
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    m_program.start(prefix.filePath("bin/watchdeck"));
    m_page.awaitWall(2, {kGate, kDock});
    const std::string mappedFiles = m_program.processFile("maps").toStdString();
    EXPECT_THAT(mappedFiles, testing::HasSubstr("/libWatchDeckPlugin.so"));
    // The slash keeps a neighbour such as build-old from matching when the build folder is build.
    EXPECT_THAT(mappedFiles, testing::Not(testing::HasSubstr(BUILD_FOLDER "/")));
    EXPECT_EQ(m_program.stop(SIGTERM), 0);
}

} // namespace
} // namespace test
