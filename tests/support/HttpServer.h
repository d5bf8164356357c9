// An HTTP server on loopback that is not ours: Python's, serving one file, and misbehaving when told to.
#pragma once

#include "ChildProcess.h"

#include <QByteArray>
#include <QStringList>

#include <memory>

namespace test {

enum class HttpMode { Ok, Stall, CutShort };

struct HttpOptions {
    /// The first answers are 500.
    int failures = 0;
    HttpMode mode = HttpMode::Ok;
    /// "user:password", asked for with basic authentication; none when empty.
    QString login;
    /// Bytes a second; 0 as fast as loopback goes.
    int rate = 0;
};

class HttpServer {
public:
    using Mode = HttpMode;
    using Options = HttpOptions;

    /// Every answer carries `body`.
    explicit HttpServer(const QByteArray& body, const Options& options);
    HttpServer(const QByteArray& body) : HttpServer(body, Options()) {}
    /// Serves the file at `bodyPath`, which may be larger than what this process would want to hold.
    static std::unique_ptr<HttpServer> serving(const QString& bodyPath, const Options& options = {});

    int port() const { return m_process.firstLine().toInt(); }
    /// "GET /path?query" for each request so far that carried the login.
    QStringList requests() const;

private:
    HttpServer(const QString& folder, const QString& bodyPath, const Options& options);

    QString m_log;
    ChildProcess m_process;
};

} // namespace test
