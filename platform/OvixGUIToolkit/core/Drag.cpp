/*
 * Counts the running drags and holds back window deletions until the count returns to zero.
 */
#include "Drag.h"

#include <QDrag>
#include <QPointer>
#include <QWidget>

#include <algorithm>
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
    // The list is emptied before the loop; a window destroyed meanwhile reads as null and is
    // skipped.
    for (const QPointer<QWidget>& window : std::exchange(waitingForTheDrag(), {})) {
        if (window)
            window->deleteLater();
    }
}

} // namespace

Qt::DropAction RunDrag(QDrag& drag, Qt::DropActions actions, Qt::DropAction defaultAction)
{
    // The destructor runs after exec() returns, however it ends. It is a count, so a drag nested
    // in another leaves it at 1 and deletes nothing.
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

void DeleteOutsideDrags(QWidget* window)
{
    window->hide();
    if (runningDrags() == 0) {
        window->deleteLater();
        return;
    }
    std::vector<QPointer<QWidget>>& waiting = waitingForTheDrag();
    // A window handed over twice waits only once.
    if (std::find(waiting.begin(), waiting.end(), window) == waiting.end())
        waiting.emplace_back(window);
}

} // namespace OvixGUIToolkit
