// Which of the marks that a camera draws into its picture are shown: smart rules, shielded areas, gas and fire.
#pragma once

#include "LiveViewMenuMgr.h"

namespace LiveCore {
class CPreviewICamera;
}

// Keeps the player and the menu's texts in step.
class CPictureMarks {
public:
    CPictureMarks(CLiveViewMenuMgr& menu, LiveCore::CPreviewICamera& preview) : m_menu(menu), m_preview(preview) {}

    void OnLiveViewState(int state);
    // The next camera starts with its marks hidden, as the menu's texts then say.
    void OnLiveViewStopped();

    void onSmartRuleActionTriggered();
    void ToggleShieldedArea() { showShieldedArea(!m_bShieldedAreaShown); }
    void ToggleWasteGas() { showWasteGas(!m_bWasteGasShown); }
    void OnLiveViewCheckActionTriggered(CLiveViewMenuMgr::CheckActionType entry, bool shown);

private:
    void reset();
    void restore();
    void SetSmartRule(bool shown);
    void showShieldedArea(bool shown);
    void showWasteGas(bool shown);

    CLiveViewMenuMgr& m_menu;
    LiveCore::CPreviewICamera& m_preview;
    bool m_bShieldedAreaShown = false;
    bool m_bWasteGasShown = false;
    int m_hiddenFireMarks = 0;
};
