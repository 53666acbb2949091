/*
 * Runs a panel of card offers bought with gems and redrawn on a 24-hour clock. ResetTimeControl
 * marks the stored offers as outdated when the deadline passes, and InitPanel then either draws
 * new ones or rebuilds the saved ones. Drawing picks eligible features per group, hands each slot
 * a card and a deal, and saves both so that a restart shows the same offers. Each DailyOffer
 * handles its own price, purchase and bought state, while an advertisement lets the player redraw
 * once per period.
 */
#include "liveops/daily/daily_offer_panel.h"

#include <algorithm>

#include "core/economy/economy_manager.h"
#include "core/localization/localization.h"
#include "core/localization/placeholders.h"
#include "core/run/level_manager.h"
#include "core/startup/network_time.h"
#include "engine/math/random.h"
#include "engine/storage/save.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "loadout/abilities/ability_so.h"
#include "loadout/drones/drone_so.h"
#include "loadout/ultimates/ultimate_so.h"
#include "monetization/ads/ads_control_manager.h"
#include "plane/modules/plane_module.h"
#include "progression/cards/card_information_frame.h"
#include "progression/cards/card_information_panel.h"

namespace {

using OfferGroup = DailyOfferPanel::OfferGroup;
using Deal = DailyOfferPanel::Deal;

constexpr Deal kSmallDeal{5, 150};
constexpr Deal kMiddleDeal{10, 250};
constexpr Deal kBigDeal{20, 450};
// The order matters: InitOffersFreshDay matches its lists and counts to these groups by position,
// as module, ability, drone, ultimate.
constexpr OfferGroup kGroups[] = {OfferGroup::Module, OfferGroup::Ability, OfferGroup::Drone, OfferGroup::Ultimate};

OfferGroup GroupOf(CardType type) {
    switch (type) {
        case CardType::MODULE: return OfferGroup::Module;
        case CardType::ABILITY: return OfferGroup::Ability;
        case CardType::DRONE: return OfferGroup::Drone;
        case CardType::ULTIMATE: return OfferGroup::Ultimate;
    }
    return OfferGroup::Empty;
}

int IdOf(const Feature& feature) {
    if (const auto* module = dynamic_cast<const PlaneModule*>(&feature)) return module->moduleID;
    if (const auto* ability = dynamic_cast<const AbilitySO*>(&feature)) return ability->abilityId;
    if (const auto* ultimate = dynamic_cast<const UltimateSO*>(&feature)) return ultimate->ultimateId;
    if (const auto* drone = dynamic_cast<const DroneSO*>(&feature)) return drone->droneId;
    // The same value marks an empty slot in the save, so a feature without a known id is not
    // restored by LoadGroup.
    return -1;
}

bool IsEligible(const Feature& feature) {
    // Drones qualify by purchase, everything else by the level reached.
    if (const auto* drone = dynamic_cast<const DroneSO*>(&feature)) return drone->IsPurchased();
    return feature.unlockedLevel <= LevelManager::Level();
}

std::vector<std::shared_ptr<Feature>> Eligible(OfferGroup group) {
    std::vector<std::shared_ptr<Feature>> features;
    for (const auto& feature : AllFeatures()) {
        if (GroupOf(feature->Type()) == group && IsEligible(*feature)) features.push_back(feature);
    }
    return features;
}

template <class List>
void Shuffle(List& list) {
    // Each place swaps with itself or a later one, so places already filled are not disturbed.
    for (int index = 0; index < Count(list); ++index) std::swap(list[index], list[Random().Int(index, Count(list))]);
}

TransactionPlacement PlacementOf(CardType type) {
    switch (type) {
        case CardType::MODULE: return TransactionPlacement::module_daily_offer;
        case CardType::ABILITY: return TransactionPlacement::ability_daily_offer;
        case CardType::ULTIMATE: return TransactionPlacement::ultimate_daily_offer;
        case CardType::DRONE: return TransactionPlacement::drone_daily_offer;
    }
    return TransactionPlacement::daily_offer_card;
}

}  // namespace

// --- One offer

void DailyOffer::OnStarted() {
    EconomyManager::Instance()->OnItemAmountChanged.Add(this, &DailyOffer::CostControl);
    CostControl();
    BoughtControl();
}

void DailyOffer::InitOffer(std::shared_ptr<Feature> feature) {
    selectedCard = std::move(feature);
    selectedCardType = selectedCard->Type();
    // A provisional amount: both places that call InitOffer follow it with ConfigureDeal, which
    // sets the final amount and the price.
    selectedCardAmount = 5;
    ShowCard();
}

void DailyOffer::ShowCard() {
    cardInformationFrame->Initiliaze(selectedCard->Icon(), selectedCardAmount,
                                     CardInformationPanel::GetCardName(selectedCard->CardKey()), selectedCardType);
}

void DailyOffer::ConfigureDeal(int amount, float cost) {
    selectedCardAmount = amount;
    gemCost = cost;
    // ShowCard dereferences the card, so a deal set before a card only updates price and state.
    if (selectedCard) ShowCard();
    CostControl();
    BoughtControl();
}

void DailyOffer::CostControl() {
    costText->text = fmt::format("{:.0f}", gemCost);
    // An unaffordable price turns red but the button stays enabled; BuyOffer makes the actual
    // check.
    costText->color = Gems().CanIBuy(gemCost) ? kWhite : Color{1, 0, 0, 1};
}

void DailyOffer::BoughtControl() {
    const bool bought = Save::GetInt(BoughtKey()) != 0;
    buyButton->interactable = !bought;
    SetShown(priceHolder, !bought);
    SetShown(boughtHolder, bought);
}

void DailyOffer::BuyOffer() {
    // All conditions are tested before anything changes, so a refused purchase leaves gems, cards
    // and the bought mark as they were. The saved mark also stops a second purchase of the same
    // offer.
    if (!selectedCard || Save::GetInt(BoughtKey()) != 0 || !Gems().CanIBuy(gemCost)) return;
    Gems().Change(-gemCost, false);
    Save::SetInt(BoughtKey(), 1);
    selectedCard->AddCard(selectedCardAmount);
    EconomyManager::Instance()->SpendGemEvent(TruncateToInt(gemCost), PlacementOf(selectedCardType));
    BoughtControl();
}

void DailyOffer::ResetOffer() {
    // Clears the saved mark, so the slot can be bought again with its next card.
    Save::SetInt(BoughtKey(), 0);
    BoughtControl();
}

// --- The panel

std::string DailyOfferPanel::SlotTypeKey(OfferGroup group, int slot) {
    // The group's number is part of the save key, so renumbering OfferGroup would detach slots
    // already saved.
    return fmt::format("DO_TABS_{}_slot_{}_type", static_cast<int>(group), slot);
}
std::string DailyOfferPanel::SlotIdKey(OfferGroup group, int slot) {
    return fmt::format("DO_TABS_{}_slot_{}_id", static_cast<int>(group), slot);
}
std::string DailyOfferPanel::SlotAmountKey(OfferGroup group, int slot) {
    return fmt::format("DO_TABS_{}_slot_{}_amount", static_cast<int>(group), slot);
}
std::string DailyOfferPanel::SlotCostKey(OfferGroup group, int slot) {
    return fmt::format("DO_TABS_{}_slot_{}_cost", static_cast<int>(group), slot);
}

DailyOfferPanel::Counts DailyOfferPanel::OfferCounts(Counts eligible, Counts slots) {
    // Caps each group by its eligible features and slots. With 5 modules, 4 abilities, no drones
    // and 1 ultimate eligible, and 3, 2, 1 and 1 slots, the result is 3, 2, 0 and 1.
    return {
        .modules = eligible.modules >= 2 ? std::min({3, eligible.modules, slots.modules}) : eligible.modules,
        .abilities = eligible.abilities >= 1 ? std::min({2, eligible.abilities, slots.abilities}) : 0,
        .drones = std::min({1, eligible.drones, slots.drones}),
        .ultimates = std::min({1, eligible.ultimates, slots.ultimates}),
    };
}

std::vector<Deal> DailyOfferPanel::Deals(int offers) {
    // Rows of fewer than four offers get small deals only. Six offers get one middle, one big and
    // four small deals, shuffled so that the better ones can land in any group.
    if (offers < 4) return std::vector<Deal>(offers, kSmallDeal);
    std::vector<Deal> deals{kMiddleDeal, kBigDeal};
    deals.resize(offers, kSmallDeal);
    Shuffle(deals);
    return deals;
}

std::vector<Ref<DailyOffer>>& DailyOfferPanel::SlotsOf(OfferGroup group) {
    switch (group) {
        case OfferGroup::Ability: return abilitySlots;
        case OfferGroup::Drone: return droneSlots;
        case OfferGroup::Ultimate: return ultimateSlots;
        default: return moduleSlots;
    }
}

Ref<SceneObject> DailyOfferPanel::TabOf(OfferGroup group) const {
    switch (group) {
        case OfferGroup::Ability: return abilityTab;
        case OfferGroup::Drone: return droneTab;
        case OfferGroup::Ultimate: return ultimateTab;
        default: return moduleTab;
    }
}

void DailyOfferPanel::OnStarted() {
    if (!rootPanel) rootPanel = Object();
    int eligible = 0;
    for (OfferGroup group : kGroups) eligible += Count(Eligible(group));
    // Leaves started false, so Update does nothing while the panel is hidden for lack of choice.
    if (eligible < 2) return SetShown(rootPanel, false);
    if (refreshButton) refreshButton->OnClick.Add(this, &DailyOfferPanel::OnRefreshButtonClicked);
    // Must precede InitPanel: it clears OffersSetKey when the period is over, and InitPanel reads
    // that flag to choose between drawing and loading.
    ResetTimeControl();
    InitPanel();
    UpdateRefreshButtonState();
    started = true;
}

void DailyOfferPanel::OnEnabled() {
    // Reset on enabling and disabling, so the button is reported at most once for each time the
    // panel is open.
    _rewardedButtonShownTracked = false;
    AdsControlManager::Instance()->OnRewardedReadyChanged.Add(this, &DailyOfferPanel::UpdateRefreshButtonState);
    TrackRewardedButtonShownIfNeeded();
}

void DailyOfferPanel::OnDisabled() {
    _rewardedButtonShownTracked = false;
    // Looked up rather than taken from Instance, as the manager may no longer be found; then there
    // is nothing to unsubscribe from.
    if (const auto ads = Scenes::Find<AdsControlManager>()) ads->OnRewardedReadyChanged.RemoveAll(this);
}

void DailyOfferPanel::ResetTimeControl() {
    const std::optional<DateTime> next = Save::GetDate(NextRunKey);
    if (next && TrustedNow() < *next) return UpdateRemainingText((*next - TrustedNow()).TotalSeconds());
    RunAndSchedule();
    // The date can be dereferenced because RunAndSchedule has just saved it.
    UpdateRemainingText((*Save::GetDate(NextRunKey) - TrustedNow()).TotalSeconds());
}

void DailyOfferPanel::RunAndSchedule() {
    Save::SetInt(OffersSetKey, 0);
    Save::SetInt(RefreshUsedKey, 0);
    // Counted from now, not from the old deadline: a player who returns 30 hours later still gets
    // a full 24 hours.
    Save::SetDate(NextRunKey, TrustedNow().AddHours(24));
}

void DailyOfferPanel::UpdateRemainingText(double remainingSeconds) {
    // Reached when the deadline passes while the panel is running. The clock is rescheduled first,
    // which marks the offers as outdated, and InitPanel then draws new ones.
    if (remainingSeconds <= 0) {
        ResetTimeControl();
        InitPanel();
        return;
    }
    // Part minutes are dropped: 5430 seconds give 90 minutes, shown as 1h 30m, and the last 59
    // seconds show 0h 00m.
    const int minutes = static_cast<int>(remainingSeconds / 60);
    const std::string time = fmt::format("{}h {:02}m", minutes / 60, minutes % 60);
    if (remainingTimeText) remainingTimeText->text = FillIn(Localization::GetTranslation("New_Offers_In"), time);
}

void DailyOfferPanel::Update() {
    if (!started) return;
    if (const std::optional<DateTime> next = Save::GetDate(NextRunKey))
        UpdateRemainingText((*next - TrustedNow()).TotalSeconds());
}

void DailyOfferPanel::InitPanel() {
    if (Save::GetInt(OffersSetKey) == 1) {
        LoadOffersFromPrefs();
    } else {
        InitOffersFreshDay();
    }
}

void DailyOfferPanel::ResetAndHideAllSlots() {
    for (OfferGroup group : kGroups) {
        std::vector<Ref<DailyOffer>>& slots = SlotsOf(group);
        for (int index = 0; index < Count(slots); ++index) {
            SetShown(slots[index], false);
            slots[index]->ResetOffer();
            // LoadGroup reads -1 as an empty slot, so slots left unused by the next draw stay
            // hidden after a restart.
            Save::SetInt(SlotTypeKey(group, index), -1);
            Save::SetInt(SlotIdKey(group, index), -1);
            Save::SetInt(SlotAmountKey(group, index), 0);
            Save::SetFloat(SlotCostKey(group, index), 0);
        }
    }
}

void DailyOfferPanel::InitOffersFreshDay() {
    // Clears every slot first, because the new draw may fill fewer of them than the last one; this
    // also removes the bought marks.
    ResetAndHideAllSlots();
    std::vector<std::vector<std::shared_ptr<Feature>>> eligible;
    for (OfferGroup group : kGroups) {
        eligible.push_back(Eligible(group));
        Shuffle(eligible.back());
    }
    const Counts counts =
        OfferCounts({Count(eligible[0]), Count(eligible[1]), Count(eligible[2]), Count(eligible[3])},
                    {Count(moduleSlots), Count(abilitySlots), Count(droneSlots), Count(ultimateSlots)});
    const int perGroup[] = {counts.modules, counts.abilities, counts.drones, counts.ultimates};
    bool any = false;
    // A single offer is not shown: below two the slots stay hidden and the whole panel goes with
    // them.
    if (counts.Total() >= 2) {
        const std::vector<Deal> deals = Deals(counts.Total());
        int next = 0;
        for (int group = 0; group < 4; ++group) {
            std::vector<Ref<DailyOffer>>& slots = SlotsOf(kGroups[group]);
            for (int index = 0; index < perGroup[group]; ++index) {
                // The counter runs on across the groups: with counts 3, 2, 0 and 1, modules take
                // deals 0 to 2, abilities 3 and 4, and the ultimate 5.
                const Deal deal = deals.at(next++);
                const auto& feature = eligible[group][index];
                SetShown(slots[index], true);
                slots[index]->InitOffer(feature);
                slots[index]->ConfigureDeal(deal.amount, deal.cost);
                Save::SetInt(SlotTypeKey(kGroups[group], index), static_cast<int>(kGroups[group]));
                Save::SetInt(SlotIdKey(kGroups[group], index), IdOf(*feature));
                Save::SetInt(SlotAmountKey(kGroups[group], index), deal.amount);
                Save::SetFloat(SlotCostKey(kGroups[group], index), deal.cost);
            }
            SetShown(TabOf(kGroups[group]), perGroup[group] > 0);
            any = any || perGroup[group] > 0;
        }
    }
    SetShown(rootPanel, any);
    // Set even when nothing could be offered, so the empty result also stands until the next
    // period or refresh.
    Save::SetInt(OffersSetKey, 1);
}

void DailyOfferPanel::LoadOffersFromPrefs() {
    bool any = false;
    // LoadGroup stands on the left so that it runs for each group; the other way round, the first
    // shown group would stop the rest from loading.
    for (OfferGroup group : kGroups) any = LoadGroup(group) || any;
    SetShown(rootPanel, any);
}

bool DailyOfferPanel::LoadGroup(OfferGroup group) {
    std::vector<Ref<DailyOffer>>& slots = SlotsOf(group);
    bool shown = false;
    for (int index = 0; index < Count(slots); ++index) {
        const int type = Save::Has(SlotTypeKey(group, index)) ? Save::GetInt(SlotTypeKey(group, index)) : -1;
        // A missing key becomes -1, the same mark that ResetAndHideAllSlots writes.
        const int id = Save::Has(SlotIdKey(group, index)) ? Save::GetInt(SlotIdKey(group, index)) : -1;
        std::shared_ptr<Feature> feature;
        if (type != -1 && id != -1) {
            for (const auto& candidate : AllFeatures()) {
                // The group is compared as well, since ids come from separate classes and may
                // coincide. Eligibility is not tested again, so a saved offer stays as drawn.
                if (GroupOf(candidate->Type()) == group && IdOf(*candidate) == id) feature = candidate;
            }
        }
        SetShown(slots[index], feature != nullptr);
        if (!feature) continue;
        shown = true;
        slots[index]->InitOffer(feature);
        // A missing or unreadable deal is the small one: never cards for nothing.
        const int amount = Save::GetInt(SlotAmountKey(group, index), kSmallDeal.amount);
        const float cost = Save::GetFloat(SlotCostKey(group, index), kSmallDeal.cost);
        slots[index]->ConfigureDeal(amount > 0 ? amount : kSmallDeal.amount, cost > 0 ? cost : kSmallDeal.cost);
    }
    SetShown(TabOf(group), shown);
    return shown;
}

bool DailyOfferPanel::CanUseRefreshButton() const {
    // One refresh per period, and only with an advertisement loaded.
    return Save::GetInt(RefreshUsedKey) == 0 && AdsControlManager::Instance()->IsRewardedReady();
}

void DailyOfferPanel::UpdateRefreshButtonState() {
    SetShown(refreshButton, CanUseRefreshButton());
    TrackRewardedButtonShownIfNeeded();
}

void DailyOfferPanel::TrackRewardedButtonShownIfNeeded() {
    // When an advertisement loads later, UpdateRefreshButtonState calls this again, so a button
    // that appears late is still reported.
    if (_rewardedButtonShownTracked || !refreshButton || !CanUseRefreshButton()) return;
    _rewardedButtonShownTracked = true;
    AdsControlManager::Instance()->RewardedVideoButtonShown(kPlacement);
}

void DailyOfferPanel::OnRefreshButtonClicked() {
    // Checked again at the click, as readiness may have changed since the button was shown.
    if (!CanUseRefreshButton()) return;
    AdsControlManager::Instance()->ShowRewarded(
        this, [this] { RefreshOffersWithAd(); }, [] {}, kPlacement);
}

void DailyOfferPanel::RefreshOffersWithAd() {
    // Written before UpdateRefreshButtonState, which then hides the button. NextRunKey is left
    // alone, so offers redrawn with 3 hours remaining last just those 3 hours.
    Save::SetInt(RefreshUsedKey, 1);
    Save::SetInt(OffersSetKey, 0);
    InitOffersFreshDay();
    UpdateRefreshButtonState();
}
