#include <ovixzentor/UserID.h>
#include <playwindow/controller/Device/DeviceCfgManager.h>
#include <support/Printers.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

namespace {

using OvixPlayWindow::CDeviceCfgManager;

TEST(DeviceCfgManager, TellsTheOutcomeOfADoorByItsWholeCode)
{
    const ovixzentor::CameraDoorInfo door{"access", "front", "Hall", "Front Door", "access", "Hall"};
    const struct {
        std::string code;
        QString ending;
    } cases[] = {
        {"17-0", " Succeed"},
        {"17-00", "OperationFailedErrorCode17-00"},
        {"50-7", "OperationFailed:DeviceOfflineOrConnectionTimeout"},
        {"50-70", "OperationFailedErrorCode50-70"},
        {"", " OperationFailed"},
    };
    for (const auto& row : cases) {
        const QString text = CDeviceCfgManager::DoorOperateText(door, "OpenDoor", row.code);
        EXPECT_TRUE(text.startsWith("AccessControlPointsInTheGroupHallFront Door OpenDoor ")) << text.toStdString();
        EXPECT_TRUE(text.endsWith(row.ending)) << text.toStdString();
    }
}

TEST(DeviceCfgManager, OpensForACommandNumberItDoesNotKnow)
{
    EXPECT_STREQ(CDeviceCfgManager::LockCommandText(0), "CLOSE");
    EXPECT_STREQ(CDeviceCfgManager::LockCommandText(3), "ALWAYSCLOSE");
    EXPECT_STREQ(CDeviceCfgManager::LockCommandText(7), "OPEN");
    EXPECT_STREQ(CDeviceCfgManager::LockCommandText(-1), "OPEN");
}

TEST(DeviceCfgManager, ADeviceWithoutLoginHasNoTrafficStatistics)
{
    // The answer comes from the pool's thread, queued to this one.
    QObject receiver;
    QList<bool> answers;
    QObject::connect(CDeviceCfgManager::Instance(), &CDeviceCfgManager::SignalGetNetAppAbilityFinished, &receiver,
                     [&answers](bool show) { answers << show; });
    CDeviceCfgManager::Instance()->PostGetNetAppAbilityTask(ovixzentor::kInvalidUserID);
    ASSERT_TRUE(test::waitUntil([&] { return !answers.isEmpty(); }));
    EXPECT_EQ(answers, QList<bool>{false});
}

} // namespace
