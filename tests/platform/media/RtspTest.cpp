#include "PlayerFixture.h"

#include <support/Printers.h>
#include <video/RtspServer.h>

#include <fstream>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace media {
namespace {

const test::RtspServer::Login kLogin{"operator", "s3cr3t@/word"};

/// A TCP port on loopback that tells whether anyone has tried to connect.
class Listener {
public:
    Listener()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        const auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(::bind(m_socket, generic, length), 0);
        EXPECT_EQ(::listen(m_socket, 16), 0);
        EXPECT_EQ(::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length), 0);
        m_port = ntohs(address.sin_port);
    }
    ~Listener() { ::close(m_socket); }

    std::string address(const char* scheme) const
    {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(m_port) + "/clip";
    }

    bool wasContacted() const
    {
        pollfd waiting{m_socket, POLLIN, 0};
        return ::poll(&waiting, 1, 0) > 0;
    }

private:
    const int m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int m_port = 0;
};

using MediaRtsp = PlayerFixture;

TEST_F(MediaRtsp, ShowsSnapshotsAndRecordsEveryCodec)
{
    const QSize size(320, 176);
    const QImage picture = test::quarters(size);
    const std::map<std::string, test::Clip> clips = {{"h264", test::stillClip(picture, VideoCodec::H264)},
                                                     {"hevc", test::stillClip(picture, VideoCodec::H265)},
                                                     {"mjpeg", test::stillClip(picture, VideoCodec::Mjpeg)}};
    const test::RtspServer server(clips, kLogin);

    for (const auto& [codec, clip] : clips) {
        SCOPED_TRACE(codec);
        play(server.address(codec));
        ASSERT_FALSE(player.startRecording(pathOf("record.mkv")));
        ASSERT_TRUE(waitFor(Kind::Playing));
        EXPECT_TRUE(waitForQuarters());

        ASSERT_FALSE(player.snapshot(pathOf("snapshot.jpg"), PictureFormat::Jpeg));
        EXPECT_EQ(probe(pathOf("snapshot.jpg")).size, size);

        ASSERT_TRUE(waitForMoreFrames(10));
        EXPECT_FALSE(player.stopRecording().error);
        const auto received = double(player.frameCounts().received);
        const test::Probe recorded = probe(pathOf("record.mkv"));
        EXPECT_EQ(recorded.videoCodec.toStdString(), codec);
        EXPECT_EQ(recorded.size, size);
        EXPECT_NEAR(recorded.pictureCount, received, 3);
        EXPECT_NEAR(recorded.seconds, recorded.pictureCount / 25.0, 0.25);
    }
}

TEST_F(MediaRtsp, MeasuresTheStreamAndPlaysItsSound)
{
    test::Clip clip = test::stillClip(test::quarters(), VideoCodec::H264, 10);
    clip.hasSound = true;
    const test::RtspServer server({{"main", clip}});
    std::atomic<bool> heard = false;
    player.setSoundHook([&](const std::vector<int16_t>& samples) {
        heard = heard || std::any_of(samples.begin(), samples.end(), [](int16_t sample) { return sample > 10000; });
    });

    options.infoInterval = 500ms;
    play(server.address("main"));
    ASSERT_TRUE(waitFor(Kind::Playing));
    EXPECT_FALSE(player.openSound());
    EXPECT_TRUE(test::waitUntil([&] { return heard.load(); }));

    EXPECT_TRUE(test::waitUntil([&] {
        const auto infos = events(Kind::Info);
        return !infos.empty() && std::abs(infos.back().info.frameRate - 10) < 0.1;
    }));
    player.stop();
    EXPECT_EQ(events(Kind::Info).back().info.size, QSize(320, 180));
    EXPECT_NEAR(events(Kind::Info).back().info.bytesPerSecond, kSourceSampleRate * 1.25, kSourceSampleRate / 2.0);
    waitForStoppedPlayers();
}

TEST_F(MediaRtsp, PlaysOverUdpWhenAsked)
{
    const test::RtspServer server({{"main", test::stillClip(test::quarters())}});
    options.transport = Transport::Udp;
    play(server.address("main"));
    EXPECT_TRUE(waitForQuarters());
}

TEST_F(MediaRtsp, TellsTheFailuresApartAndLogsNoPassword)
{
    const test::RtspServer server({{"main", test::colourClip(Qt::red)}}, kLogin);
    test::RtspServer dead({}, kLogin);
    dead.kill();

    const std::pair<std::string, Error> cases[] = {
        {dead.address("main"), Error::ConnectionRefused},
        {server.address("main", {{"operator", "s3cr3t-but-wrong"}}), Error::Unauthorized},
        {server.address("main", std::nullopt), Error::Unauthorized},
        {server.address("other?password=s3cr3t"), Error::NotFound},
        {"nonsense://operator:s3cr3t@127.0.0.1/", Error::BadAddress},
    };
    options.refusedLoginDelay = options.retryDelay;
    const QString refusal = "The camera refused the connection.";
    const int refusalsBefore = test::logText().count(refusal);
    for (const auto& [address, error] : cases) {
        play(address);
        ASSERT_TRUE(waitFor(Kind::Failed, 2)) << address;
        EXPECT_EQ(events(Kind::Failed).back().error, error) << address;
        EXPECT_TRUE(events(Kind::Connected).empty());
    }

    EXPECT_TRUE(test::logText().contains("FFmpeg: "));
    EXPECT_EQ(test::logText().count(refusal), refusalsBefore + 1);
    EXPECT_FALSE(test::logText().contains("s3cr3t"));
    for (const std::string& place : {"main]", "other?password=***]"}) {
        const std::string line = "Cannot play [" + server.address(place, std::nullopt);
        EXPECT_TRUE(test::logText().contains(QString::fromStdString(line))) << line;
    }
}

// A site names cameras and files; nothing that it names, nor anything that a file names in turn, may make the engine
// speak another protocol.
TEST_F(MediaRtsp, SpeaksNoOtherProtocol)
{
    const Listener listener;
    for (const char* scheme : {"http", "https", "tcp", "tls", "ftp", "gopher", "rtmp", "mmsh", "xyz+a.b"}) {
        play(listener.address(scheme));
        ASSERT_TRUE(waitFor(Kind::Failed)) << scheme;
        EXPECT_EQ(events(Kind::Failed).front().error, Error::BadAddress) << scheme;
    }

    const std::string playlist = pathOf("list.m3u8");
    std::ofstream(playlist) << "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" << listener.address("http") << "\n";
    const std::string concatenation = pathOf("list.ffconcat");
    std::ofstream(concatenation) << "ffconcat version 1.0\nfile '" << listener.address("http") << "'\n";
    for (const std::string& file : {playlist, concatenation}) {
        play(file);
        ASSERT_TRUE(waitFor(Kind::Failed)) << file;
        EXPECT_TRUE(events(Kind::Connected).empty()) << file;
    }
    EXPECT_FALSE(listener.wasContacted());
}

TEST_F(MediaRtsp, DoesNotHammerACameraWithAWrongPassword)
{
    const test::RtspServer server({{"main", test::colourClip(Qt::red)}}, kLogin);
    play(server.address("main", {{"operator", "wrong"}}));
    ASSERT_TRUE(waitFor(Kind::Failed));

    std::atomic<int> otherAttempts = 0;
    Player other;
    other.start(
        server.address("unknown"), 0, [&](const PlayerEvent&) { ++otherAttempts; }, options);
    ASSERT_TRUE(test::waitUntil([&] { return otherAttempts >= 5; }));
    EXPECT_EQ(events(Kind::Failed).size(), 1U);
}

// The path and the query tell the cameras of one server apart; only the login and the passwords go.
TEST(MediaAddress, KeepsNothingThatCouldBeASecret)
{
    const std::pair<const char*, const char*> cases[] = {
        {"rtsp://user:word@host:554/1", "rtsp://host:554/1"},
        {"rtsp://host:554/Streaming/Channels/102?transportmode=unicast",
         "rtsp://host:554/Streaming/Channels/102?transportmode=unicast"},
        {"rtsp://user:wo@r d@host/1", "rtsp://host/1"},
        {"rtsp://user:wo/rd@host/1", "rtsp://"},
        {"rtsp://host/user=admin&password=word&channel=1", "rtsp://host/user=admin&password=***&channel=1"},
        {"rtsp://host/live?User=admin&PWD=word;Passwd=word", "rtsp://host/live?User=admin&PWD=***;Passwd=***"},
        {"rtsp://host?password=wo@rd", "rtsp://"},
        {"Redirecting to rtsp://user:word@host/1 now", "Redirecting to rtsp://host/1 now"},
        {"/videos/a@b.mkv", "/videos/a@b.mkv"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(withoutSecrets(text), expected);
}

TEST_F(MediaRtsp, ReconnectsAfterADropAndGoesOnRecording)
{
    test::RtspServer server({{"main", test::stillClip(test::quarters())}});
    play(server.address("main"));
    ASSERT_FALSE(player.startRecording(pathOf("record.mkv")));
    ASSERT_TRUE(waitForQuarters());

    server.kill();
    ASSERT_TRUE(waitFor(Kind::Failed, 3));
    EXPECT_EQ(events(Kind::Failed).front().error, Error::StreamLost);
    EXPECT_TRUE(waitForColour(kBackground)) << "a frozen picture would pass for a live one";
    EXPECT_EQ(player.snapshot(pathOf("snapshot.jpg"), PictureFormat::Jpeg), Error::NoPicture);

    server.start();
    ASSERT_TRUE(waitFor(Kind::Playing, 2));
    EXPECT_TRUE(waitForQuarters());
    ASSERT_TRUE(waitForMoreFrames(10));
    const auto received = int(player.frameCounts().received);
    EXPECT_FALSE(player.stopRecording().error);
    EXPECT_GE(probe(pathOf("record.mkv")).pictureCount, received - 1);
}

TEST_F(MediaRtsp, ReportsASilentStreamAndComesBack)
{
    test::RtspServer server({{"main", test::stillClip(test::quarters())}});
    options.silenceTimeout = options.connectTimeout = 1s;
    play(server.address("main"));
    ASSERT_TRUE(waitForQuarters());

    const size_t earlier = events(Kind::Failed).size();
    server.stall();
    ASSERT_TRUE(waitFor(Kind::Failed, earlier + 2));
    EXPECT_EQ(events(Kind::Failed)[earlier].error, Error::StreamSilent);
    EXPECT_EQ(events(Kind::Failed)[earlier + 1].error, Error::Unreachable);

    server.resume();
    EXPECT_TRUE(waitFor(Kind::Playing, 2));
    EXPECT_TRUE(waitForQuarters());
}

TEST_F(MediaRtsp, LetsGoOfAServerThatNeverAnswers)
{
    test::RtspServer server({{"main", test::stillClip(test::quarters())}});
    options.silenceTimeout = options.connectTimeout = 24h;
    play(server.address("main"));
    ASSERT_TRUE(waitFor(Kind::Playing));

    server.stall();
    play(server.address("main"));
    player.stop();
    waitForStoppedPlayers();
    EXPECT_TRUE(events(Kind::Failed).empty());
}

} // namespace
} // namespace media
