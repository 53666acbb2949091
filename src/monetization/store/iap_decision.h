#pragma once

enum class IapPanelType { OnlyNoRv, HourlyNoRv, HourlyNoRv_WithNoFsIcons, Bundle_NoFs_NoRv };

// Which no-ads offer the shop shows. "Rv" is the rewarded video, "Fs" the forced, full-screen advertisement.
struct IapDecision {
    bool ShowFs = false;
    IapPanelType PanelToOpen = IapPanelType::OnlyNoRv;
};

namespace IAPRVFSPanelDecisionMaker {

constexpr IapDecision Decide(bool userBoughtNoRv, bool hasFsInGame, bool userBoughtNoFs, bool hasHourlyNoRvOffer) {
    using enum IapPanelType;
    if (userBoughtNoRv) return {false, OnlyNoRv};
    if (hasFsInGame && !userBoughtNoFs) return {true, hasHourlyNoRvOffer ? HourlyNoRv_WithNoFsIcons : Bundle_NoFs_NoRv};
    return {false, hasHourlyNoRvOffer ? HourlyNoRv : OnlyNoRv};
}

}  // namespace IAPRVFSPanelDecisionMaker
