// The table behind a playback dialog's list of record files or tags. The caller chooses its columns from a fixed set
// of kinds, each with its own heading and width; a column's kind lives in its header.
#pragma once

#include <OvixGUIToolkit/model/StandardItemModel.h>

#include <QList>

namespace OvixPlayWindow {

/// What a column shows.
enum FileColumnKind : unsigned int {
    CheckIndexColumn = 1, // the row's number, with a check box
    IndexColumn = 2,
    CameraColumn = 3,
    TagNameColumn = 4,
    TimeColumn = 5,
    StartTimeColumn = 6,
    EndTimeColumn = 7,
    SizeColumn = 8,
    StatusColumn = 9,
    EditColumn = 10,
    RemoveColumn = 11,
    LocationColumn = 12,
};

class CBaseFileModel : public OvixGUIToolkit::CStandardItemModel {
    Q_OBJECT

public:
    CBaseFileModel(const QList<unsigned int>& columnKinds, QObject* parent = nullptr);

    /// The first column of the kind; -1 when there is none.
    int GetColumnIndex(unsigned int kind) const;
    /// From the top, the first checked cell of the check box column; invalid when none is checked or there is no
    /// such column.
    QModelIndex GetFirstCheckedIndex() const;
    void SetCheckable(bool checkable);

public slots:
    /// Numbers the rows from 1 in the first column.
    void OnUpdateIndex();
};

} // namespace OvixPlayWindow
