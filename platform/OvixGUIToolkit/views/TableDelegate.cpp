/*
 * Turns the options of a cell into a combo box and the choice back into model data. createEditor
 * fills the box, setEditorData selects the entry that the cell now holds, and setModelData stores
 * the chosen value and text. Cells without options, and editors that are no combo box, are left to
 * QStyledItemDelegate.
 */
#include "TableDelegate.h"

#include <OvixGUIToolkit/menus/Action.h>
#include <OvixGUIToolkit/model/ItemDataRole.h>
#include <OvixGUIToolkit/widgets/ComboBox.h>

#include <QComboBox>

namespace OvixGUIToolkit {
namespace {

constexpr int kTextKey = 0;

QList<CMultiPairData> optionsOf(const QModelIndex& index)
{
    const QVariant options = index.data(EditorOptionsRole);
    // A QStringList is kept out by its type, even if it could be converted, and is wrapped text by
    // text below.
    if (options.canConvert<QList<CMultiPairData>>() && options.userType() != QMetaType::QStringList)
        return options.value<QList<CMultiPairData>>();
    QList<CMultiPairData> plain;
    for (const QString& text : options.toStringList()) {
        CMultiPairData option;
        option.SetData(kTextKey, text);
        plain.append(option);
    }
    return plain;
}

} // namespace

QWidget* CTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    if (!index.data(EditorOptionsRole).isValid())
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* editor = new QComboBox(parent);
    for (const CMultiPairData& choice : optionsOf(index))
        editor->addItem(choice.GetData(kTextKey).toString(), choice.GetData(OptionValueRole));
    PassOnThePressThatClosesTheList(*editor);
    return editor;
}

void CTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QVariant value = index.data(OptionValueRole);
    // The value decides before the text, since two options may show the same text. If neither is
    // found, the index is -1 and the box shows no choice.
    const int byValue = value.isValid() ? combo->findData(value) : -1;
    combo->setCurrentIndex(byValue >= 0 ? byValue : combo->findText(index.data(Qt::DisplayRole).toString()));
}

void CTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // An editor closed without a choice leaves the cell as it was.
    if (combo->currentIndex() < 0)
        return;
    // Read both first: the view puts the model's data back into an open editor as soon as the text changes.
    const QString text = combo->currentText();
    const QVariant value = combo->currentData();
    if (value.isValid())
        model->setData(index, value, OptionValueRole);
    model->setData(index, text, Qt::DisplayRole);
}

} // namespace OvixGUIToolkit
