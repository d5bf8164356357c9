// One HTTP transfer into a file, blocking until it has ended.
#pragma once

#include <cstdint>
#include <string>

namespace Bedrock::libcurlUtil {

/// Answers non-zero to abort the transfer. The counts are bytes, those received being the bytes in the file; a
/// total of 0 is not yet known. Called after every write, and now and then while nothing arrives.
using ProgressCallback = uint64_t (*)(void* userData, double totalToReceive, double received, double totalToSend,
                                      double sent);

struct libcurlRequestParam {
    enum RequestKind : int { Get = 0, PostBody = 1 };

    int requestKind = Get;
    /// Sent as the body of a PostBody request.
    std::string body;
    /// One header line, such as "Content-Type: video/mp4"; none when empty.
    std::string header;
    std::string host;
    int port = 0;
    /// Offered with basic or digest authentication, as the server asks. Secret.
    std::string user;
    std::string password;
    /// The reply's body goes there; the file is created anew, or emptied, for every attempt.
    std::string file;
    std::string url;
    void* userData = nullptr;
    ProgressCallback progress = nullptr;

    /// A server that sends nothing for this long has stopped answering. 0 waits for ever.
    int stallTimeoutSeconds = 30;
    int connectTimeoutSeconds = 10;
};

/// True when the whole body is in the file. Otherwise the last error says why: the connection, the server's
/// answer, a server that stopped answering, a body cut short, or a file that could not be written; an abort by the
/// progress callback ends the transfer as a failure as well. The file is removed on any failure.
bool libcurlRequest(const libcurlRequestParam& request);

} // namespace Bedrock::libcurlUtil
