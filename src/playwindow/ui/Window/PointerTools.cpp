#include "PointerTools.h"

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
