// A read-only table whose header sections carry their widths, and whose cells may show a button icon.
#pragma once

#include <OvixGUIToolkit/model/ItemDataRole.h>

#include <QTableView>

namespace OvixGUIToolkit {

/// A cell with ItemButton1IconRole shows that icon in its middle, and a click on it is reported with that role. A
/// cell that also has ItemButton2IconRole shows both side by side, and reports the one clicked.
class CTableView : public QTableView {
    Q_OBJECT

public:
    explicit CTableView(QWidget* parent = nullptr);

    /// Columns take the widths of their header's ColumnWidthRole, now and whenever columns are added.
    void setModel(QAbstractItemModel* model) override;

signals:
    /// The role is the button's for a click on a cell's button, ItemBodyRole for anything else.
    void SignalClicked(const QModelIndex& index, OvixGUIToolkit::CItemDataRole role);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void applyWidths();
    CItemDataRole roleAt(const QModelIndex& index, const QPoint& position) const;

    QPoint m_pressedAt;
};

} // namespace OvixGUIToolkit
