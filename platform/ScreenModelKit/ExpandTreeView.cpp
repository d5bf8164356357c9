#include "ExpandTreeView.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace ScreenModelKit {

namespace {

// Beyond this many rows a tree is easier to scan with its groups closed, and it costs nothing to lay them out.
constexpr int kShortTreeRows = 150;

} // namespace

void CExpandTreeView::reset()
{
    CTreeView::reset();
    if (model())
        expandWhileShort(0, model()->rowCount() - 1);
}

void CExpandTreeView::rowsInserted(const QModelIndex& parent, int first, int last)
{
    CTreeView::rowsInserted(parent, first, last);
    if (!parent.isValid())
        expandWhileShort(first, last);
}

void CExpandTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_menuClosed) {
        CTreeView::contextMenuEvent(event);
        return;
    }
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("ExpandAll"), this, &QTreeView::expandAll);
    menu->addAction(tr("CollapseAll"), this, &QTreeView::collapseAll);
    menu->popup(event->globalPos());
}

void CExpandTreeView::expandWhileShort(int first, int last)
{
    int rows = 0;
    for (int row = 0; row <= last && rows < kShortTreeRows; ++row) {
        const QModelIndex item = model()->index(row, 0);
        if (row >= first)
            expand(item);
        rows += 1 + (isExpanded(item) ? model()->rowCount(item) : 0);
    }
}

} // namespace ScreenModelKit
