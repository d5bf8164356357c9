/*
 * Holds three buttons that it is given and does not own, enables them according to the current
 * view and its cycle, and reports the mouse entering or leaving.
 */
#include "ViewEditBaseFrame.h"

CViewEditBaseFrame::CViewEditBaseFrame(QWidget* parent) : QFrame(parent) {}

void CViewEditBaseFrame::SetEditButtons(QWidget* division, QWidget* save, QWidget* saveAs)
{
    m_pDivisionBtn = division;
    m_pSaveBtn = save;
    m_pSaveAsBtn = saveAs;
}

void CViewEditBaseFrame::UpdateButtonState(Selection selection, Cycling cycling)
{
    // Until SetEditButtons has supplied all three buttons an update is dropped, not stored, so the
    // caller has to repeat it afterwards.
    if (!m_pDivisionBtn || !m_pSaveBtn || !m_pSaveAsBtn)
        return;

    // A default view under its own cycle loses the division button; the same view without a cycle
    // keeps it.
    const bool cycleSetsDivision = (selection == Selection::None && cycling == Cycling::Group)
                                   || (selection == Selection::DefaultView && cycling == Cycling::DefaultView);
    m_pDivisionBtn->setEnabled(selection != Selection::ViewGroup && !cycleSetsDivision);
    m_pSaveAsBtn->setEnabled(selection != Selection::ViewGroup);
    if (selection == Selection::ViewGroup || selection == Selection::DefaultView)
        m_pSaveBtn->setEnabled(false);
}

void CViewEditBaseFrame::SetSaveBtnEnabled(bool enable)
{
    if (m_pSaveBtn)
        m_pSaveBtn->setEnabled(enable);
}

void CViewEditBaseFrame::enterEvent(QEvent*)
{
    emit SignalMouseEnter();
}

void CViewEditBaseFrame::leaveEvent(QEvent*)
{
    emit SignalMouseLeave();
}
