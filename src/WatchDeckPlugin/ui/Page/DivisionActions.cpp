/*
 * Connects the two places where a window division is chosen, the toolbar's strip and the pop-up
 * picker, to the play area, and opens the editor for custom divisions. Both choices end in
 * OnCutBtnNumClicked, which sets the division and then announces it. The editor appears in the
 * page's overlay, and its changes are passed on as customLayoutEdited. When the area is laid out
 * anew with a custom division, a copy is saved under the page's own number.
 */
#include "DivisionActions.h"

#include "PageOverlay.h"
#include "SplitBtnContainerModel.h"

#include <OvixGUIToolkit/core/Windows.h>
#include <OvixGUIToolkit/layout/SelectCutNum.h>
#include <OvixGUIToolkit/layout/WidgetLayoutMgr.h>
#include <ScreenModelKit/PermissionManager.h>
#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <WatchDeckPlugin/ui/MainViewMulit.h>
#include <WatchDeckPlugin/ui/Page/SplitBtnContainerView.h>

#include <QToolButton>

namespace WatchDeckPlugin {

using namespace OvixGUIToolkit;

// Strip and picker both work with the area's layout manager, so they draw on the same divisions.
// The context and the overlay are kept by reference and must outlive this object.
CDivisionActions::CDivisionActions(const PageContext& context, const Widgets& widgets, CPageOverlay& overlay)
    : m_context(context), m_ui(widgets), m_overlay(overlay),
      m_pSelectCutNum(std::make_unique<CSelectCutNum>(context.area.GetLayoutMgr(), widgets.m_pBtnCutMore)),
      m_pAddCustomLayoutWidget(new Editor(CMWController::CustomLayoutFile(), &context.page))
{
    CSplitBtnContainerView* strip = widgets.m_pSplitBtnContainer;
    strip->SetLayoutMgr(context.area.GetLayoutMgr());
    CSplitBtnContainerModel::Instance()->RegisterView(strip);
    connect(strip, &CSplitBtnContainerView::signalBtnClicked, this, &CDivisionActions::OnCutBtnNumClicked);

    CSelectCutNum* picker = m_pSelectCutNum.get();
    picker->setObjectName("m_pSelectCutNum");
    picker->setFocusPolicy(Qt::StrongFocus);
    connect(widgets.m_pBtnCutMore, &QToolButton::clicked, this, &CDivisionActions::OnCutMoreBtnClicked);
    connect(picker, &CSelectCutNum::SignalClickedBtn, this, &CDivisionActions::OnCutBtnNumClicked);
    connect(picker, &CSelectCutNum::SignalClickedEditCustomBtn, this, &CDivisionActions::OnEditCustomBtnClicked);
    connect(picker, &CSelectCutNum::SignalHide, this, &CDivisionActions::OnCutWindowHide);
    connect(picker, &CSelectCutNum::siganlBtnMove, strip, &CSplitBtnContainerView::onShowAcceptPos);

    m_pAddCustomLayoutWidget->hide();
    connect(m_pAddCustomLayoutWidget, &Editor::signalCancelBtnClicked, &overlay, &CPageOverlay::onHideShadeWindow);
    connect(m_pAddCustomLayoutWidget, &Editor::SignalConfigChanged, this, &CDivisionActions::customLayoutEdited);

    connect(&context.area, &CMWController::SignalReDisplay, this, &CDivisionActions::OnMWCtrlReDisplay);
}

// Defined here because the header only declares CSelectCutNum, and the unique_ptr needs the
// complete type to delete it.
CDivisionActions::~CDivisionActions() = default;

void CDivisionActions::SetWindowCount(int count)
{
    m_pSelectCutNum->UpdateBtnText();
    m_pSelectCutNum->SetMaxWndNum(count);
}

void CDivisionActions::HidePicker()
{
    m_pSelectCutNum->hide();
}

void CDivisionActions::OnCutMoreBtnClicked()
{
    // The custom buttons are rebuilt before the current division is checked and the size adjusted,
    // so that both take account of divisions added or removed since the last opening.
    m_pSelectCutNum->UpdatetCustomLayoutBtns(CMWController::CustomLayoutFile());
    m_pSelectCutNum->onSetCheckedBtn(m_context.area.GetSplitType());
    m_pSelectCutNum->adjustSize();

    const QWidget* button = m_ui.m_pBtnCutMore;
    const QSize size = m_pSelectCutNum->size();
    // Lines up the right edges, with the picker's bottom at the button's top. A button 40 wide and
    // a picker of 300 by 200 give a local corner of (-260, -200).
    const QRect above(button->mapToGlobal({button->width() - size.width(), -size.height()}), size);
    // Only the corner of the returned rectangle is used, so the picker keeps its adjusted size.
    m_pSelectCutNum->move(GetAvailableGeometry(above, button).topLeft());
    m_pSelectCutNum->show();
}

// The button does not hear the pointer leave while its popup is open, and would stay lit.
void CDivisionActions::OnCutWindowHide()
{
    QWidget* button = m_ui.m_pBtnCutMore;
    // Asks for the real pointer position, so the button stays lit if the pointer is still over it.
    button->setAttribute(Qt::WA_UnderMouse, button->rect().contains(button->mapFromGlobal(QCursor::pos())));
    button->update();
}

void CDivisionActions::OnCutBtnNumClicked(int iSplitType)
{
    m_context.area.SetSplitType(static_cast<SplitType>(iSplitType), false);
    // Sent after the area has the new division, so that listeners find it in place.
    emit divisionChosen();
}

void CDivisionActions::OnEditCustomBtnClicked(bool bAddMode)
{
    using namespace ScreenModelKit;
    // Checked before anything opens: a refusal leaves the overlay and the editor untouched.
    if (!CPermissionManager::Instance()->verityFunPermission(Right::EditCustomDivisions, &m_context.page,
                                                             Refusal::Shown))
        return;

    m_overlay.Open(bAddMode ? CMainViewMulit::tr("AddCustomWindowDivision")
                            : CMainViewMulit::tr("EditCustomWindowDivision"),
                   m_pAddCustomLayoutWidget);
    // Last, because the editor would lose the focus as it moves into the overlay.
    m_pAddCustomLayoutWidget->setWidgetMode(bAddMode ? Editor::AddMode : Editor::EditMode);
}

// A copy under the page's own number lets the saved work outlive the division that it was made from.
void CDivisionActions::OnMWCtrlReDisplay(SplitType enumSplitType)
{
    if (IsCustomSplitType(enumSplitType)) {
        // The number depends on the screen, so pages do not overwrite each other's copies: screen
        // 2 saves under FirstPageCustom + 2.
        const auto copy = static_cast<SplitType>(SplitTypeData::FirstPageCustom + m_context.screen);
        m_context.area.GetLayoutMgr()->CustomLayoutConfigSaveAs(enumSplitType, copy, CMWController::CustomLayoutFile());
    }
}

} // namespace WatchDeckPlugin
