// A server program that never outlives the test that started it.
#pragma once

#include <QStringList>

#include <sys/types.h>

namespace test {

/// Needs no application object and no event loop.
class ChildProcess {
public:
    /// Returns when the program has printed its first line; throws when it ends without one.
    explicit ChildProcess(const QStringList& command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    const QByteArray& firstLine() const { return m_firstLine; }
    void send(int signal) const;

private:
    pid_t m_pid = 0;
    QByteArray m_firstLine;
};

} // namespace test
