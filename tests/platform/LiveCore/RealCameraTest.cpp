#include "PreviewFixture.h"

#include <AvBridge/PlayLocalFile.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <media/Player.h>
#include <support/Environment.h>
#include <support/Footprint.h>
#include <video/Clip.h>
#include <video/RtspServer.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

using namespace Bedrock::Error;
using namespace LiveCore;
using namespace ovixzentor::Stream;
using testing::ElementsAre;

namespace {

// Answers every request with a server error, as a camera does that serves no more streams.
class BusyServer {
public:
    BusyServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* client = m_server.nextPendingConnection()) {
                QObject::connect(client, &QTcpSocket::readyRead, client, [client] { answer(*client); });
                QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            }
        });
    }

    std::string address() const { return "rtsp://127.0.0.1:" + std::to_string(m_server.serverPort()) + "/main"; }

private:
    static void answer(QTcpSocket& client)
    {
        const QByteArray request = client.readAll();
        const QRegularExpressionMatch sequence = QRegularExpression("CSeq: *(\\d+)").match(request);
        client.write("RTSP/1.0 503 Service Unavailable\r\nCSeq: " + sequence.captured(1).toLatin1() + "\r\n\r\n");
    }

    QTcpServer m_server;
};

class RealCamera : public PreviewFixture {
protected:
    RealCamera() { useAddress(server.address("main")); }

    void useAddress(const std::string& address)
    {
        changeChannel([&](devices::ChannelSpec& channel) { channel.mainAddress = address; });
    }

    [[nodiscard]] bool showsTheClip()
    {
        return test::waitUntil([this] { return test::showsQuarters(window.grab().toImage()); });
    }

    test::RtspServer server{{{"main", test::stillClip(test::quarters())}},
                            test::RtspServer::Login{"admin", "right-secret"}};
};

TEST_F(RealCamera, EachRefusalHasItsOwnErrorAndText)
{
    struct Case {
        std::string address;
        ErrorCode error;
        const char* textKey;
    };
    const BusyServer busy;
    const Case cases[] = {
        {"rtsp://admin:right-secret@127.0.0.1:1/main", kConnectionRefused, "ErrorConnectionRefused"},
        {busy.address(), kServerUnavailable, "ErrorServerUnavailable"},
        {server.address("main", {{"admin", "wrong-secret"}}), kWrongPassword, "ErrorWrongPassword"},
        {server.address("unknown"), kUnknownStreamPath, "ErrorUnknownStreamPath"},
    };
    for (const Case& c : cases) {
        useAddress(c.address);
        start();
        const ErrorCode error = nextError(Connecting);
        EXPECT_EQ(error, c.error);
        EXPECT_THAT(ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(error).toStdString(),
                    testing::StartsWith(c.textKey));
    }
    EXPECT_TRUE(test::logText().contains("127.0.0.1"));
    EXPECT_FALSE(test::logText().contains("secret"));
}

// A camera's video file goes on as its stream would: its end is no loss of the stream.
TEST_F(RealCamera, AVideoFileGoesOnFromItsStartWhenItEnds)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("camera.mp4");
    ASSERT_EQ(QProcess::execute("ffmpeg",
                                {"-v", "error", "-f", "lavfi", "-i", "color=red:320x180:25:0.6", "-f", "lavfi", "-i",
                                 "color=blue:320x180:25:0.6", "-filter_complex", "[0][1]concat=n=2:v=1", file}),
              0);
    useAddress(file.toStdString());
    play();
    const auto shows = [this](Qt::GlobalColor colour) {
        return test::waitUntil([&] { return test::hasColour(window.grab().toImage(), colour, {0.5, 0.5}); });
    };
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(shows(Qt::red)) << round;
        ASSERT_TRUE(shows(Qt::blue)) << round;
    }
    ASSERT_TRUE(shows(Qt::red)) << "from its start again";
    const std::vector<int> heard = codes();
    EXPECT_THAT(heard, testing::Not(testing::Contains(StreamException)));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), PlaySucceeded), 1);
}

TEST_F(RealCamera, ComesBackWithItsServerAndGoesOnRecording)
{
    play();
    EXPECT_TRUE(showsTheClip());
    ASSERT_TRUE(preview.StartRecord());

    server.kill();
    EXPECT_EQ(nextError(StreamException), kStreamLost);
    EXPECT_EQ(nextError(StreamException), kConnectionRefused);
    server.start();
    next(PlaySucceeded);
    EXPECT_TRUE(showsTheClip());

    preview.StopPreview();
    const std::string path = next(RecordFileFinished).text;
    EXPECT_THAT(codes(), ElementsAre(0, 6, 9, RecordStarted, 7, 7, 6, 9, RecordStopped, RecordFileFinished, 1));
    ASSERT_FALSE(test::showsQuarters(window.grab().toImage()));

    AvBridge::CPlayLocalFile file;
    ASSERT_TRUE(file.StartPlay(path, window.winId(), {}));
    EXPECT_GT(file.GetEndTime(), file.GetBegTime());
    EXPECT_TRUE(showsTheClip());
}

TEST_F(RealCamera, AThousandStartsAndStopsLeaveNothingBehind)
{
    stopListening();

    // Most are stopped at once, wherever they happen to be; some play and record first.
    const auto startAndStop = [this](int times) {
        for (int i = 0; i < times; ++i) {
            start();
            if (i % 50 == 0) {
                EXPECT_TRUE(preview.StartRecord());
                EXPECT_TRUE(showsTheClip());
            }
            preview.StopPreview();
            test::settle();
        }
        media::waitForStoppedPlayers();
    };

    startAndStop(100);
    const test::Footprint before;
    startAndStop(1000);
    before.expectNoGrowth();
    EXPECT_TRUE(window.children().isEmpty());
}

} // namespace
