/*
 * Confirming the dialog runs one routine that trims the text, looks for a view of that name and
 * then refuses, asks or accepts. The name and the GUID to overwrite are stored just before
 * accept(), so a refused or declined attempt leaves both getters as they were.
 */
#include "ViewNameEdit.h"

#include "ViewNameField.h"
#include "ui_ViewNameEdit.h"

#include <OvixGUIToolkit/dialogs/WarningDlg.h>
#include <viewmodels/MainViewModel.h>

using namespace ScreenModelKit;
using namespace WatchDeckPlugin;
using OvixGUIToolkit::CWarningDlg;

namespace {

constexpr QSize kSize(384, 192);

} // namespace

CViewNameEdit::CViewNameEdit(const CMainViewModel* viewModel, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pViewModel(viewModel), ui(std::make_unique<Ui_CViewNameEdit>())
{
    ui->setupUi(GetSetUpUiWidget());
    setFixedSize(kSize);
    AdmitViewNames(*ui->m_pNameEdit);
    ui->m_pNameEdit->setFocus();
    ReConnect(this, &CViewNameEdit::OnSaveViewName);
}

CViewNameEdit::~CViewNameEdit() = default;

void CViewNameEdit::OnSaveViewName()
{
    if (!m_pViewModel)
        return;

    const QString name = ui->m_pNameEdit->text().trimmed();
    if (name.isEmpty()) {
        RefuseViewName(*ui->m_pNameEdit, tr("TheNameIsRequired"));
        return;
    }

    const QModelIndex namesake = findViewIndexByName(name);
    // Read before the question is asked, so the answer does not depend on the index outliving the
    // message box.
    const std::string namesakeGuid = CMainViewModel::GetViewGUID(namesake);
    if (namesake.isValid() && !mayOverwrite(namesake))
        return;

    m_strViewName = name;
    m_coverGuid = namesakeGuid;
    accept();
}

QModelIndex CViewNameEdit::findViewIndexByName(const QString& name) const
{
    const QModelIndexList views = m_pViewModel->GetViewListIndex();
    for (const QModelIndex& view : views) {
        // The NewViewNode row is passed over, so its caption does not count as taken. The
        // comparison is case-sensitive: "Door" and "door" are two names.
        if (nodeTypeOf(view) != NodeType::NewViewNode && CMainViewModel::GetViewName(view) == name)
            return view;
    }
    return {};
}

bool CViewNameEdit::mayOverwrite(const QModelIndex& view)
{
    // The default view is refused without a question; for other views the operator decides.
    if (nodeTypeOf(view) == NodeType::DefaultViewNode) {
        RefuseViewName(*ui->m_pNameEdit, tr("CanNotModifyTheDefaultView"));
        return false;
    }
    return CWarningDlg::CheckMessageInfo(tr("Information"), tr("ThisViewAlreadyExistsDoYouWantCoverIt"), this)
           == CWarningDlg::kConfirmed;
}
