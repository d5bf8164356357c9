#include "PictureMarks.h"

#include <LiveCore/PreviewICamera.h>

namespace {

namespace SmartRule = ovixzentor::SmartRule;

constexpr int kShieldedAreaLayer = 1;
constexpr int kWasteGasLayer = 2;

constexpr std::pair<CLiveViewMenuMgr::CheckActionType, LiveCore::FirePointInfo> kFireMarks[] = {
    {CLiveViewMenuMgr::CheckFireRegion, LiveCore::FireRegionInfo},
    {CLiveViewMenuMgr::CheckMaxTemperatureRegion, LiveCore::HottestRegionInfo},
    {CLiveViewMenuMgr::CheckFireTarget, LiveCore::FireTargetInfo},
};

} // namespace

void CPictureMarks::OnLiveViewState(int state)
{
    if (state == LiveCore::PreviewStarted)
        reset();
    else if (state == LiveCore::PlaySucceeded)
        restore();
    else if (state == LiveCore::StreamException)
        showWasteGas(false);
}

void CPictureMarks::OnLiveViewStopped()
{
    m_bShieldedAreaShown = false;
    m_bWasteGasShown = false;
}

void CPictureMarks::onSmartRuleActionTriggered()
{
    ovixzentor::ICamera* camera = m_preview.GetPreviewCamera();
    if (!camera)
        return;

    const bool enable = camera->getResourceRecord().iSmartRuleState == SmartRule::Off;
    if (camera->setSmartRuleEnable(enable))
        SetSmartRule(enable);
}

void CPictureMarks::OnLiveViewCheckActionTriggered(CLiveViewMenuMgr::CheckActionType entry, bool shown)
{
    for (const auto& [fireEntry, mark] : kFireMarks) {
        if (fireEntry == entry) {
            m_hiddenFireMarks = shown ? m_hiddenFireMarks & ~mark : m_hiddenFireMarks | mark;
            m_preview.SetFirePointInfo(mark, shown);
        }
    }
}

void CPictureMarks::reset()
{
    m_hiddenFireMarks = 0;
    m_menu.SetFireActionsChecked(true);
}

// The controller puts the menu's texts back to their idle form whenever the picture comes or returns.
void CPictureMarks::restore()
{
    const ovixzentor::ICamera* camera = m_preview.GetPreviewCamera();
    if (!camera)
        return;

    SetSmartRule(camera->getResourceRecord().iSmartRuleState == SmartRule::On);
    showShieldedArea(m_bShieldedAreaShown);
    showWasteGas(m_bWasteGasShown);
    m_preview.SetFirePointInfo(~m_hiddenFireMarks, true);
}

void CPictureMarks::SetSmartRule(bool shown)
{
    m_preview.OpenSmartRule(shown);
    m_menu.SetSmartRuleState(shown ? CLiveViewMenuMgr::OfferDisableSmartRule : CLiveViewMenuMgr::OfferEnableSmartRule);
}

void CPictureMarks::showShieldedArea(bool shown)
{
    m_bShieldedAreaShown = shown;
    m_preview.SetEnableShowShieldedArea(shown, kShieldedAreaLayer);
    m_menu.SetShieldedAreaState(shown);
}

void CPictureMarks::showWasteGas(bool shown)
{
    m_bWasteGasShown = shown;
    m_preview.SetEnableShowWasteGasInfo(shown, kWasteGasLayer);
    m_menu.SetWasteGasState(shown);
}
