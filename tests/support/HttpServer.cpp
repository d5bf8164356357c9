/*
 * Runs a Python HTTP server as a child process and reads back what it was asked for. Each server
 * gets a folder of its own, which holds its request log and, unless an existing file is served,
 * the body. The folder has to be ready before the process starts, so the constructors prepare it
 * first and then delegate.
 */
#include "HttpServer.h"

#include "Environment.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace test {
namespace {

constexpr char kBodyName[] = "body";

QString serverFolder()
{
    const QString folder = dataFolder() + "http-" + QUuid::createUuid().toString(QUuid::Id128) + "/";
    QDir().mkpath(folder);
    return folder;
}

/// A new folder holding the body.
QString folderWith(const QByteArray& body)
{
    const QString folder = serverFolder();
    QFile file(folder + kBodyName);
    // A short write counts as a failure too. The file closes on return, before the server starts.
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
        throw std::runtime_error("cannot write the served file");
    return folder;
}

QStringList command(const QString& folder, const QString& bodyPath, const HttpServer::Options& options)
{
    // Indexed by HttpMode, so the order has to match: CutShort is 2 and gives "cut".
    static const char* const modes[] = {"ok", "stall", "cut"};
    // "-u" keeps Python from buffering its output, so the first line, the port, arrives at once.
    QStringList words{"python3",
                      "-u",
                      WATCHDECK_HTTP_SERVER,
                      "--body",
                      bodyPath,
                      "--log",
                      folder + "requests",
                      "--fail",
                      QString::number(options.failures),
                      "--mode",
                      modes[static_cast<int>(options.mode)],
                      "--rate",
                      QString::number(options.rate)};
    if (!options.login.isEmpty())
        words << "--auth" << options.login;
    return words;
}

} // namespace

HttpServer::HttpServer(const QString& folder, const QString& bodyPath, const Options& options)
    : m_log(folder + "requests"),
      m_process(command(folder, bodyPath.isEmpty() ? folder + kBodyName : bodyPath, options))
{
}

HttpServer::HttpServer(const QByteArray& body, const Options& options)
    : HttpServer(folderWith(body), QString(), options)
{
}

std::unique_ptr<HttpServer> HttpServer::serving(const QString& bodyPath, const Options& options)
{
    // make_unique cannot reach the private constructor.
    return std::unique_ptr<HttpServer>(new HttpServer(serverFolder(), bodyPath, options));
}

QStringList HttpServer::requests() const
{
    QFile file(m_log);
    // A log that cannot be opened reads as no requests.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace test
