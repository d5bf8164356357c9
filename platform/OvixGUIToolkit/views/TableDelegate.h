// Edits a table cell by a choice among the options that the cell offers.
#pragma once

#include <QStyledItemDelegate>

namespace OvixGUIToolkit {

/// A cell with EditorOptionsRole is edited in a combo box of those options. Options given as a QStringList are written
/// back as the display text; options given as CMultiPairData records show their key 0 and write back both the text
/// and, under OptionValueRole, their value of that key. A cell without options is edited as usual.
class CTableDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

} // namespace OvixGUIToolkit
