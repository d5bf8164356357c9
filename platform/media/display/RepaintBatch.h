// Repaints all the pictures that arrive within a moment in one go.
#pragma once

class QWidget;

namespace media {

/// QWidget::update() a few milliseconds from now. A wall of cameras then wakes the GUI thread's painting and the
/// X server a hundred times a second at most, not once for every frame. For the GUI thread.
void updateWithOthers(QWidget* widget);

} // namespace media
