// An X server of the test's own, on a free display.
#pragma once

#include "ChildProcess.h"

#include <QSize>

#include <memory>

namespace test {

class Xvfb {
public:
    /// With more than one display, they stand side by side, each of `screen`. Xvfb would put its heads all at one
    /// place, so they are then those of a server nested in it, which programs know of by Xinerama alone, as on a
    /// server without RandR.
    explicit Xvfb(const QSize& screen = {1600, 900}, int displays = 1)
        : m_process({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                     QStringLiteral("%1x%2x24").arg(screen.width() * displays).arg(screen.height())})
    {
        if (displays == 1)
            return;
        QStringList command{"env", "DISPLAY=:" + m_process.firstLine(), "Xephyr", "-displayfd", "1"};
        command << QStringLiteral("-nolisten tcp -noreset +xinerama -extension RANDR").split(' ');
        const QString head = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
        for (int display = 0; display < displays; ++display)
            command << "-screen" << head + QStringLiteral("+%1+0").arg(screen.width() * display);
        m_nested = std::make_unique<ChildProcess>(command);
    }

    /// The value for DISPLAY.
    QByteArray display() const { return ':' + (m_nested ? *m_nested : m_process).firstLine(); }

private:
    ChildProcess m_process;
    std::unique_ptr<ChildProcess> m_nested;
};

} // namespace test
