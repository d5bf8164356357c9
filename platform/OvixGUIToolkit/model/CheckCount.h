// Counts the checked rows of a tree.
#pragma once

#include <QAbstractItemModel>
#include <QVariant>

namespace OvixGUIToolkit {

/// The rows below `root`, at any depth, whose check state is Qt::Checked and whose `role` holds `value`.
int GetCheckCount(const QAbstractItemModel* model, const QModelIndex& root, int role, const QVariant& value);

} // namespace OvixGUIToolkit
