// A real RTSP server on loopback, in a process of its own, that a test can stall, kill and start again.
#pragma once

#include "Clip.h"

#include <support/ChildProcess.h>

#include <QTemporaryDir>

#include <map>
#include <optional>
#include <string>

namespace test {

class RtspServer {
public:
    struct Login {
        std::string user;
        std::string password;
    };

    /// Plays each clip in a loop under its name, and is listening when this returns.
    explicit RtspServer(const std::map<std::string, Clip>& clips, std::optional<Login> login = {});
    ~RtspServer();

    /// With the right login, if the server has one.
    std::string address(const std::string& name) const { return address(name, m_login); }
    std::string address(const std::string& name, const std::optional<Login>& login) const;

    /// Connections stay open and new ones are accepted, but nothing is sent.
    void stall();
    void resume();

    /// Connections drop and new ones are refused.
    void kill();
    /// On the same port.
    void start();

private:
    void reservePort();

    const std::optional<Login> m_login;
    QTemporaryDir m_clipFolder;
    int m_reservation = -1;
    int m_port = 0;
    std::optional<ChildProcess> m_process;
};

} // namespace test
