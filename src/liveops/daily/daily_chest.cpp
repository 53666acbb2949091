/*
 * Runs a timed offer whose end date, purchased mark and card bundle live in Save, so they outlast
 * the object. EnsureOfferWindow starts a new window once the old one has ended, resetting the mark
 * and rolling cards together. LoadRewards then brings the stored bundle into cachedRewards, which
 * the frames, the button and the purchase read. Update repeats this when a window runs out while
 * the tile is showing.
 */
#include "liveops/daily/daily_chest.h"

#include <algorithm>

#include "core/economy/economy_manager.h"
#include "core/run/level_manager.h"
#include "engine/math/random.h"
#include "engine/storage/json.h"
#include "engine/storage/save.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/cards/card_information_frame.h"
#include "progression/cards/card_information_panel.h"

namespace {

constexpr int kCardsPerEntry = 10;
constexpr int kMostEntries = 6;
constexpr int kEntriesOfRoundBundles = 3;

std::string ToJson(const CardRewards& cards) {
    Json list = Json::Array();
    for (const CardRewardInformation& card : cards)
        list.Push(Json::Object({{"key", card.key}, {"amount", card.amount}}));
    return Json::Object({{"cardRewardInformation", list}}).Dump();
}

// Nothing for a text that is not a stored bundle.
std::optional<CardRewards> FromJson(std::string_view text) {
    const std::optional<Json> stored = Json::TryParse(text);
    if (!stored || !(*stored)["cardRewardInformation"].IsArray()) return std::nullopt;
    CardRewards cards;
    for (const Json& card : (*stored)["cardRewardInformation"].Items()) {
        const std::string key = card["key"].String("");
        // An entry without a key is dropped; one without an amount counts as 0 cards.
        if (!key.empty()) cards.push_back({key, card["amount"].Int(0)});
    }
    return cards;
}

}  // namespace

DateTime DailyChest::OfferEndTime() const {
    return Save::GetDate(OfferEndKey()).value_or(DateTime());
}

void DailyChest::SetOfferEndTime(DateTime end) const {
    Save::SetDate(OfferEndKey(), end);
}

bool DailyChest::PurchasedInThisWindow() const {
    return Save::GetFlag(PurchasedFlagKey());
}

void DailyChest::SetPurchasedInThisWindow(bool purchased) const {
    Save::SetFlag(PurchasedFlagKey(), purchased);
}

bool DailyChest::InWindow() const {
    return DateTime::UtcNow() < OfferEndTime();
}

void DailyChest::OnCreated() {
    EconomyManager::Instance()->OnItemAmountChanged.Add(this, &DailyChest::RefreshUI);
    // Clearing this object's own handlers first keeps one click from buying twice.
    buyButton->OnClick.RemoveAll(this);
    buyButton->OnClick.Add(this, &DailyChest::OnBuyButtonPressed);
}

void DailyChest::OnEnabled() {
    Prepare();
}

bool DailyChest::Prepare() {
    if (LevelManager::Level() < chestUnlockLevel) {
        // The tile switches itself off, and the level is looked at again when something enables
        // it.
        Object().SetActive(false);
        return false;
    }
    // The order matters: a new window replaces the stored bundle, and RefreshUI needs the loaded
    // one, because it closes the button on an empty bundle.
    EnsureOfferWindow();
    LoadRewards();
    RefreshUI();
    UpdateTimerVisibility();
    UpdatePurchasedVisibility();
    return true;
}

void DailyChest::EnsureOfferWindow() {
    // A missing date starts a window just as a past one does, which covers the first launch.
    if (Save::GetDate(OfferEndKey()) && InWindow()) return;
    SetOfferEndTime(DateTime::UtcNow().AddHours(offerHoursInterval));
    SetPurchasedInThisWindow(false);
    RollAndSaveRewards();
}

CardRewards DailyChest::LoadRewards() {
    // An unreadable bundle counts as none: the window gets a fresh one.
    if (const std::optional<CardRewards> stored = FromJson(Save::GetString(RewardKey()))) {
        cachedRewards = *stored;
    } else {
        RollAndSaveRewards();
    }
    // Rolling does not touch the frames, so they are brought up to date here for stored and fresh
    // bundles alike.
    UpdateCardVisuals();
    return cachedRewards;
}

void DailyChest::RollAndSaveRewards() {
    cachedRewards = CalculateReward();
    Save::SetString(RewardKey(), ToJson(cachedRewards));
}

int DailyChest::EntriesFor(int cards) {
    // 15 and 30 split evenly into 3 kinds of 5 or 10; the general rule would give 15 a single
    // kind.
    if (cards == 15 || cards == 30) return kEntriesOfRoundBundles;
    // 45 cards give 4 kinds, 5 cards give 1, and 100 are held to 6.
    return std::clamp(cards / kCardsPerEntry, 1, kMostEntries);
}

CardRewards DailyChest::CalculateReward() const {
    const int level = LevelManager::Level();
    std::vector<std::string> candidates;
    for (const auto& feature : features) {
        if (feature->UnlockLevel() <= level) candidates.push_back(feature->CardKey());
    }
    // Past this point there is at least one entry, so the divisions below never divide by zero.
    if (candidates.empty()) return {};
    // A shuffle from the front: each place swaps with itself or a later one, so the first entries
    // are a random draw without repeats of a candidate.
    for (int index = 0; index < Count(candidates); ++index)
        std::swap(candidates[index], candidates[Random().Int(index, Count(candidates))]);

    const int entries = std::min(EntriesFor(cardCount), Count(candidates));
    CardRewards bundle;
    for (int index = 0; index < entries; ++index) bundle.push_back({candidates[index], cardCount / entries});
    // The remainder is dealt card by card, and the same entry may be drawn again. For 65 cards
    // over 6 kinds, each gets 10 and the 5 left over may raise one of them to 15.
    for (int spare = 0; spare < cardCount % entries; ++spare) ++bundle[Random().Int(0, entries)].amount;
    return bundle;
}

void DailyChest::UpdateCardVisuals() {
    for (int index = 0; index < Count(cachedRewards) && index < Count(cardInformationFrames); ++index) {
        const CardRewardInformation& card = cachedRewards[index];
        const Sprite icon = CardInformationPanel::GetIcon(card.key);
        if (!icon) continue;
        SetShown(cardInformationFrames[index], true);
        cardInformationFrames[index]->Initiliaze(icon, card.amount, CardInformationPanel::GetCardName(card.key),
                                                 CardInformationPanel::GetCardType(card.key));
    }
    // Frames beyond the bundle are hidden, since a previous bundle may have filled more of them.
    for (int index = Count(cachedRewards); index < Count(cardInformationFrames); ++index)
        SetShown(cardInformationFrames[index], false);
}

void DailyChest::RefreshUI() {
    const bool affordable = Gems().CanIBuy(static_cast<float>(gemCost));
    buyButtonText->text = std::to_string(gemCost);
    // An empty bundle is not sold.
    const bool open = InWindow() && !PurchasedInThisWindow() && affordable && !cachedRewards.empty();
    buyButton->interactable = open;
    buyButtonBorder->color.a = open ? 1 : 0.01f;
}

void DailyChest::UpdateTimerVisibility() {
    // The countdown appears after a purchase, as the wait until the next bundle.
    SetShown(timerText, PurchasedInThisWindow() && InWindow());
}

void DailyChest::UpdatePurchasedVisibility() {
    SetShown(purchasedTransform, PurchasedInThisWindow());
    if (cardInformationFramesParent) cardInformationFramesParent->alpha = PurchasedInThisWindow() ? 0.5f : 1;
}

void DailyChest::Update() {
    // EnsureOfferWindow has to come first: it clears the purchased mark that both visibility
    // updates read.
    if (!InWindow()) {
        EnsureOfferWindow();
        LoadRewards();
        UpdateTimerVisibility();
        UpdatePurchasedVisibility();
    }
    if (PurchasedInThisWindow() && InWindow() && timerText) {
        const int seconds = std::max(0, static_cast<int>((OfferEndTime() - DateTime::UtcNow()).TotalSeconds()));
        // 3725 seconds show as "1H 02M 05S"; hours are not wrapped into days.
        timerText->text = fmt::format("{}H {:02}M {:02}S", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    }
    // Repeated each frame because the window can close without any change in the gem count to
    // trigger it.
    RefreshUI();
}

void DailyChest::OnBuyButtonPressed() {
    // Checked again because the button shows the state of its last refresh, and this method is
    // public.
    if (!InWindow() || PurchasedInThisWindow() || cachedRewards.empty()) return;
    if (!Gems().CanIBuy(static_cast<float>(gemCost))) return;
    // Price, cards and the mark are one step, so a quit before the card panel closes loses nothing.
    Gems().Change(static_cast<float>(-gemCost), false);
    EconomyManager::Instance()->SpendGemEvent(gemCost, TransactionPlacement::daily_chest);
    GrantCards(cachedRewards);
    // Set before the three updates below, which read it back from Save to show the tile as sold.
    SetPurchasedInThisWindow(true);
    UpdateTimerVisibility();
    UpdatePurchasedVisibility();
    RefreshUI();
    CardInformationPanel::Instance()->Initiliaze(cachedRewards, "REWARDS");
}
