/*
 * Downloads from a small local server into a file and checks the file, the progress reports and
 * the error code that libcurlRequest leaves in Error::GetLastError(). Tests that need a running
 * server build their request with requestTo() and then change single fields, such as the login or
 * the callback. A failed transfer has to return false, set a reason of its own and leave no file
 * at the target path.
 */
#include <Bedrock/ErrorPairs.h>
#include <Bedrock/LibcurlUtil.h>

#include <support/Environment.h>
#include <support/HttpServer.h>

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <csignal>

#include <sys/resource.h>

using namespace Bedrock;
using Bedrock::libcurlUtil::libcurlRequestParam;
using test::HttpServer;

namespace {

// The size is also the seed, so a given size yields the same bytes in every run and a failure can
// be repeated. Values cover 0 to 255, so zero bytes and line breaks occur in the larger bodies,
// and code that treated them as text would fail the comparison.
QByteArray recording(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(size);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

std::string savePath(const char* name)
{
    const QString folder = test::dataFolder() + "downloads/";
    QDir().mkpath(folder);
    return (folder + name).toStdString();
}

libcurlRequestParam requestTo(const HttpServer& server, const std::string& file, const std::string& path = "/clip")
{
    libcurlRequestParam request;
    request.host = "127.0.0.1";
    request.port = server.port();
    request.url = "http://127.0.0.1:" + std::to_string(server.port()) + path;
    request.file = file;
    request.header = "Content-Type: video/mp4";
    // Bounds the wait in the stalled case, which ends only through this timeout.
    request.stallTimeoutSeconds = 1;
    return request;
}

// A file that cannot be opened reads as empty, so comparing it with a body that has bytes fails as
// it should.
QByteArray contents(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool exists(const std::string& path)
{
    return QFile::exists(QString::fromStdString(path));
}

struct Counts {
    double lastReceived = 0;
    double total = 0;
    int calls = 0;
    bool abortAtHalf = false;
};

// A return value other than 0 asks for the transfer to stop. The count received may never go
// backwards between calls.
uint64_t countProgress(void* user, double total, double received, double, double)
{
    auto& counts = *static_cast<Counts*>(user);
    ++counts.calls;
    EXPECT_GE(received, counts.lastReceived);
    counts.lastReceived = received;
    counts.total = total;
    // The total can be 0 while the size is unknown, and 0 * 2 >= 0 would then stop the transfer at
    // once, hence the check. With a total of 400000 the first report of 200000 or more returns 1.
    return counts.abortAtHalf && total > 0 && received * 2 >= total ? 1 : 0;
}

} // namespace

TEST(HttpTransfer, WritesTheWholeBodyAndReportsItsProgress)
{
    const QByteArray body = recording(3 << 20);
    const HttpServer server(body);
    Counts counts;
    // The query carries an unescaped address, and the server must see it character for character,
    // without percent-encoding.
    auto request = requestTo(server, savePath("clip.mp4"), "/Norvo/ContentMgmt/download?playbackURI=rtsp://a/b");
    request.userData = &counts;
    request.progress = &countProgress;

    ASSERT_TRUE(libcurlUtil::libcurlRequest(request));

    EXPECT_EQ(contents(request.file), body);
    EXPECT_GT(counts.calls, 0);
    EXPECT_EQ(counts.lastReceived, body.size());
    EXPECT_EQ(counts.total, body.size());
    EXPECT_THAT(server.requests(), testing::ElementsAre("GET /Norvo/ContentMgmt/download?playbackURI=rtsp://a/b"));
}

TEST(HttpTransfer, SendsAnXmlBodyAsAPost)
{
    const QByteArray body = recording(1000);
    const HttpServer server(body);
    auto request = requestTo(server, savePath("posted.mp4"), "/Norvo/ContentMgmt/download");
    request.requestKind = libcurlRequestParam::PostBody;
    request.body = "<downloadRequest/>";
    request.header = "Content-Type: application/xml";

    ASSERT_TRUE(libcurlUtil::libcurlRequest(request));

    EXPECT_EQ(contents(request.file), body);
    EXPECT_THAT(server.requests(), testing::ElementsAre("POST /Norvo/ContentMgmt/download"));
}

TEST(HttpTransfer, LogsInOnlyWithTheRightPassword)
{
    const QByteArray body = recording(5000);
    const HttpServer server(body, {0, HttpServer::Mode::Ok, "admin:s3cret"});
    struct Case {
        const char* user;
        const char* password;
        bool admitted;
    };
    // The last case sends no login at all. All three save to the same path and the first leaves a
    // file there, so the refused ones also show that an older file does not survive a failure.
    const Case cases[] = {{"admin", "s3cret", true}, {"admin", "wrong", false}, {"", "", false}};
    for (const Case& login : cases) {
        SCOPED_TRACE(login.password);
        auto request = requestTo(server, savePath("login.mp4"));
        request.user = login.user;
        request.password = login.password;

        EXPECT_EQ(libcurlUtil::libcurlRequest(request), login.admitted);
        if (login.admitted) {
            EXPECT_EQ(contents(request.file), body);
        } else {
            EXPECT_EQ(Error::GetLastError(), Error::kHttpLoginRefused);
            EXPECT_FALSE(exists(request.file));
        }
    }
}

// A recording that is not whole must not be taken for one: no file stays behind, and the reason is its own.
TEST(HttpTransfer, FailsWithItsOwnReasonAndLeavesNoPartialFile)
{
    struct Case {
        const char* name;
        HttpServer::Options options;
        Error::ErrorCode reason;
    };
    const Case cases[] = {
        {"refused", {1, HttpServer::Mode::Ok, {}, 0}, Error::kHttpRequestRefused},
        {"cut short", {0, HttpServer::Mode::CutShort, {}, 0}, Error::kHttpCutShort},
        {"stalled", {0, HttpServer::Mode::Stall, {}, 0}, Error::kHttpTimedOut},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.name);
        const HttpServer server(recording(200000), failure.options);
        const auto request = requestTo(server, savePath("failed.mp4"));

        EXPECT_FALSE(libcurlUtil::libcurlRequest(request));

        EXPECT_EQ(Error::GetLastError(), failure.reason);
        EXPECT_FALSE(exists(request.file));
    }
}

TEST(HttpTransfer, FailsWhenNothingListens)
{
    int port = 0;
    {
        // The server lives only long enough to obtain a port that was free; after the closing
        // brace nothing listens on it, so connecting is refused at once instead of timing out.
        const HttpServer gone(recording(10));
        port = gone.port();
    }
    libcurlRequestParam request;
    request.url = "http://127.0.0.1:" + std::to_string(port) + "/clip";
    request.file = savePath("nobody.mp4");

    EXPECT_FALSE(libcurlUtil::libcurlRequest(request));
    EXPECT_EQ(Error::GetLastError(), Error::kHttpConnectFailed);
    EXPECT_FALSE(exists(request.file));
}

TEST(HttpTransfer, StopsWhenTheProgressCallbackSaysSo)
{
    const HttpServer server(recording(400000), {0, HttpServer::Mode::Ok, {}, 400000});
    Counts counts;
    counts.abortAtHalf = true;
    auto request = requestTo(server, savePath("aborted.mp4"));
    request.userData = &counts;
    request.progress = &countProgress;

    EXPECT_FALSE(libcurlUtil::libcurlRequest(request));
    EXPECT_EQ(Error::GetLastError(), Error::kHttpAborted);
    // Shows that the transfer stopped on the way: a callback whose answer was ignored would have
    // counted all 400000 bytes.
    EXPECT_LT(counts.lastReceived, 400000);
    EXPECT_FALSE(exists(request.file));
}

TEST(HttpTransfer, TellsAFolderThatCannotBeWrittenFromAFullDisk)
{
    const HttpServer server(recording(1 << 20));
    const std::string notAFolder = savePath("plain-file");
    // A plain file in the place of a folder makes opening anything below it fail whatever the
    // user's rights, so this also works when the tests run as root.
    QFile(QString::fromStdString(notAFolder)).open(QIODevice::WriteOnly);
    auto request = requestTo(server, notAFolder + "/clip.mp4");
    EXPECT_FALSE(libcurlUtil::libcurlRequest(request));
    EXPECT_EQ(Error::GetLastError(), Error::kCannotWriteFile);

    // The file size limit stands for a disk that fills during the transfer.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // 64 KiB is well below the body of 1 MiB, so the file opens and a later write fails. That
    // separates this case from the one above, where opening fails.
    const rlimit full{64 * 1024, original.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    request.file = savePath("full.mp4");
    const bool written = libcurlUtil::libcurlRequest(request);
    // The reason is copied before anything else can replace it, and the limit is lifted before the
    // checks, since it holds for every file the process writes, including a redirected test
    // report.
    const Error::ErrorCode reason = Error::GetLastError();
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_FALSE(written);
    EXPECT_EQ(reason, Error::kDiskFull);
    EXPECT_FALSE(exists(request.file));
}
