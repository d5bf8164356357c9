/*
 * Looks the state up in a small table, gives the button that row's tool tip and object name, and
 * then has the style applied afresh.
 */
#include "CycleButton.h"

#include <QStyle>

namespace {

struct Look {
    CCycleButton::State state;
    const char* toolTip;
    // The skin picks the picture by it.
    const char* objectName;
};

constexpr Look kLooks[] = {
    {CCycleButton::Stopped, QT_TR_NOOP("StartAuto-switch"), "m_pBtnCyclePlay"},
    {CCycleButton::Cycling, QT_TR_NOOP("PauseCycling"), "m_pBtnCyclePause"},
    {CCycleButton::Paused, QT_TR_NOOP("ResumeAuto-switching"), "m_pBtnCyclePlay"},
};

} // namespace

void CCycleButton::SetCycleState(int state)
{
    for (const Look& look : kLooks) {
        if (look.state == state) {
            setToolTip(tr(look.toolTip));
            setObjectName(look.objectName);
        }
    }
    // A new object name alone does not make style sheet rules that select by name match again.
    style()->polish(this);
    update();
}
