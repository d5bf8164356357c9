// Lets the page's toolbar fit a narrow screen, as on a 1024-pixel-wide one.
#pragma once

#include <initializer_list>

class QGridLayout;
class QStackedWidget;
class QWidget;

namespace WatchDeckPlugin {

/// Each of `roomy`, widgets of `bar`, keeps its full width while there is room and gives up the part that its content
/// does not fill when there is not; a page of `stack` that is not shown asks for no width.
void LetToolbarNarrow(QGridLayout& bar, std::initializer_list<QWidget*> roomy, QStackedWidget& stack);

} // namespace WatchDeckPlugin
