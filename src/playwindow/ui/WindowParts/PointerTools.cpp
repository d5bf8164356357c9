#include "PointerTools.h"

#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

void CPointerRouter::SetToolOn(CPointerTool& tool, bool on)
{
    if (on)
        activate(tool);
    else if (&tool == m_pActive)
        activate(m_fallback);
}

void CPointerRouter::activate(CPointerTool& tool)
{
    if (&tool == m_pActive)
        return;
    m_pActive->OnRelease();
    m_pActive = &tool;
}

void CPointerRouter::OnPointerPress(const QMouseEvent& event, const PointerInput& input)
{
    if (input.mode != PictureMode::Idle)
        Press(event);
}

void CPointerRouter::OnPointerMove(const QMouseEvent& event, const PointerInput& input)
{
    if (input.mode != PictureMode::Idle)
        Move(event);
}

void CPointerRouter::OnPointerRelease(const QMouseEvent& /*event*/, const PointerInput& /*input*/)
{
    Release();
}

void CPointerHandlers::Press(const QMouseEvent& event) const
{
    for (CPointerHandler* handler : m_order.press)
        handler->OnPointerPress(event, m_inputAt(event.pos()));
}

void CPointerHandlers::Move(const QMouseEvent& event) const
{
    for (CPointerHandler* handler : m_order.move)
        handler->OnPointerMove(event, m_inputAt(event.pos()));
}

void CPointerHandlers::Release(const QMouseEvent& event) const
{
    for (CPointerHandler* handler : m_order.release)
        handler->OnPointerRelease(event, m_inputAt(event.pos()));
}

bool CPointerHandlers::Wheel(const QWheelEvent& event) const
{
    bool taken = false;
    for (CPointerHandler* handler : m_order.wheel) {
        const WheelOutcome outcome = handler->OnPointerWheel(event, m_inputAt(event.position().toPoint()));
        taken = taken || outcome != WheelOutcome::Passed;
        if (outcome == WheelOutcome::Swallowed)
            break;
    }
    return taken;
}

bool CPointerHandlers::Touch(QTouchEvent& event) const
{
    bool taken = false;
    for (CPointerHandler* handler : m_order.touch)
        taken = handler->OnPointerTouch(event) || taken;
    return taken;
}
