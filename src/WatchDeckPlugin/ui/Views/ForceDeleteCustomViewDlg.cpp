/*
 * Blocks the operator until enough custom views are ticked for deletion to bring the stored number
 * back to the limit. The excess is counted once, at construction, and that number drives
 * everything after it: whether exec shows the dialog, the counter under the table and the least
 * selection that is accepted. Each table row carries its view's guid in the checkbox item, so the
 * selection is read back from the table itself and no separate list has to be kept in step.
 * Confirming checks the number, asks once more and then deletes the views one by one.
 */
#include "ForceDeleteCustomViewDlg.h"

#include "ui_ForceDeleteCustomViewDialog.h"

#include <WatchDeckPlugin/controller/LiveView/MainViewController.h>
#include <WatchDeckPlugin/logical/PluginContext.h>

#include <OvixGUIToolkit/dialogs/WarningDlg.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ovixzentor/IViewManager.h>

#include <QHeaderView>

#include <algorithm>

using OvixGUIToolkit::CTableWidget;
using OvixGUIToolkit::CWarningDlg;

namespace WatchDeckPlugin {
namespace {

enum Column : int { CheckColumn, NumberColumn, NameColumn, CamerasColumn, ColumnCount };

constexpr int kGuidRole = Qt::UserRole;

ovixzentor::IViewManager* viewManager()
{
    return CPluginContext::Instance()->GetViewManager();
}

// The result is negative or zero while there is still room. With a limit of 100, 103 stored views
// would give 3 and 98 would give -2. Without a view manager it is 0, which also keeps the dialog
// from showing.
int viewsOverLimit()
{
    return viewManager() ? viewManager()->GetViewCount() - CMainViewController::kMaxViewCount : 0;
}

// The list also has an entry for every empty window.
std::ptrdiff_t cameraCount(const ovixzentor::ViewStruct& view)
{
    return std::count_if(view.cameraGuids.begin(), view.cameraGuids.end(),
                         [](const std::string& guid) { return !guid.empty(); });
}

} // namespace

CForceDeleteCustomViewDlg::CForceDeleteCustomViewDlg(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui_CForceDeleteCustomViewDialog>()), m_nRequired(viewsOverLimit())
{
    setWindowFlag(Qt::FramelessWindowHint);
    ui->setupUi(this);
    // Within the limit the form stays unfilled and unconnected, which is enough because exec never
    // shows it. Past this point a view manager did exist, since only then can the number be
    // positive; initTable relies on that.
    if (m_nRequired <= 0)
        return;

    ui->m_pTitleLabel->setText(tr("NumberOfCustomViewsEHevuFiDF"));
    ui->m_pInfoLabel->setText(tr("TheNumberOfCustomVieCEEquHmz").arg(m_nRequired));
    ui->m_pDataLabel1->setText(tr("PersonSelectedWidget"));
    ui->m_pConfirmBtn->setText(tr("Process"));
    initTable();
    // Fills the counter before the first click, so that it starts at 0 of the required number.
    onItemClicked();

    connect(ui->m_pConfirmBtn, &QPushButton::clicked, this, &CForceDeleteCustomViewDlg::onConfirmBtnClicked);
    connect(ui->m_pContentTable, &CTableWidget::SignalClicked, this, &CForceDeleteCustomViewDlg::onItemClicked);
}

CForceDeleteCustomViewDlg::~CForceDeleteCustomViewDlg() = default;

int CForceDeleteCustomViewDlg::exec()
{
    return m_nRequired > 0 ? QDialog::exec() : Rejected;
}

void CForceDeleteCustomViewDlg::initTable()
{
    CTableWidget& table = *ui->m_pContentTable;
    table.setColumnCount(ColumnCount);
    table.setHorizontalHeaderLabels({{}, tr("Index"), tr("ViewName"), tr("CorrelateTheNumberOfdgfHFDcv")});
    table.SetHeaderCheckable(CheckColumn);
    table.horizontalHeader()->setStretchLastSection(false);
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table.horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);

    std::vector<ovixzentor::ViewStruct> views;
    viewManager()->GetCustomViewRecords(views);
    for (const ovixzentor::ViewStruct& view : views)
        addRow(view);
}

void CForceDeleteCustomViewDlg::addRow(const ovixzentor::ViewStruct& view)
{
    auto* box = new QTableWidgetItem;
    // The guid travels with the checkbox, since neither the name nor the row number is used to
    // identify a view when it is deleted.
    box->setData(kGuidRole, QString::fromStdString(view.guid));
    box->setCheckState(Qt::Unchecked);

    CTableWidget& table = *ui->m_pContentTable;
    // Taken before the insertion, the row count is the index of the new last row. The number shown
    // is one higher: the first view sits in row 0 and reads 1.
    const int row = table.rowCount();
    table.insertRow(row);
    table.setItem(row, CheckColumn, box);
    table.setItem(row, NumberColumn, new QTableWidgetItem(QString::number(row + 1)));
    table.setItem(row, NameColumn, new QTableWidgetItem(QString::fromStdString(view.name)));
    table.setItem(row, CamerasColumn, new QTableWidgetItem(QString::number(cameraCount(view))));
}

std::vector<std::string> CForceDeleteCustomViewDlg::selectedGuids() const
{
    std::vector<std::string> guids;
    for (int row = 0; row < ui->m_pContentTable->rowCount(); ++row) {
        const QTableWidgetItem* box = ui->m_pContentTable->item(row, CheckColumn);
        // No null test is needed for rows made by addRow, as it gives each one a checkbox item.
        if (box->checkState() == Qt::Checked)
            guids.push_back(box->data(kGuidRole).toString().toStdString());
    }
    return guids;
}

void CForceDeleteCustomViewDlg::onItemClicked()
{
    ui->m_pDataLabel2->setText(QStringLiteral("%1/%2").arg(selectedGuids().size()).arg(m_nRequired));
}

void CForceDeleteCustomViewDlg::onConfirmBtnClicked()
{
    const std::vector<std::string> guids = selectedGuids();
    // The required number is a minimum: with 3 required, ticking 2 is refused with a hint and the
    // dialog stays open, while ticking 5 deletes all 5.
    if (static_cast<int>(guids.size()) < m_nRequired) {
        CWarningDlg::ShowMessageInfo(tr("Hint"), tr("PleaseSelectAtLeastTDpDyuGHn").arg(m_nRequired), this);
        return;
    }
    const int answer =
        CWarningDlg::CheckMessageInfo(tr("Process"), tr("AreYouSureToDeleteTheSelectedCustomView"), this);
    // The view manager is fetched again, because the question ran an event loop since the table
    // was filled.
    if (answer != CWarningDlg::kConfirmed || !viewManager())
        return;

    // The &= operator doesn't short-circuit, so one failed deletion does not keep the remaining
    // views from being tried; it only turns the final result to false.
    bool deleted = true;
    for (const std::string& guid : guids)
        deleted &= viewManager()->DeleteView(guid);
    // The dialog closes even after a failure, so an accepted result doesn't prove that every view
    // is gone. The message therefore belongs to the parent widget, which stays on screen.
    accept();
    if (!deleted)
        ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("DeletingViewFailed"),
                                                                                        parentWidget());
}

} // namespace WatchDeckPlugin
