/*
 * Gives two icon roles one stored value and turns disabled items grey, by translating roles on the
 * way in and out of QStandardItem.
 */
#include "StandardItemModel.h"

#include <OvixGUIToolkit/style/ColorManager.h>

namespace OvixGUIToolkit {
namespace {

int storedRole(int role)
{
    return role == ItemIconRole ? Qt::DecorationRole : role;
}

} // namespace

QVariant CStandardItem::data(int role) const
{
    if (role == Qt::ForegroundRole && !IsEnabled())
        return QBrush(SkinColor::kDisabled);
    return QStandardItem::data(storedRole(role));
}

void CStandardItem::setData(const QVariant& value, int role)
{
    QStandardItem::setData(value, storedRole(role));
}

bool CStandardItem::IsEnabled() const
{
    const QVariant enabled = QStandardItem::data(EnabledStateRole);
    // An item that was never given the state counts as enabled; toBool() alone would answer false
    // for it.
    return !enabled.isValid() || enabled.toBool();
}

QStandardItem* CStandardItem::clone() const
{
    return new CStandardItem(*this);
}

CStandardItemModel::CStandardItemModel(QObject* parent) : QStandardItemModel(parent)
{
    // The model clones this prototype, which it owns, for items it creates itself.
    setItemPrototype(new CStandardItem);
}

} // namespace OvixGUIToolkit
