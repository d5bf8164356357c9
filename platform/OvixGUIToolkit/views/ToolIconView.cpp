/*
 * Keeps one tile for each type, with the type and its choice stored in the tile's own data.
 * Adding, editing and listing all work on these tiles, so no second record has to be kept in step.
 */
#include "ToolIconView.h"

namespace OvixGUIToolkit {

CToolIconView::CToolIconView(QWidget* parent) : QListWidget(parent)
{
    setViewMode(IconMode);
    setResizeMode(Adjust);
    // Icon mode by itself would let the tiles be dragged about.
    setMovement(Static);
}

bool CToolIconView::AddToolIcon(const QPixmap& picture, const QString& name, int type, bool selected)
{
    if (tileOf(type))
        return false;
    auto* tile = new QListWidgetItem(name, this);
    tile->setToolTip(name);
    // The type must be set before EditToolIcon, which finds the tile by it.
    tile->setData(TypeRole, type);
    EditToolIcon(picture, type, selected);
    return true;
}

void CToolIconView::EditToolIcon(const QPixmap& picture, int type, bool selected)
{
    if (QListWidgetItem* tile = tileOf(type)) {
        tile->setIcon(picture);
        tile->setData(SelectedRole, selected);
    }
}

void CToolIconView::GetAllAddedToolType(QVector<int>& types, QVector<bool>& selected) const
{
    // Both lists are refilled in step: entry 2 of each describes the same tile.
    types.clear();
    selected.clear();
    for (int row = 0; row < count(); ++row) {
        types.append(item(row)->data(TypeRole).toInt());
        selected.append(item(row)->data(SelectedRole).toBool());
    }
}

QListWidgetItem* CToolIconView::tileOf(int type) const
{
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(TypeRole).toInt() == type)
            return item(row);
    }
    return nullptr;
}

} // namespace OvixGUIToolkit
