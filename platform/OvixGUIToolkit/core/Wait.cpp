/*
 * Holds its caller in a nested event loop that a timer ends.
 */
#include "Wait.h"

#include <QEventLoop>
#include <QTimer>

namespace OvixGUIToolkit {

void qWait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace OvixGUIToolkit
