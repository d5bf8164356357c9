#include "PtzFunctionParts.h"

#include "PatrolTable.h"
#include "PatternTable.h"
#include "PtzFunctions.h"
#include "PtzHeaters.h"
#include "PtzModeButtons.h"
#include "PtzPatrols.h"
#include "PtzPatterns.h"
#include "PtzPresets.h"
#include "ui_PTZControlWnd.h"

std::unique_ptr<CPTZPanelPart> MakePtzPresets(CPTZControlWnd& panel, Ui_CPTZControlClass& form)
{
    return std::make_unique<CPtzPresets>(panel, *form.m_pTreeViewPreset,
                                         CPtzPresets::Buttons{form.m_pBtnPresetRun, form.m_pBtnPresetAdd,
                                                              form.m_pBtnPresetEdit, form.m_pBtnPresetRemove});
}

std::unique_ptr<CPTZPanelPart> MakePtzPatterns(CPTZControlWnd& panel, Ui_CPTZControlClass& form)
{
    return std::make_unique<CPtzPatterns>(panel, *form.m_pPatternView);
}

std::unique_ptr<CPTZPanelPart> MakePtzPatrols(CPTZControlWnd& panel, Ui_CPTZControlClass& form)
{
    return std::make_unique<CPtzPatrols>(panel, CPtzPatrols::Widgets{form.m_pPatrolView, form.m_pPatrolEditView,
                                                                     form.m_pPtrolName, form.m_pAddBtn, form.m_pDelBtn,
                                                                     form.m_pUpBtn, form.m_pDownBtn, form.m_pConfirmBtn,
                                                                     form.m_pCancelBtn});
}

std::unique_ptr<CPTZPanelPart> MakePtzFunctions(CPTZControlWnd& panel, Ui_CPTZControlClass& form)
{
    return std::make_unique<CPtzFunctions>(panel, *form.m_pBtnAutomaticCruise);
}

std::unique_ptr<CPTZPanelPart> MakePtzHeaters(CPTZControlWnd& panel, Ui_CPTZControlClass& form)
{
    return std::make_unique<CPtzHeaters>(panel, *form.m_pBtnDeicing, *form.m_pBtnPTDeicing);
}

std::unique_ptr<CPTZPanelPart> MakePtzModeButtons(CPTZControlWnd& panel, Ui_CPTZControlClass& form)
{
    return std::make_unique<CPtzModeButtons>(panel, *form.m_pBtnManualFaceSnap, *form.m_pBtnManualPersonTrack);
}
