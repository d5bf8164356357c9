// An X server of the test's own, on a free display.
#pragma once

#include "ChildProcess.h"

#include <QSize>

namespace test {

class Xvfb {
public:
    explicit Xvfb(const QSize& screen = {1600, 900})
        : m_process({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                     QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height())})
    {
    }

    /// The value for DISPLAY.
    QByteArray display() const { return ':' + m_process.firstLine(); }

private:
    ChildProcess m_process;
};

} // namespace test
