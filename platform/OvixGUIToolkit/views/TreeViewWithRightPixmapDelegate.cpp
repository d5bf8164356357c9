/*
 * Lays out square buttons from the right end of a row and edits names in a line edit. buttonsOf
 * works out the layout anew on each call from the row's rectangle and its icon roles; painting,
 * hit tests and tool tips all use it, so they agree as long as they are given the same rectangle.
 * Only paint asks whether the buttons are to be shown at present.
 */
#include "TreeViewWithRightPixmapDelegate.h"

#include <OvixGUIToolkit/core/Text.h>
#include <OvixGUIToolkit/widgets/RegExpValidator.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

#include <vector>

namespace OvixGUIToolkit {
namespace {

constexpr int kRowHeight = 30;
constexpr int kButtonSize = 24;
constexpr int kButtonGap = 2;
constexpr int kPictureMargin = 3;

struct ButtonRoles {
    CItemDataRole icon;
    CItemDataRole toolTip;
};

// Button 3 is the outermost. ButtonRect, paint and the others rely on this order through
// buttonsOf.
constexpr ButtonRoles kButtonsFromTheRight[] = {
    {ItemButton3IconRole, ItemButton3ToolTipRole},
    {ItemButton2IconRole, ItemButton2ToolTipRole},
    {ItemButton1IconRole, ItemButton1ToolTipRole},
};

struct Button {
    ButtonRoles roles;
    QIcon icon;
    QRect rect;
};

std::vector<Button> buttonsOf(const QRect& rowRect, const QModelIndex& index)
{
    std::vector<Button> buttons;
    // Starts just outside the row, since each button moves the rectangle 24 + 2 pixels left before
    // using it. In a row whose right() is 299, it starts at 300; the first button lies at 274 to
    // 297, the second at 248 to 271.
    QRect rect(rowRect.right() + 1, rowRect.top() + (rowRect.height() - kButtonSize) / 2, kButtonSize, kButtonSize);
    for (const ButtonRoles& roles : kButtonsFromTheRight) {
        const QVariant picture = index.data(roles.icon);
        const QIcon icon = picture.type() == QVariant::Icon ? picture.value<QIcon>() : QIcon(picture.value<QPixmap>());
        // A missing button takes no room: without button 3, button 2 moves to the right end.
        if (icon.isNull())
            continue;
        rect.translate(-kButtonSize - kButtonGap, 0);
        buttons.push_back({roles, icon, rect});
    }
    return buttons;
}

bool showsButtons(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Hovered rows show their buttons in any case. Others do so only if the role is present and
    // false; a row that lacks the role waits for the pointer.
    const QVariant onHoverOnly = index.data(ItemButtonsOnHoverRole);
    return (option.state & QStyle::State_MouseOver) || (onHoverOnly.isValid() && !onHoverOnly.toBool());
}

} // namespace

QRect CTreeViewWithRightPixmapDelegate::ButtonRect(const QRect& rowRect, const QModelIndex& index, CItemDataRole button)
{
    for (const Button& candidate : buttonsOf(rowRect, index)) {
        if (candidate.roles.icon == button)
            return candidate.rect;
    }
    return {};
}

CItemDataRole CTreeViewWithRightPixmapDelegate::ButtonAt(const QRect& rowRect, const QModelIndex& index,
                                                         const QPoint& point)
{
    // A point in the gap between two buttons lies in neither and counts as the row's body.
    for (const Button& button : buttonsOf(rowRect, index)) {
        if (button.rect.contains(point))
            return button.roles.icon;
    }
    return ItemBodyRole;
}

void CTreeViewWithRightPixmapDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    // The changes below touch only this copy, so the model keeps its text.
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    row.text = WithoutDirectionOverrides(row.text);
    row.state &= ~QStyle::State_HasFocus;
    const QStyle* style = row.widget ? row.widget->style() : QApplication::style();

    const auto buttons = showsButtons(option, index) ? buttonsOf(option.rect, index) : std::vector<Button>();
    if (!buttons.empty()) {
        const int textLeft = style->subElementRect(QStyle::SE_ItemViewItemText, &row, row.widget).left();
        // The last button in the list is the leftmost. If it starts at 248 and the text at 30, the
        // text gets 248 - 30 - 2 * 3 = 212 pixels. The style knows only the width of the cell and
        // would let a long text run under the buttons.
        const int room = buttons.back().rect.left() - textLeft - 2 * kPictureMargin;
        row.text = row.fontMetrics.elidedText(row.text, Qt::ElideRight, room);
    }
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, row.widget);
    // Painted last, or the row's background would cover them. The picture fills 24 - 2 * 3 = 18
    // pixels, while the whole 24 answer to the pointer.
    for (const Button& button : buttons)
        button.icon.paint(painter, button.rect - (QMargins() + kPictureMargin));
}

QSize CTreeViewWithRightPixmapDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A height of 30 leaves room for the 24 pixel buttons; the width of 0 leaves the base width as
    // it is.
    return QStyledItemDelegate::sizeHint(option, index).expandedTo({0, kRowHeight});
}

bool CTreeViewWithRightPixmapDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                                 const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::ToolTip) {
        // Buttons come before the row: over a button the row's own tip is not shown, even if the
        // button's text is empty. The rectangle passed along makes the tip vanish when the pointer
        // leaves it.
        for (const Button& button : buttonsOf(option.rect, index)) {
            if (button.rect.contains(event->pos())) {
                QToolTip::showText(event->globalPos(), index.data(button.roles.toolTip).toString(), view->viewport(),
                                   button.rect);
                return true;
            }
        }
        // A name in the tip is shown as it was typed, also when it looks like markup.
        const QString tip = index.data(Qt::ToolTipRole).toString();
        // An empty tip must take away the one that may still stand from another row.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(event->globalPos(), AsPlainRichText(WithoutDirectionOverrides(tip)), view->viewport(),
                               option.rect);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

QWidget* CTreeViewWithRightPixmapDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                        const QModelIndex& index) const
{
    if (index.data(EditorKindRole).toInt() != NameEditor)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* editor = new QLineEdit(parent);
    const int maxLength = index.data(EditorMaxLengthRole).toInt();
    // A missing, zero or negative length falls back to kNameLength. The line edit does not own its
    // validator, so the validator is made its child.
    editor->setValidator(new CRegExpValidator(maxLength > 0 ? maxLength : CRegExpValidator::kNameLength, editor));
    return editor;
}

void CTreeViewWithRightPixmapDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // A camera that changes its state while it is being renamed must not wipe what was typed.
    const auto* lineEdit = qobject_cast<QLineEdit*>(editor);
    // A line edit counts as modified only once the operator has typed, so the first filling still
    // gets through.
    if (!lineEdit || !lineEdit->isModified())
        QStyledItemDelegate::setEditorData(editor, index);
}

} // namespace OvixGUIToolkit
