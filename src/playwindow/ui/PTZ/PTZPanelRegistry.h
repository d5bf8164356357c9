// Which camera each PTZ panel of the process is bound to, so that a change that one panel makes to a camera shows
// on every panel of that camera, on every screen.
#pragma once

#include <map>
#include <string>

class CPTZControlWnd;

class CPTZPanelRegistry {
public:
    static CPTZPanelRegistry& Instance();

    /// Under the GUID of the camera that the panel's controller holds; false without a panel, camera or GUID.
    bool AddPanel(CPTZControlWnd* panel);
    bool RemovePanel(CPTZControlWnd* panel);
    /// Every panel of the sender's camera, the sender included when registered, handles (kind, value).
    void SyncPanelsOfCamera(CPTZControlWnd* panel, int kind, int value);

    bool IsRegistered(const CPTZControlWnd* panel) const { return m_panels.count(const_cast<CPTZControlWnd*>(panel)); }

private:
    CPTZPanelRegistry() = default;

    // The GUI thread alone uses it, so it needs no lock.
    std::map<CPTZControlWnd*, std::string> m_panels;
};
