/*
 * Opens, feeds and closes voice sessions on one device, and reads back what the device keeps of
 * them. Ended talks stay in the list up to kKeptEndedTalks, but only the one that ended last still
 * has its sound. An open talk counts towards neither rule until it is closed, which the second
 * test shows by letting many short talks end during a long one.
 */
#include <devices/Device.h>
#include <devices/VoiceTalk.h>
#include <support/Printers.h>

#include <gmock/gmock.h>

#include <numeric>

using namespace devices;

namespace {

// 20 ms are 960 samples, of two bytes each.
constexpr size_t kFrameBytes = 1920; // 20 ms at 48000 a second

struct Talks {
    const std::shared_ptr<CDevice> device = std::make_shared<CDevice>(DeviceSpec{"gate", "Gate", 0, {ChannelSpec{}}});

    int open()
    {
        VoiceSession session;
        EXPECT_EQ(openVoiceSession(*device, session), Refusal());
        return session.id;
    }

    // Returns void because ASSERT_EQ needs that. A refusal ends the sending, but the calling test
    // goes on.
    void send(int id, size_t bytes)
    {
        // Each byte is the low eight bits of the id, so the kept sound shows whose it is.
        const std::vector<uint8_t> frame(kFrameBytes, uint8_t(id));
        // Sends whole frames, so the total is rounded up: 2000 bytes become two frames, 3840
        // bytes.
        for (size_t sent = 0; sent < bytes; sent += kFrameBytes)
            ASSERT_EQ(receiveVoice(*device, id, frame.data(), frame.size()), Refusal());
    }

    /// A whole talk that fills what a talk keeps.
    int talk()
    {
        const int id = open();
        send(id, VoiceTalk::kKeptBytes);
        closeVoiceSession(*device, id);
        return id;
    }

    std::vector<VoiceSession> sessions() const { return device->voiceTalk().state().sessions; }

    size_t keptBytes() const
    {
        const std::vector<VoiceSession> all = sessions();
        // The start value also sets the type of the sum, hence size_t.
        return std::accumulate(all.begin(), all.end(), size_t(0),
                               [](size_t sum, const VoiceSession& session) { return sum + session.received.size(); });
    }
};

// A device of the demonstration site lives as long as the program, and an operator may talk with it all day.
TEST(VoiceTalk, ADeviceThatTalksForeverKeepsTheSoundOfItsLatestTalkAndABoundedRecord)
{
    Talks talks;
    int last = 0;
    for (size_t count = 0; count < 3 * VoiceTalk::kKeptEndedTalks; ++count)
        last = talks.talk();

    const std::vector<VoiceSession> kept = talks.sessions();
    ASSERT_EQ(kept.size(), VoiceTalk::kKeptEndedTalks);
    // Ids rise by one. If 10 talks were kept and the last id were 30, the first kept would be 21.
    EXPECT_EQ(kept.front().id, last - int(VoiceTalk::kKeptEndedTalks) + 1) << "the oldest went first";
    EXPECT_EQ(kept.back().id, last);
    EXPECT_EQ(kept.back().received.size(), VoiceTalk::kKeptBytes);
    EXPECT_EQ(kept.back().received.front(), uint8_t(last));
    // The sum over all kept talks equals the sound of one, so the earlier talks have given theirs
    // up.
    EXPECT_EQ(talks.keptBytes(), VoiceTalk::kKeptBytes);
    for (const VoiceSession& session : kept)
        EXPECT_GE(session.receivedBytes, VoiceTalk::kKeptBytes) << "talk " << session.id << " keeps its counts";

    EXPECT_EQ(talks.open(), last + 1) << "a new talk gets an id of its own";
}

TEST(VoiceTalk, AnOpenTalkOutlivesTheTalksThatEndMeanwhileAndKeepsItsSoundWhenItEnds)
{
    Talks talks;
    const int longTalk = talks.open();
    talks.send(longTalk, 10 * kFrameBytes);
    for (size_t count = 0; count < 2 * VoiceTalk::kKeptEndedTalks; ++count)
        talks.talk();

    const std::vector<VoiceSession> during = talks.sessions();
    // The open talk comes on top of the full number of ended ones.
    ASSERT_EQ(during.size(), VoiceTalk::kKeptEndedTalks + 1);
    EXPECT_EQ(during.front().id, longTalk);
    EXPECT_TRUE(during.front().open);
    EXPECT_EQ(talks.keptBytes(), VoiceTalk::kKeptBytes + 10 * kFrameBytes);

    // Closing makes one ended talk too many, so the one that ended earliest goes. The long talk is
    // now the latest to end, and the sound of the short talk before it is dropped.
    closeVoiceSession(*talks.device, longTalk);
    const std::vector<VoiceSession> kept = talks.sessions();
    ASSERT_EQ(kept.size(), VoiceTalk::kKeptEndedTalks);
    EXPECT_EQ(kept.front().id, longTalk) << "the talk that ended last is kept, however early it began";
    EXPECT_EQ(kept.front().received, std::vector<uint8_t>(10 * kFrameBytes, uint8_t(longTalk)));
    EXPECT_EQ(talks.keptBytes(), 10 * kFrameBytes);
}

} // namespace
