// Lets the page fit a small screen, as one of 1024 by 640 pixels.
#pragma once

#include <initializer_list>

class QGridLayout;
class QStackedWidget;
class QWidget;

namespace WatchDeckPlugin {

/// On a screen too low for `tree` and the `panel` below it, both in `page`, the tree gives up height down to `least`
/// so that the page with the panel open still fits; where there is room it keeps the height that it asks for.
void LetTreeMakeRoom(QWidget& page, QWidget& tree, QWidget& panel, int least);

/// The least height of the tree, `own` where `room` holds it beside the `others` of the page, never below `least`.
int TreeMinimumHeight(int room, int others, int least, int own);

/// Each of `roomy`, widgets of `bar`, keeps its full width while there is room and gives up the part that its content
/// does not fill when there is not; a page of `stack` that is not shown asks for no width.
void LetToolbarNarrow(QGridLayout& bar, std::initializer_list<QWidget*> roomy, QStackedWidget& stack);

} // namespace WatchDeckPlugin
