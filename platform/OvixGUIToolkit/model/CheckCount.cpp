#include "CheckCount.h"

namespace OvixGUIToolkit {

int GetCheckCount(const QAbstractItemModel* model, const QModelIndex& root, int role, const QVariant& value)
{
    if (!model)
        return 0;
    int count = 0;
    for (int row = 0, rows = model->rowCount(root); row < rows; ++row) {
        const QModelIndex child = model->index(row, 0, root);
        if (child.data(Qt::CheckStateRole).toInt() == Qt::Checked && child.data(role) == value)
            ++count;
        count += GetCheckCount(model, child, role, value);
    }
    return count;
}

} // namespace OvixGUIToolkit
