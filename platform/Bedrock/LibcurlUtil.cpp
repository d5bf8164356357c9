#include "LibcurlUtil.h"

#include "ErrorPairs.h"
#include "Logger.h"

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>

namespace Bedrock::libcurlUtil {
namespace {

using namespace Bedrock::Error;

constexpr long kFirstRefusedStatus = 400;
// As large as the curl program's, so that a recording comes in as fast.
constexpr long kReceiveBuffer = 256 * 1024;

void initialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListCleanup {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

/// What one transfer writes, and why it stopped writing.
struct Sink {
    CURL* easy = nullptr;
    std::FILE* file = nullptr;
    const libcurlRequestParam* request = nullptr;
    /// What the progress callback is told: the bytes in the file, not those that libcurl has read but not yet
    /// handed over, which may be many buffers ahead.
    curl_off_t written = 0;
    int writeErrno = 0;
    bool refused = false;
    bool aborted = false;
};

/// Non-zero when the owner of the transfer wants it to end.
uint64_t tellProgress(Sink& sink, curl_off_t totalToReceive)
{
    if (!sink.request->progress)
        return 0;
    const libcurlRequestParam& request = *sink.request;
    return request.progress(request.userData, static_cast<double>(totalToReceive), static_cast<double>(sink.written), 0,
                            0);
}

size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto& sink = *static_cast<Sink*>(user);
    long status = 0;
    curl_easy_getinfo(sink.easy, CURLINFO_RESPONSE_CODE, &status);
    // An error page is not the recording; it must not land in the file.
    if (status >= kFirstRefusedStatus) {
        sink.refused = true;
        return size * count;
    }
    // A write that fails, at once or when the file's buffer goes to disk, ends the transfer.
    if (std::fwrite(data, size, count, sink.file) != count) {
        sink.writeErrno = errno;
        return 0;
    }
    sink.written += static_cast<curl_off_t>(size * count);
    curl_off_t total = 0;
    curl_easy_getinfo(sink.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    if (tellProgress(sink, std::max<curl_off_t>(total, 0)) != 0) {
        sink.aborted = true;
        return 0;
    }
    return size * count;
}

// Also called while nothing arrives, so that a stop is heard from a server that has gone quiet.
int reportProgress(void* user, curl_off_t totalToReceive, curl_off_t, curl_off_t, curl_off_t)
{
    return tellProgress(*static_cast<Sink*>(user), totalToReceive) != 0 ? 1 : 0;
}

ErrorCode writeFailure(int error)
{
    return error == ENOSPC || error == EFBIG || error == EDQUOT ? kDiskFull : kCannotWriteFile;
}

ErrorCode statusFailure(long status)
{
    return status == 401 || status == 403 ? kHttpLoginRefused : kHttpRequestRefused;
}

ErrorCode transferFailure(CURLcode result, const Sink& sink)
{
    switch (result) {
    case CURLE_WRITE_ERROR:
        return sink.aborted ? kHttpAborted : writeFailure(sink.writeErrno);
    case CURLE_OPERATION_TIMEDOUT:
        return kHttpTimedOut;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return kHttpCutShort;
    case CURLE_ABORTED_BY_CALLBACK:
        return kHttpAborted;
    case CURLE_LOGIN_DENIED:
        return kHttpLoginRefused;
    default:
        return kHttpConnectFailed;
    }
}

bool configure(CURL* easy, const libcurlRequestParam& request, Sink& sink, curl_slist* headers)
{
    const auto set = [&](CURLoption option, auto value) { return curl_easy_setopt(easy, option, value) == CURLE_OK; };
    bool ok = set(CURLOPT_URL, request.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, "http,https")
              && set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_FOLLOWLOCATION, 0L) && set(CURLOPT_WRITEFUNCTION, &writeBody)
              && set(CURLOPT_WRITEDATA, &sink) && set(CURLOPT_BUFFERSIZE, kReceiveBuffer)
              && set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
    if (request.stallTimeoutSeconds > 0)
        ok = ok && set(CURLOPT_LOW_SPEED_LIMIT, 1L)
             && set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallTimeoutSeconds));
    if (!request.user.empty())
        ok = ok && set(CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC | CURLAUTH_DIGEST))
             && set(CURLOPT_USERNAME, request.user.c_str()) && set(CURLOPT_PASSWORD, request.password.c_str());
    if (headers)
        ok = ok && set(CURLOPT_HTTPHEADER, headers);
    if (request.requestKind == libcurlRequestParam::PostBody)
        ok = ok && set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()))
             && set(CURLOPT_POSTFIELDS, request.body.c_str());
    if (request.progress)
        ok = ok && set(CURLOPT_NOPROGRESS, 0L) && set(CURLOPT_XFERINFOFUNCTION, &reportProgress)
             && set(CURLOPT_XFERINFODATA, &sink);
    return ok;
}

} // namespace

bool libcurlRequest(const libcurlRequestParam& request)
{
    initialiseOnce();
    const std::unique_ptr<CURL, EasyCleanup> easy(curl_easy_init());
    if (!easy)
        return Fail(kHttpConnectFailed);
    std::unique_ptr<curl_slist, ListCleanup> headers;
    if (!request.header.empty())
        headers.reset(curl_slist_append(nullptr, request.header.c_str()));

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(request.file.c_str(), "wb"));
    if (!file) {
        LOG_ERROR("Cannot create the download file [%s], errno [%d].", request.file.c_str(), errno);
        return Fail(writeFailure(errno));
    }
    Sink sink{easy.get(), file.get(), &request};
    if (!configure(easy.get(), request, sink, headers.get())) {
        file.reset();
        std::remove(request.file.c_str());
        return Fail(kHttpConnectFailed);
    }

    const CURLcode result = curl_easy_perform(easy.get());
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    const bool closed = std::fclose(file.release()) == 0;
    ErrorCode failure = kNoError;
    if (result != CURLE_OK)
        failure = transferFailure(result, sink);
    else if (sink.refused || status >= kFirstRefusedStatus)
        failure = statusFailure(status);
    else if (!closed)
        failure = writeFailure(errno);
    else
        return true;

    LOG_ERROR("The transfer from [%s:%d] failed, [%d], status [%ld], [%d]-[%d].", request.host.c_str(), request.port,
              static_cast<int>(result), status, failure.module, failure.code);
    // A partial recording is of no use to anyone, and would take the name of the next attempt.
    std::remove(request.file.c_str());
    return Fail(failure);
}

} // namespace Bedrock::libcurlUtil
