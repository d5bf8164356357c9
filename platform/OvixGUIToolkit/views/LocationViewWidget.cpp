#include "LocationViewWidget.h"

#include <OvixGUIToolkit/core/SharedIcon.h>

#include <QAction>
#include <QFocusEvent>
#include <QSignalBlocker>
#include <QStyle>

namespace OvixGUIToolkit {

CLocationViewWidget::CLocationViewWidget(QWidget* parent) : QLineEdit(parent)
{
    setPlaceholderText(tr("Search"));
    addAction(SharedIcon(":/OvixGUIToolkit/Edit/Images/Edit/Search.svg"), LeadingPosition);
    // Qt's own clear button leaks its fade animation when the box is deleted during the fade.
    QAction* clearAction = addAction(SharedIcon(":/OvixGUIToolkit/Skin/Close.svg"), TrailingPosition);
    clearAction->setVisible(false);
    connect(clearAction, &QAction::triggered, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, [this, clearAction](const QString& text) {
        clearAction->setVisible(!text.isEmpty());
        locate(false);
    });
    connect(this, &QLineEdit::returnPressed, this, [this] { locate(true); });
}

void CLocationViewWidget::locate(bool next)
{
    const QString wanted = text().trimmed();
    const QAbstractItemModel* model = m_view ? m_view->model() : nullptr;
    if (!model || wanted.isEmpty()) {
        showOutcome(false);
        return;
    }
    const QModelIndexList found =
        model->match(model->index(0, 0), Qt::DisplayRole, wanted, -1, Qt::MatchContains | Qt::MatchRecursive);
    showOutcome(found.isEmpty());
    if (found.isEmpty())
        return;
    const QModelIndex row = found[next ? (found.indexOf(m_view->currentIndex()) + 1) % found.size() : 0];
    m_view->setCurrentIndex(row);
    m_view->scrollTo(row);
}

// A line edit keeps each key press for its undo as long as it lives, and an operator searches for weeks. A search is
// not undone once the operator has gone on elsewhere, so the box forgets its edits then; its text stays. A menu of
// its own, or another window for a while, takes the focus without ending the search.
void CLocationViewWidget::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason
        || (!isUndoAvailable() && !isRedoAvailable()))
        return;
    const QSignalBlocker quiet(this);
    setText(text());
}

void CLocationViewWidget::showOutcome(bool nothingFound)
{
    if (property("nothingFound").toBool() == nothingFound)
        return;
    setProperty("nothingFound", nothingFound);
    style()->polish(this);
    update();
}

} // namespace OvixGUIToolkit
