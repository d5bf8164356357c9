#include "Drag.h"

#include <QCoreApplication>
#include <QDrag>
#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace OvixGUIToolkit {
namespace {

int& runningDrags()
{
    static int count = 0;
    return count;
}

std::vector<QPointer<QWidget>>& waitingForTheDrag()
{
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

void deleteWaiting()
{
    for (const QPointer<QWidget>& window : std::exchange(waitingForTheDrag(), {})) {
        if (window)
            window->deleteLater();
    }
}

// The application may quit in the middle of a drag, and then no event loop is left to delete them.
void deleteWaitingAtExit()
{
    for (const QPointer<QWidget>& window : std::exchange(waitingForTheDrag(), {}))
        delete window.data();
}

} // namespace

Qt::DropAction RunDrag(QDrag& drag, Qt::DropActions actions, Qt::DropAction defaultAction)
{
    struct Running {
        Running() { ++runningDrags(); }
        ~Running()
        {
            if (--runningDrags() == 0)
                deleteWaiting();
        }
    } running;
    // The drag may be deleted by the time that this returns.
    return drag.exec(actions, defaultAction);
}

bool IsDragRunning()
{
    return runningDrags() > 0;
}

void DeleteOutsideDrags(QWidget* window)
{
    window->hide();
    if (!IsDragRunning()) {
        window->deleteLater();
        return;
    }
    [[maybe_unused]] static const bool deletedAtExit = (qAddPostRoutine(&deleteWaitingAtExit), true);
    waitingForTheDrag().emplace_back(window);
}

} // namespace OvixGUIToolkit
