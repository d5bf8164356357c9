// The buttons of the play windows' toolbars, as the operator placed them; the standard set until then. Kept in the
// data folder.
#pragma once

#include "SettingStore.h"

#include <Bedrock/ObserverList.h>
#include <ovixzentor/IToolbarConfig.h>

namespace host {

/// A button that the operator can place, and whether it is wanted.
struct ToolbarButton {
    int32_t code = 0;
    bool wanted = true;

    bool operator==(const ToolbarButton& other) const { return code == other.code && wanted == other.wanted; }
};

/// The buttons that a toolbar can show, in the order of the record. A code that the record lacks comes last,
/// unwanted.
std::vector<ToolbarButton> placeableButtons(const ovixzentor::ToolbarStruct& toolbar);
/// The record of the buttons in the operator's order. The toolbar offers playback buttons only at its positions 8 to
/// 14, and the others elsewhere; each kind keeps its order, since the two kinds are never shown together.
ovixzentor::ToolbarStruct toolbarOf(const std::vector<ToolbarButton>& buttons);
/// Whether the button stands for a playback action.
bool isPlaybackButton(int32_t code);

class CToolbarConfig : public ovixzentor::IToolbarConfig {
public:
    explicit CToolbarConfig(std::shared_ptr<CSettingStore> store);

    /// What was stored, or the standard set when nothing was or what was is not a whole set of buttons.
    ovixzentor::ToolbarStruct getToolbarStruct() const override;
    /// Tells the observers when it is stored; false, with nothing changed, when it cannot be.
    bool setToolbarStruct(const ovixzentor::ToolbarStruct& toolbar);

    void registerObserver(ovixzentor::IToolbarConfigObserver* observer) override { m_observers.Add(observer); }
    void unregisterObserver(ovixzentor::IToolbarConfigObserver* observer) override { m_observers.Remove(observer); }

private:
    const std::shared_ptr<CSettingStore> m_store;
    Bedrock::CObserverList<ovixzentor::IToolbarConfigObserver> m_observers;
};

} // namespace host
