/*
 * Runs the audio pane on its own, with the fixture acting as the controller plug-in that turns a
 * GUID into an element. A preview fills the wave with levels and can be recorded to a file, while
 * a badge shows the recorded time. The pane's answers such as IsAudioRecord change at once, but
 * notifications and the badge follow through the event loop, so tests wait for them. Recording
 * needs a running preview and the right to record, and stopping the preview ends the recording
 * too.
 */
#include <playwindow/controller/LiveView/LiveViewControllerPlugin.h>
#include <playwindow/ui/Audio/AudioRecordTimer.h>
#include <playwindow/ui/Audio/AudioStreamPlayWnd.h>
#include <playwindow/ui/Audio/AudioWaveWidget.h>
#include <support/Notices.h>
#include <support/Operator.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QFile>
#include <QSignalSpy>
#include <QTimer>
#include <QtEndian>

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/resource.h>

using LiveCore::CAudioPreviewObserver;
using OvixPlayWindow::AudioStreamPlayWnd;
using ScreenModelKit::LogElementType;
using ScreenModelKit::OperationLog;
using testing::ElementsAre;

namespace {

/// An audio input of the host, on the device of one of the site's cameras.
class SiteAudioInput : public ovixzentor::IAudioInput {
public:
    explicit SiteAudioInput(const host::CCamera& camera) : m_deviceGuid(camera.getDeviceGUID()) {}

    ElementType getElementType() const override { return AudioInput; }
    // This GUID, not the element GUID below, is what the operation log records and what
    // GetCameraByID compares.
    ovixzentor::StrGUID getGUID() const override { return "audio-input"; }
    ovixzentor::StrGUID getElementGUID() const override { return "audio-input-element"; }
    ovixzentor::StrGUID getGroupGUID() const override { return {}; }
    ovixzentor::StrGUID getDeviceGUID() const override { return m_deviceGuid; }
    // The log takes this name; the local name differs so that a mix-up would show.
    std::string getName() const override { return "Counter"; }
    std::string getLocalName() const override { return "Counter (local)"; }
    bool isOnline() const override { return true; }
    bool isDeviceOnline() const override { return true; }
    int getChannelNo() const override { return 1; }
    ovixzentor::UserID getUserID(int) const override { return ovixzentor::kInvalidUserID; }
    ovixzentor::CameraDeviceData getDeviceParam() const override { return {}; }
    ovixzentor::ElementParam getElementParam() const override { return {}; }
    ovixzentor::AudioInputDevice getDeviceName() const override { return {"Front desk", 3}; }
    // Observers are ignored, so this input never announces a change.
    void registerObserver(ovixzentor::IElementObserver*) const override {}
    void unregisterObserver(ovixzentor::IElementObserver*) const override {}

private:
    const std::string m_deviceGuid;
};

// Derives from the plug-in so that the pane can be given the fixture itself and look elements up
// through it.
class AudioWindow : public testing::Test, protected CLiveViewControllerPlugin {
protected:
    AudioWindow()
    {
        window.resize(400, 200);
        pane.resize(400, 200);
        window.show();
    }

    // Also runs after tests that have stopped the pane or never got it started, so a stop without
    // a preview must be allowed.
    ~AudioWindow() override { pane.StopAudioPreview(); }

    ovixzentor::IElement* GetCameraByID(const std::string& id) const override
    {
        // The method is const but must return a mutable element; the cast is valid because the
        // member itself is not const.
        if (id == input.getGUID())
            return const_cast<SiteAudioInput*>(&input);
        return id == site.camera("Gate").getGUID() ? &site.camera("Gate") : nullptr;
    }

    test::Site site;
    test::Notices notices;
    SiteAudioInput input{site.camera("Gate")};
    // Must be declared before the pane, its child: the pane is then destroyed first and leaves the
    // window's list of children. In the other order the window would delete a member.
    QWidget window;
    AudioStreamPlayWnd pane{&window, this};
};

TEST_F(AudioWindow, PlaysTheInputsLevelAndRecordsItUntilItCloses)
{
    ASSERT_TRUE(pane.StartAudioPreview(&input));
    EXPECT_TRUE(pane.IsAudioPreview());
    EXPECT_TRUE(pane.IsSoundOn());
    EXPECT_EQ(pane.GetAudioInput(), &input);
    ASSERT_TRUE(test::waitUntil([&] { return pane.wave().samples().size() >= 5; }));
    EXPECT_GT(pane.wave().samples().back(), 0.0f);

    ASSERT_TRUE(pane.SwitchAudioRecord());
    const OvixPlayWindow::AudioRecordTimer* badge = pane.recordTimer();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->isHidden());
    // The badge keeps 10 from the right and 50 from the bottom. QRect's bottomRight is the last
    // pixel inside, hence the further 1: (389, 149) here and (489, 249) after the resize.
    EXPECT_EQ(badge->geometry().bottomRight(), QPoint(400 - 10 - 1, 200 - 50 - 1));
    // Advances the clock by hand instead of waiting; no events run in between, so the real timer
    // cannot add a second and 65 ticks read 01:05.
    for (int second = 0; second < 65; ++second)
        const_cast<OvixPlayWindow::AudioRecordTimer*>(badge)->tick();
    EXPECT_EQ(badge->text(), "01:05");
    // The level goes on while it records. The wave may be full by now, so it is emptied to see new bars come in.
    const_cast<OvixPlayWindow::CAudioWaveWidget&>(pane.wave()).ClearWave();
    ASSERT_TRUE(test::waitUntil([&] { return pane.wave().samples().size() >= 3; }));
    pane.resize(500, 300);
    EXPECT_EQ(badge->geometry().bottomRight(), QPoint(500 - 10 - 1, 300 - 50 - 1));

    // Spying starts only now, so the first notification is the one after the stop, whose message
    // is the path of the finished recording.
    QSignalSpy states(&pane, &AudioStreamPlayWnd::signalAudioPlayStatChanged);
    pane.StopAudioPreview();
    EXPECT_FALSE(pane.IsAudioRecord());
    EXPECT_FALSE(pane.IsSoundOn());
    ASSERT_TRUE(test::waitUntil([&] { return badge->isHidden(); }));

    const auto log = test::operationLog();
    // Only the preview is logged; starting and ending the recording adds no entry.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].code, OperationLog::StartLiveView);
    EXPECT_EQ(log[1].code, OperationLog::StopLiveView);
    for (const auto& entry : log) {
        EXPECT_EQ(entry.subject.elementType, LogElementType::AudioInput);
        EXPECT_EQ(entry.subject.deviceName, "Front desk");
        EXPECT_EQ(entry.subject.deviceCategory, 3);
        EXPECT_EQ(entry.subject.name, "Counter");
        EXPECT_EQ(entry.subject.guid, "audio-input");
    }
    const QString recording = states.first()[0].value<CAudioPreviewObserver::Param>().message.c_str();
    QFile file(recording);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << recording.toStdString();
    EXPECT_TRUE(file.read(4) == "RIFF");
    // A plain WAV header takes 44 bytes, so anything above that is sound.
    EXPECT_GT(file.size(), 44);
}

TEST_F(AudioWindow, AFullDiskEndsTheRecordingKeepsItsFileAndSaysWhy)
{
    ASSERT_TRUE(pane.StartAudioPreview(&input));
    QSignalSpy states(&pane, &AudioStreamPlayWnd::signalAudioPlayStatChanged);
    // Gives the message of the first notification with this state, or an empty string while there
    // is none.
    const auto message = [&](int state) {
        for (const QList<QVariant>& told : states) {
            const auto param = told[0].value<CAudioPreviewObserver::Param>();
            if (param.state == state)
                return QString::fromStdString(param.message);
        }
        return QString();
    };
    ASSERT_TRUE(pane.SwitchAudioRecord());
    ASSERT_TRUE(test::waitUntil([&] { return !message(CAudioPreviewObserver::RecordStarted).isEmpty(); }));
    const QString path = message(CAudioPreviewObserver::RecordStarted);
    // Some sound must be in the file before the limit is set, or there would be nothing to keep.
    ASSERT_TRUE(test::waitUntil([&] { return QFile(path).size() > 44; }));

    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // Limits files to the size this one has now, so further writes fail as on a full disk. Only
    // the soft limit changes; the hard limit stays, so the old value can be restored.
    const rlimit full{static_cast<rlim_t>(QFile(path).size()), original.rlim_max};
    // By default this signal ends the process; when it is ignored, the write returns an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // The outcome is stored and checked only after the limit is restored, because a failing ASSERT
    // returns at once and would leave the limit in place for the rest of the process.
    const bool ended = test::waitUntil([&] { return !pane.IsAudioRecord(); });
    setrlimit(RLIMIT_FSIZE, &original);
    ASSERT_TRUE(ended);

    ASSERT_TRUE(test::waitUntil([&] { return notices.saw("InsufficientHDDSpaceForFiles"); }));
    EXPECT_EQ(message(CAudioPreviewObserver::RecordStopped), path);
    EXPECT_TRUE(pane.recordTimer()->isHidden());
    EXPECT_TRUE(pane.IsAudioPreview());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(44);
    ASSERT_EQ(header.size(), 44);
    EXPECT_TRUE(header.startsWith("RIFF"));
    // The length of the sound data stands in the header's last four bytes, from offset 40, lowest
    // byte first.
    const auto dataBytes = qFromLittleEndian<quint32>(header.constData() + 40);
    EXPECT_GT(dataBytes, 0u) << "the header counts the sound that reached the disk";
    EXPECT_LE(dataBytes, file.size() - 44);
    // One byte may be left over at the end: with 1045 bytes in the file, 1001 follow the header,
    // and a length of 1000 or 1001 passes.
    EXPECT_GE(dataBytes + 1, file.size() - 44);
}

// The end of the recording before comes from the sound's thread, after a new recording may have begun: by a second
// click, or as a drop restarts the pane and its recording at once.
TEST_F(AudioWindow, TheEndOfTheRecordingBeforeLeavesTheTimerOfTheNextRunning)
{
    // Both ways end the running recording: the switch turns it off and so returns false, and a new
    // start of the preview stops it along the way.
    const std::function<void()> restarts[] = {
        [&] { EXPECT_FALSE(pane.SwitchAudioRecord()); },
        [&] { ASSERT_TRUE(pane.StartAudioPreview(&input)); },
    };
    for (const auto& restart : restarts) {
        ASSERT_TRUE(pane.StartAudioPreview(&input));
        QSignalSpy states(&pane, &AudioStreamPlayWnd::signalAudioPlayStatChanged);
        const auto told = [&](int state) {
            return std::count_if(states.begin(), states.end(), [state](const QList<QVariant>& notification) {
                return notification[0].value<CAudioPreviewObserver::Param>().state == state;
            });
        };
        // The three calls run without a wait, so the first recording's end is handled only when
        // the second has already begun.
        ASSERT_TRUE(pane.SwitchAudioRecord());
        restart();
        ASSERT_TRUE(pane.SwitchAudioRecord());
        ASSERT_TRUE(test::waitUntil([&] { return told(CAudioPreviewObserver::RecordStarted) == 2; }));

        // The one end belongs to the first recording and must not hide the badge or stop the clock
        // of the second.
        EXPECT_EQ(told(CAudioPreviewObserver::RecordStopped), 1);
        EXPECT_TRUE(pane.IsAudioRecord());
        EXPECT_FALSE(pane.recordTimer()->isHidden()) << "the recording that runs shows its time";
        const auto* clock = pane.recordTimer()->findChild<QTimer*>();
        ASSERT_NE(clock, nullptr);
        EXPECT_TRUE(clock->isActive()) << "and counts towards its limit";

        pane.StopAudioPreview();
        ASSERT_TRUE(test::waitUntil([&] { return told(CAudioPreviewObserver::RecordStopped) == 2; }));
        EXPECT_TRUE(pane.recordTimer()->isHidden());
        EXPECT_FALSE(clock->isActive());
    }
}

TEST_F(AudioWindow, WithoutTheRecordingRightNothingIsRecorded)
{
    test::deny(ScreenModelKit::Right::LocalRecording);
    ASSERT_TRUE(pane.StartAudioPreview(&input));
    EXPECT_FALSE(pane.SwitchAudioRecord());
    EXPECT_FALSE(pane.IsAudioRecord());
    // The badge is not even created when the recording is refused.
    EXPECT_EQ(pane.recordTimer(), nullptr);
}

TEST_F(AudioWindow, AStartThatFailsOrIsRefusedSaysSo)
{
    site.device("Gate").setOnline(false);
    EXPECT_FALSE(pane.StartAudioPreview(&input));
    EXPECT_FALSE(pane.IsAudioPreview());
    EXPECT_TRUE(notices.saw("LiveViewFailed"));
    site.device("Gate").setOnline(true);

    // The device is online again, so only the missing right for this input can make the second
    // start fail.
    test::deny(ScreenModelKit::Right::LiveView, input.getGUID());
    EXPECT_FALSE(pane.StartAudioPreview(&input));
    EXPECT_FALSE(pane.SwitchAudioRecord()) << "a recording without a preview";
    // Neither failed start may leave an entry in the log.
    EXPECT_THAT(test::operationCodes(), testing::IsEmpty());
}

TEST_F(AudioWindow, SoundOpensAtTheStoredVolumeAndClosesToSilence)
{
    ASSERT_TRUE(pane.StartAudioPreview(&input));
    QSignalSpy states(&pane, &AudioStreamPlayWnd::signalAudioPlayStatChanged);
    pane.CloseSound();
    EXPECT_EQ(pane.GetVolume(), 0);
    EXPECT_FALSE(pane.IsSoundOn());
    // Set while the sound is closed: the value is kept and applies when the sound opens.
    pane.SetVolume(1000);
    EXPECT_TRUE(pane.OpenSound());
    EXPECT_EQ(pane.GetVolume(), 1000);
    // The largest 16-bit value must come back unchanged.
    pane.SetVolume(65535);
    EXPECT_EQ(pane.GetVolume(), 65535);
    ASSERT_GE(states.count(), 2);
    EXPECT_EQ(states[0][0].value<CAudioPreviewObserver::Param>().state, CAudioPreviewObserver::SoundClosed);
    EXPECT_EQ(states[1][0].value<CAudioPreviewObserver::Param>().state, CAudioPreviewObserver::SoundOpened);
}

TEST_F(AudioWindow, TheNextStartIsHeardAtTheStoredVolumeAfterTheSoundWasClosed)
{
    ASSERT_TRUE(pane.StartAudioPreview(&input));
    pane.SetVolume(1000);
    // The silence must not overwrite the stored volume, or the next start would be heard at 0
    // instead of 1000.
    pane.CloseSound();
    pane.StopAudioPreview();
    EXPECT_FALSE(pane.IsOpenSound());

    ASSERT_TRUE(pane.StartAudioPreview(&input));
    EXPECT_TRUE(pane.IsSoundOn());
    EXPECT_EQ(pane.GetVolume(), 1000);
}

TEST_F(AudioWindow, ACameraIsNoAudioInput)
{
    AudioPlayController controller(&window, this);
    QSignalSpy errors(&controller, &AudioPlayController::signalShowErrorInfo);
    // The GUID does lead to an element, so it is the element's type that makes the start fail and
    // not a missing entry.
    EXPECT_FALSE(controller.StartAudioPreview(site.camera("Gate").getGUID(), nullptr, nullptr));
    // value(0) gives an empty list if no error was signalled, so the check then fails without
    // reading past the end.
    EXPECT_EQ(errors.value(0), (QVariantList{2, 403}));
}

} // namespace
