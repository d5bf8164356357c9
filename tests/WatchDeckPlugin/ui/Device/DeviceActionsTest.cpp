/*
 * Checks what the page does with a camera's device: time checks, configuration, sound, volumes and
 * stopping its live views. Requests enter as signals of the tree or a play window, or as clicks on
 * the page's buttons. Their outcome is read from the notices, the operation log, the log text and
 * the simulated device. Time checks are answered by the mocked host while the page keeps running,
 * so those tests wait for a notice and then settle before they count.
 */
#include "../PageTest.h"

#include <Bedrock/ErrorPairs.h>
#include <JSONStruct/Devices/TimeSyncMessages.h>
#include <OvixGUIToolkit/widgets/VolumeButton.h>
#include <devices/DeviceRegistry.h>
#include <media/sound/Loudspeaker.h>
#include <support/Environment.h>
#include <support/ModalBoxes.h>
#include <support/Notices.h>
#include <support/Operator.h>

#include <QScopeGuard>
#include <QSlider>

#include <thread>

using namespace ScreenModelKit;
using OvixGUIToolkit::CVolumeButton;
using testing::_;

namespace {

class DeviceActions : public test::PageTest {
protected:
    // May be called again within a test, as the latest ON_CALL takes precedence. The code is
    // captured by value because the action runs long after this helper has returned.
    void answerTimeChecksWith(const std::string& code)
    {
        ON_CALL(host, Call("http /Zentor/v1/video/synTimes 1", _, _))
            .WillByDefault([code](const std::string&, void*, void* response) {
                // The mock passes the response as an untyped pointer, so the cast has to match the
                // type used for this request. One result is added, for the one device asked about.
                static_cast<protocol::DeviceResultListData*>(response)->deviceResultList.emplace_back().code = code;
            });
    }

    // Positions count from 0. The window is also selected, since the page's sound and volume
    // buttons work on the selected one.
    void play(const char* camera, int position)
    {
        ASSERT_TRUE(page->StartCameraLiveView(&site.camera(camera), window(position), false));
        page->SetSelectedPlayWindow(window(position));
        test::settle();
    }

    // The log keeps entries from earlier rounds, so callers compare the count before and after an
    // action.
    static long syncEntries()
    {
        const auto codes = test::operationCodes();
        return std::count(codes.begin(), codes.end(), OperationLog::SynchronizeTime);
    }

    // Bound when the fixture is constructed, after the base class has set up its site.
    host::CCamera& gate = site.camera("Gate");
    test::Notices notices;
};

TEST_F(DeviceActions, OnlyThePageThatAskedReportsATimeCheck)
{
    // A second page that must stay silent. If it reported too, the counts below would be 2.
    ASSERT_NE(open(1), nullptr);
    answerTimeChecksWith("17-0");
    emit tree().SignalMenuCheckTime(gate.getGUID());
    ASSERT_TRUE(test::waitUntil([&] { return notices.saw("SynchronizationCompleted"); }));

    answerTimeChecksWith("17-1");
    emit window(0)->signalCheckTime(gate.getGUID());
    ASSERT_TRUE(test::waitUntil([&] { return notices.saw("AdjustingTimeFailed"); }));
    // Gives the other page time to show a notice of its own before they are counted.
    test::settle();

    EXPECT_EQ(notices.count("SynchronizationCompleted"), 1);
    EXPECT_EQ(notices.count("AdjustingTimeFailed"), 1);
    EXPECT_TRUE(notices.shown().last().contains("Gate"));
    // Two checks were made but only the successful one is logged, under the name of the device and
    // not that of the camera.
    ASSERT_THAT(test::operationCodes(), testing::ElementsAre(OperationLog::SynchronizeTime));
    EXPECT_EQ(test::operationLog().front().subject.deviceName, gate.getCameraDeviceData().deviceName);
}

// Only the answer 17-0 counts as success and is logged. Another number in the same group, another
// group and a text that is no code all give the failure notice, which names the camera.
TEST_F(DeviceActions, TheHostsAnswerToATimeCheckDecidesTheNotice)
{
    struct Case {
        std::string answer;
        const char* notice;
        bool logged;
    };
    const Case cases[] = {{"17-0", "SynchronizationCompleted", true},
                          {"17-1", "AdjustingTimeFailed", false},
                          {"50-7", "AdjustingTimeFailed", false},
                          {"not a code", "AdjustingTimeFailed", false}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.answer);
        // Cleared for each row, so that exactly one notice is expected from this answer.
        notices.clear();
        const auto entries = syncEntries();
        answerTimeChecksWith(row.answer);
        emit tree().SignalMenuCheckTime(gate.getGUID());
        ASSERT_TRUE(test::waitUntil([&] { return notices.saw(row.notice); }));
        test::settle();
        EXPECT_EQ(notices.shown().size(), 1);
        EXPECT_EQ(syncEntries() - entries, row.logged ? 1 : 0);
        if (!row.logged)
            EXPECT_TRUE(notices.shown().last().contains("Gate"));
    }
}

TEST_F(DeviceActions, ThePageStaysLiveWhileTheHostSynchronisesTheClock)
{
    // Both flags are atomic because the host's action sets and reads them on another thread than
    // the test.
    std::atomic<bool> asked = false;
    std::atomic<bool> released = false;
    const auto release = qScopeGuard([&] { released = true; }); // also when the test fails
    ON_CALL(host, Call("http /Zentor/v1/video/synTimes 1", _, _))
        .WillByDefault([&](const std::string&, void*, void* response) {
            asked = true;
            // Keeps the request unanswered until the test lets it go. Had the page asked on its
            // own thread, the emit below would never return.
            while (!released)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            static_cast<protocol::DeviceResultListData*>(response)->deviceResultList.emplace_back().code = "17-0";
        });
    emit tree().SignalMenuCheckTime(gate.getGUID());
    ASSERT_TRUE(test::waitUntil([&] { return asked.load(); }));

    // The host holds the request, and the operator goes on working.
    doubleClick("Dock");
    EXPECT_THAT(shown(), testing::ElementsAre("Dock", "", "", ""));
    // The success notice must not come before the host has answered.
    EXPECT_FALSE(notices.saw("SynchronizationCompleted"));

    released = true;
    EXPECT_TRUE(test::waitUntil([&] { return notices.saw("SynchronizationCompleted"); }));
}

// The three configuration signals need the right to remote configuration and the time check needs
// its own. All four are refused, yet the same text appears only once among the notices shown.
TEST_F(DeviceActions, EachNeedsItsRightOverTheDevice)
{
    // Answers any modal dialog that opens, which would otherwise block the test, and records it.
    const test::ModalBoxes boxes(QDialog::Accepted);
    test::deny(Right::RemoteConfiguration, gate.getDeviceGUID());
    test::deny(Right::TimeSynchronization, gate.getDeviceGUID());

    for (const auto action : {&CMVResourceView::SignalMenuShowConfig, &CMVResourceView::SignalMenuProxyWebConfig,
                              &CMVResourceView::SignalMenuMoreRemConfig, &CMVResourceView::SignalMenuCheckTime})
        (tree().*action)(gate.getGUID());
    EXPECT_EQ(notices.count("UserHasNoPermission"), 4);
    EXPECT_EQ(notices.shown().size(), 1);
    EXPECT_TRUE(boxes.seen().isEmpty());
}

TEST_F(DeviceActions, ConfigurationOpensOrSaysWhyNot)
{
    const test::ModalBoxes boxes(QDialog::Accepted);
    // The password serves as a marker that the last check looks for in the log, where it must not
    // turn up.
    gate.amendRecords([](host::CameraRecords& records) { records.device.password = "hunter2"; });

    emit tree().SignalMenuShowConfig(gate.getGUID());
    EXPECT_TRUE(boxes.saw("RemoteConfiguration"));
    emit window(0)->SignalMoreRemConfig(gate.getGUID());
    EXPECT_TRUE(boxes.saw("AdvancedConfig"));
    emit tree().SignalMenuProxyWebConfig(gate.getGUID());
    EXPECT_TRUE(notices.saw("TheCameraOffersNoWebConfiguration"));

    // From here on the same request gives a notice instead of a dialog, so the number of boxes
    // stays at 2.
    gate.amendRecords([](host::CameraRecords& records) { records.device.linkKind = ovixzentor::Device::CloudLink; });
    emit tree().SignalMenuShowConfig(gate.getGUID());
    EXPECT_TRUE(notices.saw("RemoteConfigOperationFailedDeviceNotSupportOrNetworkBroken"));
    EXPECT_EQ(boxes.seen().size(), 2);
    EXPECT_FALSE(test::logText().contains("hunter2"));
}

TEST_F(DeviceActions, WithoutASoundCardTheSpeakerStaysOffAndSaysWhy)
{
    // A changed copy of the device's description, registered again so that its first channel has
    // sound.
    devices::DeviceSpec spec = site.device("Gate").spec();
    spec.channels.front().hasSound = true;
    devices::CDeviceRegistry::Instance()->add(spec);
    gate.amendRecords([](host::CameraRecords& records) { records.device.linkKind = ovixzentor::Device::CloudLink; });
    play("Gate", 0);
    ASSERT_TRUE(test::waitUntil([&] { return window(0)->IsPreviewing(); }));

    // The check is shared by the whole process, so the missing card is simulated for the click
    // alone and the replacement is undone before anything is asserted.
    media::Loudspeaker::replaceCardCheck([] { return false; });
    auto& sound = child<CVolumeButton>("m_pVolumeBtn");
    sound.click();
    media::Loudspeaker::replaceCardCheck([] { return true; });

    EXPECT_FALSE(sound.IsSoundOpen());
    EXPECT_FALSE(window(0)->IsOpenSound());
    // The tooltip names what a click would do next, so this text belongs to a closed sound.
    EXPECT_EQ(sound.toolTip(), "CancelTheMute");
    const QStringList told = notices.shown().filter("OpeningSoundFailed");
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains("ErrorNoSoundCard"));
}

// The button is enabled for Gate, but not for a zero channel or a window without a camera.
TEST_F(DeviceActions, TheSoundButtonFollowsTheSelectedWindow)
{
    auto& sound = child<CVolumeButton>("m_pVolumeBtn");
    site.camera("Dock").amendRecords(
        [](host::CameraRecords& records) { records.channel.channelKind = ovixzentor::Channel::ZeroChannel; });
    gate.amendRecords([](host::CameraRecords& records) { records.device.linkKind = ovixzentor::Device::CloudLink; });

    play("Dock", 1);
    EXPECT_FALSE(sound.isEnabled());
    play("Gate", 0);
    EXPECT_TRUE(sound.isEnabled());
    EXPECT_EQ(sound.toolTip(), "CancelTheMute");

    test::deny(Right::Sound);
    sound.click();
    EXPECT_FALSE(sound.IsSoundOpen()) << "a refused sound must not show as open";

    // The volume goes to the selected window even though its sound is closed.
    emit sound.SignalVolumeValueChanged(37);
    EXPECT_EQ(window(0)->GetVolume(), 37);
    page->SetSelectedPlayWindow(window(2));
    EXPECT_FALSE(sound.isEnabled());
}

// A cloud camera's button once offered to mute a closed sound and to unmute an open one; it reads as for any camera.
TEST_F(DeviceActions, AnOpenSoundOffersToMuteAlsoOnACloudCamera)
{
    devices::DeviceSpec spec = site.device("Gate").spec();
    spec.channels.front().hasSound = true;
    devices::CDeviceRegistry::Instance()->add(spec);
    gate.amendRecords([](host::CameraRecords& records) { records.device.linkKind = ovixzentor::Device::CloudLink; });
    // Serves as the context of the connection, which ends with it, so the lambda cannot be called
    // after the test's locals are gone.
    const QObject listener;
    // Stays true once playing has succeeded, whatever states follow.
    bool playing = false;
    QObject::connect(
        &area(), &WatchDeckPlugin::CMWController::SignalUpdateLiveViewState, &listener,
        [&](const OvixPlayWindow::CLiveViewEvent& event) { playing |= event.GetState() == LiveCore::PlaySucceeded; });
    play("Gate", 0);
    ASSERT_TRUE(test::waitUntil([&] { return playing; }));

    auto& sound = child<CVolumeButton>("m_pVolumeBtn");
    sound.click();
    EXPECT_TRUE(window(0)->IsOpenSound());
    EXPECT_EQ(sound.toolTip(), "Mute");
    EXPECT_EQ(sound.GetVolumeValue(), window(0)->GetVolume());
    // One page step down from the full 65535 gives 58981.5, so 58981 and 58982 both pass.
    QTest::keyClick(sound.findChild<QSlider*>(), Qt::Key_PageDown);
    EXPECT_NEAR(window(0)->GetVolume(), 0.9 * 65535, 1) << "a step of the slider is a tenth of the whole volume";

    sound.click();
    EXPECT_FALSE(window(0)->IsOpenSound());
    EXPECT_EQ(sound.toolTip(), "CancelTheMute");

    // The window's volume changes while its sound is closed, and the update signal must not carry
    // the 1234 over to the slider.
    const int shown = sound.GetVolumeValue();
    window(0)->SetVolume(1234);
    emit area().SignalUpdateSoundState();
    EXPECT_EQ(sound.GetVolumeValue(), shown) << "a closed sound leaves the slider as it was";
}

// Nothing is played here: opening the page is enough to log in to the device, and the log line
// with its GUID is the evidence.
TEST_F(DeviceActions, TheFirstCamerasDeviceIsLoggedInAheadOfLiveView)
{
    const QString line = QString::fromStdString("ahead of live view. [" + gate.getDeviceGUID());
    EXPECT_TRUE(test::waitUntil([&] { return test::logText().contains(line); }));
}

TEST_F(DeviceActions, DeviceVolumesAreSetOrTheFailureIsShown)
{
    auto& microphone = child<CVolumeButton>("m_pVolumnInBtn");
    auto& speaker = child<CVolumeButton>("m_pVolumnOutBtn");
    devices::CDevice& device = site.device("Gate");
    // What the page gives before a camera plays. The output volume reads the same at the end, once
    // the device can no longer be asked.
    EXPECT_EQ(page->GetVolumnIn(), 65535);
    play("Gate", 0);

    emit microphone.SignalVolumeValueChanged(2);
    emit speaker.SignalVolumeValueChanged(9);
    // One above the maximum is refused, so the input volume stays at the 2 set before.
    emit microphone.SignalVolumeValueChanged(devices::Volumes::kMaxVolume + 1);
    EXPECT_TRUE(notices.saw("FailedToSetInputVolumeErrorCode17"));
    EXPECT_TRUE(test::logText().contains("QDEV_SetDVRConfig failed, [50]-[17]."));
    EXPECT_EQ(device.volumes().state().input, 2);
    EXPECT_EQ(device.volumes().state().output, 9);
    EXPECT_EQ(page->GetVolumnIn(), 2);
    EXPECT_EQ(page->GetVolumnOut(), 9);

    // Setting a volume reads the device's configuration first, so with a failing device it is the
    // read that is reported, in the notice and in the log.
    device.failWith(Bedrock::Error::kNotSupported);
    emit speaker.SignalVolumeValueChanged(3);
    EXPECT_TRUE(notices.saw("FailedToGetOutputVolumeErrorCode"));
    EXPECT_TRUE(test::logText().contains("QDEV_GetDVRConfig failed, [50]-["));
    EXPECT_EQ(page->GetVolumnOut(), 65535);
}

TEST_F(DeviceActions, StoppingADeviceLeavesTheOthersPlaying)
{
    play("Gate", 0);
    play("Dock", 1);
    play("Gate", 2);
    // Gate plays in two windows but is listed once.
    EXPECT_THAT(page->CollectDeviceCameras(gate.getGUID()), testing::ElementsAre(&gate));

    // Empties windows 0 and 2, both playing from Gate's device, and leaves Dock in window 1.
    page->StopDeviceCamerasLiveView(gate.getGUID());
    EXPECT_THAT(shown(), testing::ElementsAre("", "Dock", "", ""));
}

} // namespace
