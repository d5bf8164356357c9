// How long a recording of 1 GB takes over loopback through the transfer of the record downloader, against the curl
// program fetching the same bytes from the same server in the same run, and how much memory the transfer needs.

#include <Bedrock/LibcurlUtil.h>

#include <support/Environment.h>
#include <support/HttpServer.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>

namespace {

constexpr qint64 kSize = qint64(1) << 30;
constexpr int kRounds = 3;
constexpr double kMostRatio = 1.1;
// Memory that the transfer may add to the process: its buffers, not the recording.
constexpr long kMostGrowthKiB = 64 * 1024;

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// Written a block at a time, so that the recording is never in this process's memory.
bool writeRecording(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 written = 0; written < kSize; written += block.size()) {
        for (int at = 0; at < block.size(); at += 4096)
            block[at] = static_cast<char>((written + at) / 4096);
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);
    const QString folder = test::dataFolder() + "bench/";
    QDir().mkpath(folder);
    if (!writeRecording(folder + "served.mp4")) {
        std::printf("The recording cannot be written\n");
        return 1;
    }
    const auto server = test::HttpServer::serving(folder + "served.mp4");
    const std::string url = "http://127.0.0.1:" + std::to_string(server->port()) + "/recording.mp4";
    const long before = peakKiB();

    std::vector<double> ours;
    std::vector<double> theirs;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        Bedrock::libcurlUtil::libcurlRequestParam request;
        request.url = url;
        request.file = (folder + "ours.mp4").toStdString();
        if (!Bedrock::libcurlUtil::libcurlRequest(request) || QFile(folder + "ours.mp4").size() != kSize) {
            std::printf("The transfer failed\n");
            return 1;
        }
        ours.push_back(clock.nsecsElapsed() / 1e9);
        QFile::remove(folder + "ours.mp4");

        clock.restart();
        const int exit = QProcess::execute("curl", {"-s", "-o", folder + "curl.mp4", QString::fromStdString(url)});
        if (exit != 0 || QFile(folder + "curl.mp4").size() != kSize) {
            std::printf("curl failed\n");
            return 1;
        }
        theirs.push_back(clock.nsecsElapsed() / 1e9);
        QFile::remove(folder + "curl.mp4");
    }

    const double best = *std::min_element(ours.begin(), ours.end());
    const double bestCurl = *std::min_element(theirs.begin(), theirs.end());
    const double ratio = best / bestCurl;
    const long growth = peakKiB() - before;
    std::printf("1 GiB over loopback, best of %d: the downloader's transfer %.2f s, curl %.2f s, ratio %.2f "
                "(at most %.2f)\n",
                kRounds, best, bestCurl, ratio, kMostRatio);
    std::printf("Peak memory grew by %ld KiB during the transfers (at most %ld)\n", growth, kMostGrowthKiB);
    return ratio <= kMostRatio && growth <= kMostGrowthKiB ? 0 : 1;
}
