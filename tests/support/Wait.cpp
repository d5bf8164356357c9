/*
 * Lets a test wait without stopping the GUI thread's events. waitUntil() alternates between a
 * condition and short rounds of event handling, while settle() empties the notify loop and the GUI
 * queue in turn for a fixed number of rounds.
 */
#include "Wait.h"

#include <Bedrock/MessageLoop.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <thread>

namespace test {
namespace {

void processEvents()
{
    QCoreApplication::processEvents();
    // processEvents() alone leaves out deferred deletions when no event loop is running, so
    // objects given to deleteLater() would stay alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    // The condition comes before the deadline, so one that already holds succeeds even with a
    // timeout of zero, and without handling any event.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        processEvents();
    }
    return true;
}

void settle()
{
    // A delivery may post another, on either side.
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        // The notify loop goes first, so what it posts to the GUI thread is delivered in the same
        // round; a post the other way waits for the next.
        Bedrock::CMessageLoopForNotify::Instance()->WaitUntilIdle();
        processEvents();
    }
}

} // namespace test
