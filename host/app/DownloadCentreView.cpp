/*
 * Shows the download table with three buttons that act on the selected rows. A click runs one
 * method of the centre for each selected row, and the centre's own signals bring the changes back
 * into the list. The buttons are set again whenever the selection, a row's data or the number of
 * rows after a removal changes, so they follow downloads that move on by themselves.
 */
#include "DownloadCentreView.h"

#include "DownloadCentre.h"

#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <algorithm>

namespace host {
namespace {

constexpr int kNameColumnWidth = 300;
constexpr int kProgressColumnWidth = 140;
constexpr int kStateColumnWidth = 140;

/// Draws the progress column as a bar.
class CProgressDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionProgressBar bar;
        bar.rect = option.rect.adjusted(2, 2, -2, -2);
        bar.minimum = 0;
        bar.maximum = 100;
        // The display role gives the bare number, for example 42, from which both the bar and the
        // text "42 %" are made.
        bar.progress = index.data().toInt();
        bar.text = QStringLiteral("%1 %").arg(bar.progress);
        bar.textVisible = true;
        bar.state = option.state;
        QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter);
    }
};

} // namespace

CDownloadCentreView::CDownloadCentreView(CDownloadCentre& centre, QWidget* parent)
    : QWidget(parent), m_centre(centre), m_pList(new QTreeView), m_pPause(new QPushButton(tr("Host.PauseDownload"))),
      m_pContinue(new QPushButton(tr("Host.ContinueDownload"))), m_pDelete(new QPushButton(tr("Host.DeleteDownload")))
{
    m_pList->setModel(&centre);
    m_pList->setRootIsDecorated(false);
    m_pList->setUniformRowHeights(true);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view doesn't own a delegate, so the list is made its parent.
    m_pList->setItemDelegateForColumn(CDownloadCentre::ProgressColumn, new CProgressDelegate(m_pList));
    m_pList->setColumnWidth(CDownloadCentre::NameColumn, kNameColumnWidth);
    m_pList->setColumnWidth(CDownloadCentre::ProgressColumn, kProgressColumnWidth);
    m_pList->setColumnWidth(CDownloadCentre::StateColumn, kStateColumnWidth);
    m_pList->header()->setStretchLastSection(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pPause);
    buttons->addWidget(m_pContinue);
    buttons->addWidget(m_pDelete);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(m_pList);

    // Makes a click handler from a method of the centre. The handler copies the method pointer, so
    // it can outlive this constructor. The rows are fetched once, before the first call changes
    // the table.
    const auto forSelected = [this](void (CDownloadCentre::*operation)(int)) {
        return [this, operation] {
            for (int row : selectedRows())
                (m_centre.*operation)(row);
            updateButtons();
        };
    };
    connect(m_pPause, &QPushButton::clicked, this, forSelected(&CDownloadCentre::pause));
    connect(m_pContinue, &QPushButton::clicked, this, forSelected(&CDownloadCentre::resume));
    connect(m_pDelete, &QPushButton::clicked, this, forSelected(&CDownloadCentre::remove));
    // Needs the model set above, as setModel() brings a new selection model.
    connect(m_pList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDownloadCentreView::updateButtons);
    connect(&centre, &QAbstractItemModel::dataChanged, this, &CDownloadCentreView::updateButtons);
    connect(&centre, &QAbstractItemModel::rowsRemoved, this, &CDownloadCentreView::updateButtons);
    updateButtons();
}

std::vector<int> CDownloadCentreView::selectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : m_pList->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // Last row first, so that a removal doesn't shift the rows still to come. From 1, 3 and 4,
    // removing 1 first would turn 3 and 4 into 2 and 3.
    std::sort(rows.rbegin(), rows.rend());
    return rows;
}

void CDownloadCentreView::updateButtons()
{
    const std::vector<int> rows = selectedRows();
    // One fitting row is enough, as pause() and resume() pass over the others. With a running and
    // a finished row selected, the pause button is enabled and acts on the running one.
    const auto any = [&](bool (CDownloadCentre::*test)(int) const) {
        return std::any_of(rows.begin(), rows.end(), [&](int row) { return (m_centre.*test)(row); });
    };
    m_pPause->setEnabled(any(&CDownloadCentre::canPause));
    m_pContinue->setEnabled(any(&CDownloadCentre::canContinue));
    m_pDelete->setEnabled(!rows.empty());
}

} // namespace host
