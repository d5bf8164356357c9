#include "QuitSignals.h"

#include <Bedrock/Logger.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <system_error>

namespace host {
namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT};

std::atomic<int> g_signalled{-1};
std::atomic<int> g_lastSignal{0};

void onSignal(int number)
{
    const int interruptedError = errno;
    g_lastSignal = number;
    eventfd_write(g_signalled, 1);
    errno = interruptedError;
}

} // namespace

CQuitSignals::CQuitSignals()
{
    g_signalled = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (g_signalled < 0)
        throw std::system_error(errno, std::generic_category(), "cannot watch for signals");
    for (const int number : kQuitSignals)
        std::signal(number, onSignal);
    // A camera that hangs up must fail one write, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
}

CQuitSignals::~CQuitSignals()
{
    for (const int number : kQuitSignals)
        std::signal(number, SIG_IGN);
    close(g_signalled.exchange(-1));
}

void CQuitSignals::quitOnSignal(QCoreApplication& application) const
{
    // The descriptor is never read, so a signal that only ended a dialog's loop during start-up ends the main one too.
    auto* notifier = new QSocketNotifier(g_signalled, QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [&application] {
        LOG_INFO("Quitting on signal [%d].", g_lastSignal.load());
        application.quit();
    });
    QObject::connect(&application, &QCoreApplication::aboutToQuit, notifier,
                     [notifier] { notifier->setEnabled(false); });
}

} // namespace host
