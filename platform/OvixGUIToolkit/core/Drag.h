// Drags, and the passing windows that have to outlive them.
//
// While a drag runs, Qt's X11 drag code keeps the window that it last found under the pointer as its target. When
// that window is one of ours and is destroyed before the pointer moves on, Qt no longer knows the id for its own and
// sends the drag's next message through the X server to a window that is gone, which the server answers with an
// error. So a window that goes by itself, such as a notice, is only hidden while a drag runs, and deleted after it.
#pragma once

#include <Qt>

class QDrag;
class QWidget;

namespace OvixGUIToolkit {

// For the GUI thread only.

/// Runs the drag as QDrag::exec does. Every drag of the program starts here, so that it is known to run.
Qt::DropAction RunDrag(QDrag& drag, Qt::DropActions actions, Qt::DropAction defaultAction = Qt::IgnoreAction);

/// Takes a window off the screen at once and deletes it when control returns to the event loop, or, while a drag
/// runs, once the drag has ended.
void DeleteOutsideDrags(QWidget* window);

} // namespace OvixGUIToolkit
