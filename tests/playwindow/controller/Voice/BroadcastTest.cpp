/*
 * Runs broadcasts through the process's one CVoiceTalkCommMgr and checks both what the devices
 * received and what an observer was told. The fixture picks a tone as the microphone, sets the
 * poll times and registers a Recorder; a test then starts a talk with start() and reads the device
 * sessions back through the registry. Observer events come later, from the notify loop, so tests
 * wait for them instead of reading them straight after a call. The manager, the poll times and the
 * source choice outlive a test, so setup sets them again and teardown lets go of the recorder, the
 * talks and the source.
 */
#include <Bedrock/ErrorPairs.h>
#include <Bedrock/MessageLoop.h>
#include <TalkbackKit/Capture.h>
#include <devices/DeviceRegistry.h>
#include <playwindow/controller/Voice/VoiceTalkComm.h>
#include <playwindow/controller/Voice/VoiceTalkCommMgr.h>
#include <support/Notices.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QElapsedTimer>
#include <QTemporaryFile>

#include <gmock/gmock.h>

#include <mutex>

using OvixPlayWindow::CVoiceTalkComm;
using OvixPlayWindow::CVoiceTalkCommMgr;
using State = OvixPlayWindow::IVoiceTalkCommMgrObserver::State;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TalkbackKit::SourceChoice source(TalkbackKit::SourceKind kind)
{
    TalkbackKit::SourceChoice choice;
    choice.kind = kind;
    return choice;
}

/// What the observers hear, in order, from the notify loop.
class Recorder : public OvixPlayWindow::IVoiceTalkCommMgrObserver {
public:
    void Update(const Param& param) override
    {
        const std::lock_guard lock(m_mutex);
        m_heard.push_back(param);
    }

    // Returns a copy, so a caller can loop over it without the lock while Update() goes on
    // appending.
    std::vector<Param> heard() const
    {
        const std::lock_guard lock(m_mutex);
        return m_heard;
    }

    // Matches anywhere in the history, so an event from earlier in the same test counts too. An
    // empty guid finds events that name no element, such as the stop of a whole broadcast.
    bool heardFor(const std::string& guid, State state) const
    {
        for (const Param& param : heard()) {
            if (param.strElementGuid == guid && param.iState == state)
                return true;
        }
        return false;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Param> m_heard;
};

devices::ChannelSpec speaker(const std::string& name, int number, const std::string& id)
{
    devices::ChannelSpec channel;
    channel.name = name;
    channel.number = number;
    channel.speakerId = id;
    return channel;
}

// "Gate Speakers" is one device with two speakers, so a broadcast to North, South and Column needs
// two talks, not three. Horn has an empty channel id, which keeps it out of the status polls.
host::SiteDescription speakerSite()
{
    host::SiteDescription site;
    site.groups.push_back({"Yard", {}});
    site.groups.back().speakerDevices = {
        {"Gate Speakers", {speaker("North", 1, "1"), speaker("South", 2, "2")}},
        {"Column", {speaker("Column", 1, "7")}},
        {"Horn", {speaker("Horn", 1, "")}},
    };
    return site;
}

class Broadcast : public testing::Test {
protected:
    Broadcast()
    {
        TalkbackKit::chooseSource(source(TalkbackKit::SourceKind::Tone));
        // The first time is the wait before the first status poll, the second the period between
        // later ones.
        CVoiceTalkComm::setPollTimes(std::chrono::milliseconds(1000), std::chrono::milliseconds(3000));
        // The manager is the process's one: a stop that it told before this test, at the end of the last one, is
        // delivered before the recorder listens.
        Bedrock::CMessageLoopForNotify::Instance()->WaitUntilIdle();
        manager.RegisterObserver(&recorder);
    }

    ~Broadcast() override
    {
        // The manager outlives the fixture, so the recorder has to be unregistered here, before it
        // is destroyed as a member.
        manager.SyncUnregisterObserver(&recorder);
        manager.releaseVoiceTalkComms();
        TalkbackKit::chooseSource(std::nullopt);
    }

    // An unknown name throws, so a misspelt speaker ends the test with its name instead of passing
    // a null element on.
    ovixzentor::IBroadcast* element(const std::string& name) const
    {
        for (host::CSpeaker* candidate : site.groupManager()->speakers()) {
            if (candidate->getName() == name)
                return candidate;
        }
        throw std::out_of_range(name);
    }

    // The registry's answer is dereferenced unchecked: the speaker's device must still be
    // registered.
    devices::CDevice& device(const std::string& speakerName) const
    {
        return *devices::CDeviceRegistry::Instance()->find(element(speakerName)->getDeviceGUID());
    }

    // A snapshot by value. Ended talks stay in the list with open set to false, so a test can
    // still read their bytes after the stop.
    std::vector<devices::VoiceSession> sessions(const std::string& speakerName) const
    {
        return device(speakerName).voiceTalk().state().sessions;
    }

    size_t statusRequests(const std::string& speakerName) const
    {
        return device(speakerName).speakers().state().statusRequests;
    }

    // Changes the status of the named speaker's channel and leaves other ids on the same device
    // alone. The manager learns of it at its next poll.
    void setStatus(const std::string& speakerName, const std::string& status) const
    {
        const std::string id = element(speakerName)->getChannelID();
        device(speakerName).speakers().adjust([&](devices::IPSpeakers& state) {
            for (devices::SpeakerChannel& channel : state.channels) {
                if (channel.id == id)
                    channel.status = status;
            }
        });
    }

    // With the default media the microphone is the source; a media of kind "file" plays that file
    // instead. The error code is dropped, so tests judge a failure by the result, the notices and
    // the recorder.
    bool start(std::vector<ovixzentor::IBroadcast*> speakers, int level = CVoiceTalkCommMgr::kNormalLevel,
               const ovixzentor::MediaElementStruct& media = {})
    {
        int error = 0;
        return manager.startVoiceTalkByElementIDs(speakers, level, CVoiceTalkCommMgr::kSampleRate, media, error);
    }

    // Declared before the recorder and so destroyed after it. The destructor body has released the
    // talks by then, while the site's devices still exist.
    test::Site site{speakerSite()};
    CVoiceTalkCommMgr& manager = *CVoiceTalkCommMgr::Instance();
    Recorder recorder;
};

TEST_F(Broadcast, OpensOneTalkForEachDeviceAndSendsBothTheSameMicrophoneBytesInOrder)
{
    ASSERT_TRUE(start({element("Column"), element("South"), element("North")}, CVoiceTalkCommMgr::kEmergencyLevel));

    // North and South share a device, so asking for North's sessions shows the talk that serves
    // both.
    const std::vector<devices::VoiceSession> pair = sessions("North");
    const std::vector<devices::VoiceSession> single = sessions("Column");
    ASSERT_EQ(pair.size(), 1u);
    ASSERT_EQ(single.size(), 1u);
    // The pair goes in one talk, with the ids in the order the speakers were given.
    EXPECT_THAT(pair.front().channelIds, ElementsAre("2", "1"));
    EXPECT_EQ(pair.front().voiceChannel, 0);
    EXPECT_THAT(single.front().channelIds, ElementsAre("7"));
    EXPECT_EQ(single.front().voiceChannel, 1);
    for (const devices::VoiceSession& talk : {pair.front(), single.front()}) {
        // The emergency level passed to start() reaches both devices as 14.
        EXPECT_EQ(talk.level, 14);
        EXPECT_EQ(talk.sampleRate, 48000);
        EXPECT_EQ(talk.audioType, 25);
    }

    // Waits for a fair amount of sound, so that the comparison below is not made on empty buffers.
    ASSERT_TRUE(test::waitUntil([&] { return sessions("North").front().receivedBytes >= 48000; }));
    manager.stopVoiceTalk();
    // Read again after the stop, because the earlier copies do not change. While the talks run,
    // one device may already hold a chunk that the other has yet to get.
    const devices::VoiceSession pairEnd = sessions("North").front();
    const devices::VoiceSession singleEnd = sessions("Column").front();
    EXPECT_FALSE(pairEnd.open);
    EXPECT_FALSE(singleEnd.open);
    EXPECT_EQ(pairEnd.receivedBytes, singleEnd.receivedBytes);
    EXPECT_EQ(pairEnd.received, singleEnd.received);
    // Two silent buffers would also be equal, so at least one byte has to differ from zero.
    EXPECT_NE(pairEnd.received, std::vector<uint8_t>(pairEnd.received.size(), 0)) << "the tone reached them";
    EXPECT_TRUE(test::waitUntil([&] { return recorder.heardFor({}, State::STATE_STOP); }));
}

TEST_F(Broadcast, ReportsStartsAndStopsToTheObserversInOrder)
{
    // Horn has no channel id and is not polled, so no status events mix into the sequence.
    ASSERT_TRUE(start({element("Horn")}));
    manager.stopVoiceTalk();
    // The start gives a stop and an on, the manager's stop one more: three events.
    ASSERT_TRUE(test::waitUntil([&] { return recorder.heard().size() >= 3; }));
    std::vector<State> states;
    for (const auto& param : recorder.heard())
        states.push_back(param.iState);
    // Every start opens with a stop.
    EXPECT_THAT(states, ElementsAre(State::STATE_STOP, State::STATE_ON, State::STATE_STOP));
}

TEST_F(Broadcast, PollsASpeakerWithAChannelIdASecondAfterTheStartAndReportsWhatTheDeviceSays)
{
    // Set before the start, so the first poll already finds the speaker connecting.
    setStatus("Column", devices::kSpeakerConnecting);
    QElapsedTimer sinceStart;
    sinceStart.start();
    ASSERT_TRUE(start({element("Column"), element("Horn")}));

    ASSERT_TRUE(test::waitUntil([&] { return statusRequests("Column") > 0; }));
    // The lower bound leaves 50 ms of slack below the one second wait; the upper one stays under
    // the three second period, so a first poll that waited a whole period would fail.
    EXPECT_GE(sinceStart.elapsed(), 950);
    EXPECT_LT(sinceStart.elapsed(), 2900) << "the first poll waits one second, not the whole period";
    const std::string column = element("Column")->getElementGUID();
    ASSERT_TRUE(test::waitUntil([&] { return recorder.heardFor(column, State::STATE_ELEMENT_CONNECTING); }));

    setStatus("Column", devices::kSpeakerConnected);
    ASSERT_TRUE(test::waitUntil([&] { return recorder.heardFor(column, State::STATE_ON); }));
    setStatus("Column", devices::kSpeakerFailed);
    ASSERT_TRUE(test::waitUntil([&] { return recorder.heardFor(column, State::STATE_ELEMENT_FAILED); }));
    // A speaker without a channel id is never asked about.
    EXPECT_EQ(statusRequests("Horn"), 0u);
}

TEST_F(Broadcast, ASpeakerThatTheTalkBlockCannotHoldIsReportedFailedAndTheOthersTalk)
{
    host::SiteDescription big;
    big.groups.push_back({"Mall", {}});
    host::SpeakerDeviceDescription hall{"Hall Speakers", {}};
    // Speaker 6 gets an id of 33 characters, the others their own number as id.
    for (int i = 1; i <= 22; ++i)
        hall.speakers.push_back(
            speaker("Hall " + std::to_string(i), i, i == 6 ? std::string(33, 'x') : std::to_string(i)));
    big.groups.back().speakerDevices.push_back(hall);
    const test::Site mall(big);

    std::vector<ovixzentor::IBroadcast*> all;
    for (host::CSpeaker* candidate : mall.groupManager()->speakers())
        all.push_back(candidate);
    ASSERT_EQ(all.size(), 22u);
    // No status poll comes due within the test, so the failures heard below stem from the start
    // itself. The next fixture sets the short times again.
    CVoiceTalkComm::setPollTimes(std::chrono::hours(1), std::chrono::hours(1));
    ASSERT_TRUE(start(all));

    // Nineteen ids fit the talk; one is too long for its slot, and two come after the last slot.
    const auto device = devices::CDeviceRegistry::Instance()->find(all.front()->getDeviceGUID());
    const devices::VoiceSession talk = device->voiceTalk().state().sessions.at(0);
    // Speakers 1 to 20 take the slots, and speaker 6 uses one up without being addressed: 20 - 1 =
    // 19 ids. The sixth id is therefore "7" and the last "20".
    ASSERT_EQ(talk.channelIds.size(), 19u);
    EXPECT_EQ(talk.channelIds.at(5), "7");
    EXPECT_EQ(talk.channelIds.back(), "20");
    // These are indexes from zero: 5 is Hall 6 with the long id, 20 and 21 are Hall 21 and Hall
    // 22.
    for (size_t unaddressed : {5u, 20u, 21u}) {
        const std::string guid = all[unaddressed]->getElementGUID();
        EXPECT_TRUE(test::waitUntil([&] { return recorder.heardFor(guid, State::STATE_ELEMENT_FAILED); }))
            << all[unaddressed]->getName();
    }
    // Hall 20 has the last slot, so it must not be among the failures.
    EXPECT_FALSE(recorder.heardFor(all[19]->getElementGUID(), State::STATE_ELEMENT_FAILED));
    // The local site goes at the end of this body, before the fixture's destructor releases the
    // talks, so the talk is stopped here.
    manager.stopVoiceTalk();
}

TEST_F(Broadcast, ADeviceThatGoesDuringABroadcastLeavesTheOthersTalking)
{
    ASSERT_TRUE(start({element("North"), element("South"), element("Column")}));
    // Sound must already be flowing, so that the removal falls in the middle of the talk.
    ASSERT_TRUE(test::waitUntil([&] { return sessions("Column").front().receivedBytes > 0; }));

    const std::string gone = element("North")->getDeviceGUID();
    site.groupManager()->removeDevice(gone);
    // Taken after the removal, so growth beyond it shows that Column is still being fed.
    const uint64_t before = sessions("Column").front().receivedBytes;
    EXPECT_TRUE(test::waitUntil([&] { return sessions("Column").front().receivedBytes > before + 9600; }));
    // Its link polls on with what it copied; the device is simply not there to answer.
    test::settle();
    manager.stopVoiceTalk();
    EXPECT_FALSE(sessions("Column").front().open);
}

TEST_F(Broadcast, WithoutAMicrophoneNothingStartsAndTheOperatorIsTold)
{
    TalkbackKit::chooseSource(source(TalkbackKit::SourceKind::None));
    // Created before the start, so that it is there when the message is raised.
    test::Notices notices;
    EXPECT_FALSE(start({element("Horn")}));
    EXPECT_TRUE(notices.saw("Ovix-Zentor_Client.5a63baed4d53448896f825bd6e6aa411.msg"));
    EXPECT_THAT(sessions("Horn"), IsEmpty());
}

TEST_F(Broadcast, ARefusingSpeakerIsReportedAndTheOthersStart)
{
    device("Horn").voiceTalk().failWith(Bedrock::Error::kNotSupported);
    test::Notices notices;
    // One refusal does not make the whole start fail, as long as Column can talk.
    ASSERT_TRUE(start({element("Horn"), element("Column")}));
    const std::string horn = element("Horn")->getElementGUID();
    EXPECT_TRUE(test::waitUntil([&] { return recorder.heardFor(horn, State::STATE_ELEMENT_FAILED); }));
    EXPECT_TRUE(notices.saw("Ovix-Zentor_Client.14df9ed91c4d43f296dbc9b658d7e2ce.msg"));
    EXPECT_EQ(sessions("Column").size(), 1u);
    manager.stopVoiceTalk();
}

TEST_F(Broadcast, AnAudioFileGoesOutInChunksOfItsBytesAndEndsByItself)
{
    // A file size with the chunks expected from it. 2304 is exactly 2 x 1152 and must not add an
    // empty chunk; 1153 leaves a last chunk of one byte, sent without padding.
    struct Case {
        int size;
        std::vector<uint64_t> chunks;
    };
    for (const Case& sample : {Case{2304, {1152, 1152}}, Case{1153, {1152, 1}}}) {
        QTemporaryFile file;
        ASSERT_TRUE(file.open());
        QByteArray bytes(sample.size, '\0');
        // The low byte of i * 7 repeats every 256 bytes, and 1152 is not a multiple of 256: the
        // first chunk starts with 0, the second with 128. Swapped or repeated chunks would show in
        // the comparison.
        for (int i = 0; i < sample.size; ++i)
            bytes[i] = static_cast<char>(i * 7);
        file.write(bytes);
        // The player opens the file by its path, so the bytes have to leave this object's buffer
        // first.
        file.flush();

        ovixzentor::MediaElementStruct media;
        media.fileKind = "file";
        media.mediaName = "Chime";
        media.filePath = file.fileName().toStdString();
        // Horn keeps the ended talk of the first round, so the new one is counted from here.
        const size_t talksBefore = sessions("Horn").size();
        ASSERT_TRUE(start({element("Horn")}, CVoiceTalkCommMgr::kNormalLevel, media));
        // In the second round the recorder still holds the first round's off event for "Chime", so
        // the byte count of the newest talk is what shows that this file has gone out.
        ASSERT_TRUE(test::waitUntil([&] {
            for (const auto& param : recorder.heard()) {
                if (param.iState == State::STATE_OFF && param.strMedia == "Chime")
                    return sessions("Horn").back().receivedBytes == uint64_t(sample.size);
            }
            return false;
        })) << sample.size;
        const devices::VoiceSession talk = sessions("Horn").back();
        EXPECT_EQ(sessions("Horn").size(), talksBefore + 1);
        EXPECT_EQ(talk.receivedFrames, sample.chunks.size());
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(talk.received.data()), int(talk.received.size())), bytes);
        manager.stopVoiceTalk();
        test::settle();
    }
}

TEST_F(Broadcast, AnEmptyAudioFileDoesNotStart)
{
    QTemporaryFile file;
    // Opening creates the file, and nothing is written to it: its size is zero.
    ASSERT_TRUE(file.open());
    ovixzentor::MediaElementStruct media;
    media.fileKind = "file";
    media.filePath = file.fileName().toStdString();
    EXPECT_FALSE(start({element("Horn")}, CVoiceTalkCommMgr::kNormalLevel, media));
    EXPECT_THAT(sessions("Horn"), IsEmpty());
}

} // namespace
