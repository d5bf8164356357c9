// A read-only table of rows, which can be checked one by one or all at once from the header.
#pragma once

#include <OvixGUIToolkit/model/ItemDataRole.h>

#include <QTableWidget>

namespace OvixGUIToolkit {

class CTableWidget : public QTableWidget {
    Q_OBJECT

public:
    explicit CTableWidget(QWidget* parent = nullptr);

    /// Gives an existing column an unchecked box in its header, which follows and sets its items' boxes.
    void SetHeaderCheckable(int column);

signals:
    /// After a click on a cell or any change of a box; the index is invalid for the header's box.
    void SignalClicked(const QModelIndex& index);
    /// After a click on a cell, with the icon role of the button under it when a CTreeViewWithRightPixmapDelegate
    /// draws the cell's buttons, else ItemBodyRole.
    void SignalButtonClicked(const QModelIndex& index, OvixGUIToolkit::CItemDataRole role);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    void checkAll(int column, bool checked);
    void followItem(const QTableWidgetItem* changed);

    QPoint m_pressedAt;
};

} // namespace OvixGUIToolkit
