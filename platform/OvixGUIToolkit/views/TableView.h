// A read-only table whose header sections carry their widths, and whose cells may show a button icon.
#pragma once

#include <OvixGUIToolkit/model/ItemDataRole.h>

#include <QTableView>

namespace OvixGUIToolkit {

/// A cell with ItemButton1IconRole shows that icon in its middle, and a click on it is reported with that role.
class CTableView : public QTableView {
    Q_OBJECT

public:
    explicit CTableView(QWidget* parent = nullptr);

    /// Columns take the widths of their header's ColumnWidthRole, now and whenever columns are added.
    void setModel(QAbstractItemModel* model) override;

signals:
    /// The role is ItemButton1IconRole for a click on a cell's icon, ItemBodyRole for any other cell.
    void SignalClicked(const QModelIndex& index, OvixGUIToolkit::CItemDataRole role);

private:
    void applyWidths();
};

} // namespace OvixGUIToolkit
