/*
 * Starts a program with its standard output on a pipe and reads one line from it, which tells that
 * the program is up. The destructor ends the program and waits for it, so no zombie stays behind.
 */
#include "ChildProcess.h"

#include <csignal>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {
namespace {

pid_t spawn(const QStringList& command, int output)
{
    // Even a test that crashes takes its servers with it.
    QByteArrayList words{"setpriv", "--pdeathsig", "KILL"};
    for (const QString& word : command)
        words << word.toLocal8Bit();
    std::vector<char*> arguments;
    for (QByteArray& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy does not inherit O_CLOEXEC, so the child keeps its output while both original pipe
    // ends close.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : 0;
}

} // namespace

ChildProcess::ChildProcess(const QStringList& command)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) == 0) {
        m_pid = spawn(command, pipeEnds[1]);
        // With our writing end open, read() would never report the end when the program exits
        // silently.
        close(pipeEnds[1]);
        for (char next = 0; read(pipeEnds[0], &next, 1) == 1 && next != '\n';)
            m_firstLine += next;
        close(pipeEnds[0]);
    }
    if (m_firstLine.isEmpty())
        throw std::runtime_error("cannot start " + command.join(' ').toStdString());
}

ChildProcess::~ChildProcess()
{
    send(SIGTERM);
    // A stopped process acts on SIGTERM only once it continues.
    send(SIGCONT);
    waitpid(m_pid, nullptr, 0);
}

void ChildProcess::send(int signal) const
{
    kill(m_pid, signal);
}

} // namespace test
