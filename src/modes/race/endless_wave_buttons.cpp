/*
 * Connects the buttons and pop-ups of the race to EndlessWaveManager, which holds the race itself.
 * The start and close buttons pass their presses on to it. The result pop-up is filled by Init,
 * pays its rows on the claim press and has the manager reset the race. The promotion pop-up only
 * delays its own controls.
 */
#include "modes/race/endless_wave_buttons.h"

#include "core/economy/currency_drop_manager.h"
#include "core/economy/economy_manager.h"
#include "core/effects/glow_controllers.h"
#include "core/numbers/format_number.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/daily/daily_free_reward_frame.h"
#include "modes/race/endless_wave_manager.h"
#include "progression/rewards/level_reward.h"

namespace {

constexpr Color kAffordable{1, 1, 1, 1};
constexpr Color kTooDear{1, 0, 0, 1};
constexpr float kHideAfterClaim = 2.5f;
constexpr float kPromotionGuard = 1.5f;

}  // namespace

void EndlessWaveStartButton::Initiliaze() {
    button = Object().Get<Button>();
    // Removing the earlier handler first keeps one press from starting two runs. The glows below
    // are appended, so Enable runs this once, behind isInitiliazed.
    button->OnClick.RemoveAll(this);
    button->OnClick.Add(this, [] { EndlessWaveManager::Instance()->StartEndlessWave(); });
    for (const Ref<UIGlowController>& glow : Object().GetAllInChildren<UIGlowController>())
        glowControllers.push_back(glow);
    isInitiliazed = true;
}

void EndlessWaveStartButton::Enable(int cost) {
    if (!isInitiliazed) Initiliaze();
    costText->text = std::to_string(cost);
    const bool affordable = EconomyManager::Instance()->GetItem(ItemType::Gem).CanIBuy(static_cast<float>(cost));
    button->interactable = affordable;
    for (const Ref<UIGlowController>& glow : glowControllers) affordable ? glow->EnableGlow() : glow->DisableGlow();
    for (const Ref<SceneObject>& visual : extraVisuals) SetShown(visual, affordable);
    costText->color = affordable ? kAffordable : kTooDear;
    // A free run shows neither a price nor the note about rising costs.
    SetShown(costParent, cost != 0);
    SetShown(costIncreaseText, cost != 0);
}

void EndlessWaveCloseButton::OnStarted() {
    Object().Get<Button>()->OnClick.Add(this, [] { EndlessWaveManager::Instance()->ClosePanel(); });
}

void EndlessWavePopUp::Init(const std::string& name, int order, std::vector<DailyFreeRewardData> rewards) {
    nametext->text = name;
    orderText->text = GetOrdinalString(order);
    // Frames left over from an earlier, longer list would otherwise stay visible.
    for (const Ref<DailyFreeRewardFrame>& frame : dailyFreeRewardFrames) SetShown(frame, false);
    dailyFreeRewardDatas = std::move(rewards);
    // There must be a frame for each reward, as at() throws beyond the last. The race's first
    // place brings the most, three.
    for (int i = 0; i < Count(dailyFreeRewardDatas); ++i) {
        SetShown(dailyFreeRewardFrames.at(i), true);
        dailyFreeRewardFrames.at(i)->Init(dailyFreeRewardDatas.at(i), true);
    }
    // A pop-up shown again must pay once, and be pressable again.
    claimButton->OnClick.RemoveAll(this);
    claimButton->OnClick.Add(this, &EndlessWavePopUp::ClaimButtonPressed);
    claimButton->interactable = true;
}

std::string EndlessWavePopUp::GetOrdinalString(int order) {
    // Places count from 0 in the code and from 1 on screen.
    return FormatNumber::PlaceText(order + 1);
}

void EndlessWavePopUp::ClaimButtonPressed() {
    // The flag is cleared before anything is paid, so a second call during the same showing pays
    // nothing.
    if (!claimButton->interactable) return;
    claimButton->interactable = false;
    // Without rows GetReward never runs, so the reset and the hiding are asked for here.
    if (dailyFreeRewardDatas.empty()) return EndlessWaveManager::Instance()->EndlessWaveRewardClaimed();
    for (int i = 0; i < Count(dailyFreeRewardDatas) && i < Count(dailyFreeRewardFrames); ++i) {
        DailyFreeRewardFrame& frame = *dailyFreeRewardFrames.at(i);
        if (!frame.Object().ActiveInHierarchy()) continue;
        GetReward(dailyFreeRewardDatas.at(i), frame);
        frame.Claim();
    }
}

// Pays the row, and resets the race in the same frame, so that the reward is saved with its reset: quitting before
// the pop-up goes can neither lose it nor pay it again. Only the hiding waits for the pickups to land.
void EndlessWavePopUp::GetReward(const DailyFreeRewardData& data, DailyFreeRewardFrame& frame) {
    // A row with card amounts is a card row, whatever its itemType says; the currency fields count
    // only without them.
    if (!data.cardAmounts.empty()) {
        GrantCards(data.Cards());
    } else {
        CurrencyDropManager::Instance()->SpawnCurrency(frame.icon->Object().Position(), data.itemType, data.amount,
                                                       false, true, TransactionPlacement::championsRush);
    }
    EndlessWaveManager& race = *EndlessWaveManager::Instance();
    // Runs for each row paid; repeating it just stores the same empty state.
    race.StoreRaceReset();
    AfterRealtime(kHideAfterClaim, [] { EndlessWaveManager::Instance()->EndlessWaveRewardClaimed(); });
}

// The controls are hidden at each showing, not just the first, and return after 1.5 seconds.
void ChampionsRushPopUp::OnEnabled() {
    for (const Ref<SceneObject>& control : startCloseTransforms) SetShown(control, false);
    After(kPromotionGuard, [this] {
        for (const Ref<SceneObject>& control : startCloseTransforms) SetShown(control, true);
    });
}
