// A read-only table whose header sections carry their widths, and whose cells may show a button icon.
#pragma once

#include <OvixGUIToolkit/model/ItemDataRole.h>

#include <QTableView>

namespace OvixGUIToolkit {

/// A cell with ItemButton1IconRole shows that icon in its middle, and a click on it is reported with that role. With a
/// CTreeViewWithRightPixmapDelegate (or a subclass) as item delegate, a cell shows up to three buttons at its right end
/// instead, and a click is reported with the role of the button under it. Without that delegate, a cell that also has
/// ItemButton2IconRole shows both icons side by side in its middle, and reports the one clicked.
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
    bool viewportEvent(QEvent* event) override;

private:
    void applyWidths();
    CItemDataRole roleOfClick(const QModelIndex& index) const;

    QPoint m_pressedAt;
};

} // namespace OvixGUIToolkit
