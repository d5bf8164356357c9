#include <support/ChildProcess.h>
#include <support/Environment.h>
#include <support/Isolation.h>
#include <support/Xvfb.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const test::Xvfb server;
    qputenv("DISPLAY", server.display());
    // As in the program's tests: no session bus, whose connection Qt would otherwise open for its theme.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // With a home of its own, the window manager takes the system's settings rather than the user's.
    const QTemporaryDir home;
    const test::ChildProcess windowManager({"env", "DISPLAY=" + server.display(), "HOME=" + home.path(),
                                            "XDG_CONFIG_HOME=" + home.path(), "openbox", "--sm-disable", "--startup",
                                            "echo ready"});
    const test::Environment environment(argc, argv, "xcb");
    testing::UnitTest::GetInstance()->listeners().Append(new test::Isolation);
    return RUN_ALL_TESTS();
}
