// The item data roles that the toolkit's views and delegates interpret.
#pragma once

#include <QMetaType>

namespace OvixGUIToolkit {

enum CItemDataRole : int {
    ItemBodyRole = Qt::DisplayRole, // reported for a click that hits no button
    ItemIconRole = 358,             // another name for Qt::DecorationRole
    CheckedStateRole = 360,
    EnabledStateRole = 361,    // false: the item is drawn grey; it still takes clicks, and whoever hears them decides
    CheckLimitRole = 365,      // on header section 0: the most rows that may be checked
    EditorOptionsRole = 366,   // what a CTableDelegate offers: a QStringList, or a QList<CMultiPairData>
    OptionValueRole = 368,     // the chosen option's value, filed under the same key in a CMultiPairData
    EditorKindRole = 372,      // an EditorKind
    EditorMaxLengthRole = 377, // in characters
    HeaderCheckBoxRole = 386,  // true: the header section has a check box
    ColumnKindRole = 387,      // on a header section: what the column shows, a number of the model's own
    ColumnWidthRole = 388,     // on a header section: the column's width in pixels
    RowNumberRole = 396,       // the row's number, counted from 1
    HeadingItemRole = 428,     // true: the row only holds other rows; a double click folds it
    ItemButton1IconRole = 436, // a QPixmap or QIcon; the buttons stand at the row's right end
    ItemButton2IconRole = 437,
    ItemButton3IconRole = 438,
    ItemButtonsOnHoverRole = 443, // 0: the buttons stay visible when the mouse is elsewhere
    ItemButton1ToolTipRole = 466,
    ItemButton2ToolTipRole = 467,
    ItemButton3ToolTipRole = 468,
    ItemCursorRole = 476, // the QCursor over the buttons
    FileSizeRole = 1256,  // bytes, as a quint64
    TagTimeRole = 1264,   // seconds since 1970, as a qint64
};

enum EditorKind : int { DefaultEditor = 0, NameEditor = 1 };

} // namespace OvixGUIToolkit

Q_DECLARE_METATYPE(OvixGUIToolkit::CItemDataRole)
