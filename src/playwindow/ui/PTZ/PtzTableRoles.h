// The item data of the rows of the PTZ panel's lists, beside the toolkit's button roles, and what the patrol and
// pattern lists share in their columns and their look.
#pragma once

#include <OvixGUIToolkit/model/ItemDataRole.h>

#include <QPixmap>
#include <QString>

class QColor;
class QStandardItemModel;

namespace OvixGUIToolkit {
class CTableView;
}

namespace OvixPlayWindow {

enum PtzTableRole : int {
    RunningRole = 1256,   // bool: the row's patrol or pattern runs
    RecordingRole = 1257, // bool: a pattern is being recorded; on a patrol row, the patrol has points on the device
    PatternNoRole = 1258, // unsigned: the pattern number of a row of the pattern list
};

/// The columns of the patrol and pattern lists.
enum PtzListColumn { IndexColumn = 0, NameColumn = 1, OperationColumn = 2, PtzListColumns = 3 };

/// A 24 x 24 picture of one of the menu's drawings, given by its file name.
QPixmap PtzMenuPixmap(const char* fileName);

/// "%02d", as the lists number their rows.
QString TwoDigits(int number);

/// The three columns of a list, with their header texts and alignments.
void SetUpPtzListColumns(QStandardItemModel& model);
/// The buttons of the operation cells drawn from the right, and no header.
void SetUpPtzListView(OvixGUIToolkit::CTableView& view);
/// While the view has a model with all three columns: the index column and `narrow` get their fixed widths, and
/// the third column what is left of the view.
void SetPtzListColumnWidths(OvixGUIToolkit::CTableView& view, PtzListColumn narrow);
/// The text colour of a row's index and name, when the row has both cells.
void SetPtzRowColour(QStandardItemModel& model, int row, const QColor& colour);

} // namespace OvixPlayWindow
