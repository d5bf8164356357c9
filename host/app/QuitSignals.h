// Turns SIGTERM and SIGINT into an orderly end of the event loop.
#pragma once

#include <Bedrock/Noncopyable.h>

class QCoreApplication;

namespace host {

/// There is one at a time. A signal that arrives before the event loop runs is not lost.
class CQuitSignals : Bedrock::CNoncopyable {
public:
    /// Throws std::system_error.
    CQuitSignals();
    ~CQuitSignals();

    void quitOnSignal(QCoreApplication& application) const;
};

} // namespace host
