#include "LocationViewWidget.h"

#include <QStyle>

namespace OvixGUIToolkit {

CLocationViewWidget::CLocationViewWidget(QWidget* parent) : QLineEdit(parent)
{
    setPlaceholderText(tr("Search"));
    setClearButtonEnabled(true);
    addAction(QIcon(":/OvixGUIToolkit/Edit/Images/Edit/Search.svg"), LeadingPosition);
    connect(this, &QLineEdit::textChanged, this, [this] { locate(false); });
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

void CLocationViewWidget::showOutcome(bool nothingFound)
{
    if (property("nothingFound").toBool() == nothingFound)
        return;
    setProperty("nothingFound", nothingFound);
    style()->polish(this);
    update();
}

} // namespace OvixGUIToolkit
