#include "StandardItemModel.h"

#include <OvixGUIToolkit/style/ColorManager.h>

namespace OvixGUIToolkit {
namespace {

int storedRole(int role)
{
    return role == ItemIconRole ? Qt::DecorationRole : role;
}

} // namespace

void CStandardItem::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emitDataChanged();
}

QVariant CStandardItem::data(int role) const
{
    if (role == Qt::ForegroundRole && !m_enabled)
        return QBrush(SkinColor::kDisabled);
    return QStandardItem::data(storedRole(role));
}

void CStandardItem::setData(const QVariant& value, int role)
{
    QStandardItem::setData(value, storedRole(role));
}

QStandardItem* CStandardItem::clone() const
{
    return new CStandardItem(*this);
}

CStandardItemModel::CStandardItemModel(QObject* parent) : QStandardItemModel(parent)
{
    setItemPrototype(new CStandardItem);
}

} // namespace OvixGUIToolkit
