/*
 * Relays a state change from one panel to the registered panels whose stored camera GUID equals
 * the sender's, using a map in one process-wide instance.
 */
#include "PTZPanelRegistry.h"

#include "PTZControlWnd.h"

#include <vector>

CPTZPanelRegistry& CPTZPanelRegistry::Instance()
{
    static CPTZPanelRegistry registry;
    return registry;
}

bool CPTZPanelRegistry::AddPanel(CPTZControlWnd* panel)
{
    if (!panel)
        return false;
    const std::string guid = panel->CameraGuid();
    if (guid.empty())
        return false;
    // Adding a panel again replaces its GUID, so a panel has at most one entry.
    m_panels[panel] = guid;
    return true;
}

bool CPTZPanelRegistry::RemovePanel(CPTZControlWnd* panel)
{
    if (!panel)
        return false;
    m_panels.erase(panel);
    return true;
}

void CPTZPanelRegistry::SyncPanelsOfCamera(CPTZControlWnd* panel, int kind, int value)
{
    if (!panel)
        return;
    const std::string guid = panel->CameraGuid();
    if (guid.empty())
        return;
    // A handler may bind its panel elsewhere, so the panels are collected before any of them runs.
    std::vector<CPTZControlWnd*> same;
    // The match is on the GUID stored by AddPanel, not on what each panel is bound to now.
    for (const auto& [registered, camera] : m_panels)
        if (camera == guid)
            same.push_back(registered);
    for (CPTZControlWnd* each : same)
        each->SyncPanelState(kind, value);
}
