#include "ClipSource.h"

#include <media/input/SourceInput.h>
#include <media/record/Recorder.h>
#include <support/Environment.h>
#include <video/Clip.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace media {
namespace {

// A live stream's recorder keeps the packets since the latest key frame, in case a recording starts. It keeps a copy
// of its own: a picture group of the stream's own packets, held until the next key frame and freed all at once, lies
// scattered through the stream's heap, and the memory between them is soon in use again by the packets that follow.
TEST(Recorder, KeepsItsOwnCopyOfThePacketsSinceTheKeyFrameAndRecordsThemAll)
{
    constexpr int kKeyFrameInterval = 5;
    const auto paint = [](int) { return test::quarters(); };
    Interrupt interrupt;
    SourceInput input(std::make_unique<ClipSource>(test::encodeClip({VideoCodec::H264, {320, 180}, 25},
                                                                    2 * kKeyFrameInterval, paint, {kKeyFrameInterval})),
                      interrupt);
    ASSERT_FALSE(input.open());

    Recorder recorder;
    ASSERT_FALSE(recorder.beginConnection(input));
    InputPacket packet;
    const auto addNext = [&] {
        ASSERT_FALSE(input.read(packet));
        ASSERT_FALSE(recorder.add(packet, {320, 180}));
    };
    // The second key frame and two pictures after it.
    for (int number = 0; number < kKeyFrameInterval + 3; ++number) {
        addNext();
        ASSERT_EQ(av_buffer_get_ref_count(packet.data->buf), 1) << "packet " << number;
    }

    const std::string path = test::dataFolder().toStdString() + "backlog.mkv";
    std::filesystem::remove(path);
    ASSERT_FALSE(recorder.start(path));
    addNext();
    const Recording recording = recorder.stop();
    EXPECT_FALSE(recording.error);
    EXPECT_EQ(test::probe(QString::fromStdString(path)).pictureCount, 4);
}

} // namespace
} // namespace media
