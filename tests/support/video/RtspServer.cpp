/*
 * Writes the clips to a temporary folder and runs the RTSP server as a child process on a reserved
 * loopback port. Stalling, resuming and killing are signals to that process. A restart passes the
 * same port, folder and login on a new command line, so addresses handed out earlier stay valid.
 */
#include "RtspServer.h"

#include <QUrl>

#include <csignal>
#include <fstream>

#include <netinet/in.h>
#include <unistd.h>

namespace test {
namespace {

// One line of text with codec, size, frame rate and sound as 0 or 1, then each packet as its
// length, a newline and the raw bytes. The length marks the end, because the data may contain
// newlines itself.
void writeClip(const std::string& path, const Clip& clip)
{
    const std::map<media::VideoCodec, const char*> codecNames = {
        {media::VideoCodec::H264, "h264"}, {media::VideoCodec::H265, "h265"}, {media::VideoCodec::Mjpeg, "mjpeg"}};
    const auto& [codec, size, frameRate] = clip.format;

    std::ofstream file(path, std::ios::binary);
    file << codecNames.at(codec) << ' ' << size.width() << ' ' << size.height() << ' ' << frameRate << ' '
         << clip.hasSound << '\n';
    for (const media::Packet& packet : clip.packets)
        file << packet.data.size() << '\n' << packet.data.toStdString();
}

std::string escaped(const std::string& text)
{
    // Keeps characters such as '@' and ':' from ending the user or password early: "a@b" becomes
    // "a%40b".
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

} // namespace

RtspServer::RtspServer(const std::map<std::string, Clip>& clips, std::optional<Login> login) : m_login(std::move(login))
{
    for (const auto& [name, clip] : clips)
        writeClip(m_clipFolder.path().toStdString() + '/' + name, clip);
    // Comes before the start, because the port goes on the server's command line.
    reservePort();
    start();
}

RtspServer::~RtspServer()
{
    close(m_reservation);
}

std::string RtspServer::address(const std::string& name, const std::optional<Login>& login) const
{
    const std::string credentials = login ? escaped(login->user) + ':' + escaped(login->password) + '@' : "";
    return "rtsp://" + credentials + "127.0.0.1:" + std::to_string(m_port) + '/' + name;
}

void RtspServer::stall()
{
    // Throws std::bad_optional_access after kill(), when there is no process to signal.
    m_process.value().send(SIGSTOP);
}

void RtspServer::resume()
{
    m_process.value().send(SIGCONT);
}

void RtspServer::kill()
{
    // SIGKILL also ends a process that SIGSTOP holds, so a stalled server can be killed without
    // resuming it.
    m_process.value().send(SIGKILL);
    m_process.reset();
}

void RtspServer::start()
{
    // Every test has a fresh home folder, where GStreamer would scan all its plug-ins again.
    QStringList command{"env", "GST_REGISTRY=" TOOLS_FOLDER "/gstreamer-registry.bin", TOOLS_FOLDER "/rtsp_test_server",
                        QString::number(m_port), m_clipFolder.path()};
    if (m_login)
        command << QString::fromStdString(m_login->user) << QString::fromStdString(m_login->password);
    m_process.emplace(command);
}

// A socket that is bound but not listening keeps the port from other tests while the server is down.
void RtspServer::reservePort()
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int on = 1;

    // Close-on-exec keeps the child process from inheriting the reservation.
    m_reservation = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The zeroed address asks for port 0, so the system picks a free one, and getsockname writes
    // the choice back into the address. The reuse option has to be set before the bind to count
    // for it.
    if (setsockopt(m_reservation, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0
        || bind(m_reservation, generic, size) != 0 || getsockname(m_reservation, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot reserve a port");
    m_port = ntohs(address.sin_port);
}

} // namespace test
