/*
 * Calls the exported functions and watches the relay's signals, which must have fired by the time
 * each call returns.
 */
#include <WatchDeckPlugin/Exports.h>
#include <WatchDeckPlugin/logical/PTZ/JoysticKeyboardCtrlMgr.h>

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace std::string_literals;
using Relay = CJoysticKeyboardCtrlMgr;

namespace {

TEST(JoystickRelay, PassesCommandsOnAndPacksThe3DRecord)
{
    QSignalSpy commands(Relay::Instance(), &Relay::signalCtrlJoysticKeyboard);
    ctrlJoysticKeyboard(1, 70, 707, true, 3, 5, false);
    ASSERT_EQ(commands.size(), 1);
    EXPECT_TRUE(commands.front() == QVariantList({1, 70, 707, true, 3, 5, false}));

    std::string bytes;
    QObject receiver;
    QObject::connect(Relay::Instance(), &Relay::signalctrlJoysticKeyboard3DPtzCtrl, &receiver,
                     [&](int windowType, int windowIndex, PKB3DPTZCONTROL control, bool stop) {
                         EXPECT_EQ(std::tuple(windowType, windowIndex, stop), std::tuple(2, 64, true));
                         bytes.assign(reinterpret_cast<const char*>(control), sizeof *control);
                     });
    // The record takes 16 bytes. Only the low byte of each number goes in, so 300 (0x12c) becomes
    // 0x2c and -1 becomes 0xff. The text has ten bytes, the last of them zero, so nine characters
    // of "twelve chars" are kept.
    ctrlJoysticKeyboard3DPtzCtrl(2, 64, 1, 300, 3, 4, -1, 6, "twelve chars", true);
    EXPECT_EQ(bytes, "\x01\x2c\x03\x04\xff\x06twelve ch\0"s);
    ctrlJoysticKeyboard3DPtzCtrl(2, 64, 0, 0, 0, 0, 0, 0, "", true);
    EXPECT_EQ(bytes, std::string(16, '\0'));
}

} // namespace
