/*
 * Builds a dialog with a name field and a tree of views to tick, and on confirmation sends the
 * input to the view manager as a new group or as a change to an existing one. The caller sets the
 * mode, for Modify also the group's ID, and fills or clears the fields before showing the dialog.
 * If the name is still empty then, showEvent proposes a default one with the lowest free number.
 * Input that is refused leaves the dialog open with its fields as they were.
 */
#include "AddMultiWndCycle.h"

#include <JSONStruct/Views/ViewGroupMessages.h>
#include <OvixGUIToolkit/views/LocationViewWidget.h>
#include <OvixGUIToolkit/widgets/RegExpValidator.h>
#include <OvixGUIToolkit/widgets/ToolTip.h>
#include <OvixGUIToolkit/widgets/ValidateLineEdit.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/ExpandTreeView.h>
#include <ScreenModelKit/InformationMgr.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <ovixzentor/IViewManager.h>
#include <viewmodels/Views/CheckedCustomViewGroupModel.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

#include <optional>
#include <set>

namespace WatchDeckPlugin {
namespace {

constexpr QSize kFieldSize{240, 32};
constexpr QSize kLabelSize{80, 32};
constexpr QSize kTreeSize{240, 310};
constexpr QSize kDialogSize{440, 558};

// The whole text as a decimal integer, an optional sign included; nothing else may follow.
std::optional<int> wholeNumber(const QString& text)
{
    // toInt ignores white space around a number, so " 3" would pass as 3 without this test.
    if (text.contains(' '))
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

CAddMultiWndCycle::CAddMultiWndCycle(const QString&, QWidget* parent) : CBaseDialogWithBottom(parent)
{
    // This has to come first, because the lines below use the widgets it creates.
    buildForm();
    SetTitle(tr("AddMultipleWindowRounds"));
    SetCloseBtnVisible(true);
    ReConnect(this, &CAddMultiWndCycle::OnClickedConfirmBtn);

    ScreenModelKit::StruViewModelParam options;
    options.bShowCustomViews = true;
    // The dialog is the model's parent and so deletes it; the tree only refers to it.
    m_pViewsModel = new CCheckedCustomViewGroupModel(options, CPluginContext::Instance()->GetViewManager(), this);
    m_pViewTree->setModel(m_pViewsModel);
    m_pLocationViewWidget->SetView(m_pViewTree);
    setFixedSize(kDialogSize);
    m_pLineEditName->setValidator(
        new OvixGUIToolkit::CRegExpValidator(OvixGUIToolkit::CRegExpValidator::kNameLength, m_pLineEditName));
}

void CAddMultiWndCycle::buildForm()
{
    QWidget* content = GetSetUpUiWidget();
    if (content->objectName().isEmpty())
        content->setObjectName("AddMultiWndCycle");
    content->setWindowTitle("AddToViewGroup");
    auto* grid = new QGridLayout(content);
    grid->setObjectName("gridLayout");
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    // The text is looked up at run time in the context "AddMultiWndCycle". QT_TRANSLATE_NOOP in
    // the calls merely marks it for extraction, so both must name the same context.
    auto makeLabel = [content](const char* name, const char* text) {
        auto* label = new QLabel(QCoreApplication::translate("AddMultiWndCycle", text), content);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFixedSize(kLabelSize);
        return label;
    };
    grid->addWidget(makeLabel("label", QT_TRANSLATE_NOOP("AddMultiWndCycle", "CycleName")), 0, 0);
    m_pLineEditName = new OvixGUIToolkit::CValidateLineEdit(content);
    m_pLineEditName->setObjectName("m_pLineEditName");
    m_pLineEditName->setFixedSize(kFieldSize);
    grid->addWidget(m_pLineEditName, 0, 1);
    grid->addWidget(makeLabel("label_2", QT_TRANSLATE_NOOP("AddMultiWndCycle", "CycleView")), 1, 0);
    m_pLocationViewWidget = new OvixGUIToolkit::CLocationViewWidget(content);
    m_pLocationViewWidget->setObjectName("m_pLocationViewWidget");
    m_pLocationViewWidget->setFixedSize(kFieldSize);
    grid->addWidget(m_pLocationViewWidget, 1, 1, 1, 2);
    m_pViewTree = new ScreenModelKit::CExpandTreeView(content);
    m_pViewTree->setObjectName("m_pViewTree");
    m_pViewTree->setStyleSheet({});
    m_pViewTree->setHeaderHidden(true);
    m_pViewTree->setFixedSize(kTreeSize);
    grid->addWidget(m_pViewTree, 2, 1, 1, 2);
}

// With the name emptied, the next showEvent proposes a new default. The mode and the group ID stay
// as they were.
void CAddMultiWndCycle::ClearInput()
{
    m_pLineEditName->clear();
    m_pViewsModel->ClearChecked();
}

void CAddMultiWndCycle::SetViewGroupInfo(const QString& name, const std::vector<std::string>& viewGuids)
{
    m_pLineEditName->setText(name);
    m_pViewsModel->SetCheckedViews(viewGuids);
}

void CAddMultiWndCycle::showEvent(QShowEvent* event)
{
    // Only an empty field is filled, so a name set through SetViewGroupInfo is kept.
    if (m_pLineEditName->text().isEmpty())
        m_pLineEditName->setText(tr("NewCycle") + QString::number(GetNextCycleNumber()));
    CBaseDialogWithBottom::showEvent(event);
}

int CAddMultiWndCycle::GetNextCycleNumber() const
{
    const ovixzentor::IViewManager* manager = CPluginContext::Instance()->GetViewManager();
    if (!manager)
        return 1;
    protocol::ViewgroupListData groups;
    manager->GetAllViewGroups(groups);
    // The prefix is translated, so default names given under another language do not count as
    // taken.
    const QString prefix = tr("NewCycle");
    std::set<int> taken;
    for (const protocol::Viewgroup& group : groups.viewgroupList) {
        const QString name = QString::fromStdString(group.name);
        // A name that consists of the prefix alone carries no number and takes none.
        if (!name.startsWith(prefix) || name.size() == prefix.size())
            continue;
        if (const std::optional<int> number = wholeNumber(name.mid(prefix.size())))
            taken.insert(*number);
    }
    // The set holds distinct numbers, so count of them cannot cover more than 1 to count, and
    // searching that range is enough. With 1, 2 and 4 taken, count is 3 and 3 is free; with 1 and
    // 2 taken, the range is full and the result is 3. A number outside the range, such as 7 alone,
    // leaves 1 free.
    const int count = static_cast<int>(taken.size());
    for (int number = 1; number <= count; ++number)
        if (!taken.count(number))
            return number;
    return count + 1;
}

void CAddMultiWndCycle::OnClickedConfirmBtn()
{
    // A name made up of spaces counts as empty, and the name is stored without spaces at its ends.
    const QString name = m_pLineEditName->text().trimmed();
    if (name.isEmpty()) {
        m_pLineEditName->setFocus();
        OvixGUIToolkit::CToolTip::ShowText(m_pLineEditName->mapToGlobal(QPoint(0, 0)), tr("TheNameIsRequired"),
                                           m_pLineEditName);
        return;
    }
    const std::vector<std::string> views = m_pViewsModel->GetCheckedViews();
    ovixzentor::IViewManager* manager = CPluginContext::Instance()->GetViewManager();
    // Only Add and Modify need the manager. Any other mode stores nothing and goes on to accept,
    // since stored starts as true.
    if ((m_iMode == Add || m_iMode == Modify) && !manager)
        return;

    bool stored = true;
    if (m_iMode == Add) {
        protocol::ViewgroupListData groups;
        // Without the list the limit on groups cannot be checked, so nothing is added.
        if (!manager->GetAllViewGroups(groups))
            return;
        // One more group is about to join, so equality already refuses: with 63 groups the new one
        // becomes the 64th, with 64 it is turned down. The views are counted as they will be
        // stored, so 64 of them still pass below.
        if (groups.viewgroupList.size() >= static_cast<std::size_t>(kMaxViewGroups))
            return showNotice(tr("NoMoreThan%1ViewGroups").arg(kMaxViewGroups));
        if (views.size() > static_cast<std::size_t>(kMaxViews))
            return showNotice(tr("NoMoreThan%1Views").arg(kMaxViews));
        protocol::ViewgroupAdd request;
        request.strName = name.toStdString();
        for (const std::string& view : views) {
            protocol::ViewGuid entry;
            entry.viewGuid = view;
            request.viewGuidList.push_back(entry);
        }
        protocol::ViewgroupAddRspData response;
        stored = manager->AddViewGroup(response, request);
    } else if (m_iMode == Modify) {
        // A change adds no group, so only the number of views is checked here.
        if (views.size() > static_cast<std::size_t>(kMaxViews))
            return showNotice(tr("NoMoreThan%1Views").arg(kMaxViews));
        protocol::ViewgroupModify request;
        request.strName = name.toStdString();
        // The request carries all the ticked views, not just the differences from the group's
        // former ones.
        request.viewGuidList = views;
        stored = manager->ModifyViewGroup(request, m_strViewGroupID);
    }
    // What the store refused is not lost: the dialog stays open with the reason.
    if (!stored)
        return showNotice(ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfo());
    accept();
}

void CAddMultiWndCycle::showNotice(const QString& text)
{
    ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, this);
}

} // namespace WatchDeckPlugin
