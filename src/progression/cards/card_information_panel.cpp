/*
 * Looks features up by card key and shows granted cards as tiles that pop in one by one.
 * Initiliaze opens the panel, drops and sorts the grants, and gives each tile its delay; AddTile
 * builds the tile and remembers its object, and ClosePanel destroys those remembered.
 */
#include "progression/cards/card_information_panel.h"

#include <algorithm>

#include "core/localization/localization.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/transition.h"
#include "progression/cards/card_information_frame.h"

namespace {

constexpr float kPopTime = 0.15f;
constexpr const char* kUnknownName = "Unknown";

// The tile is set to size zero before it grows, and the upgrade mark waits for the end of the
// growth.
void PopIn(Ref<CardInformationFrame> tile, bool upgradable) {
    SetShown(tile, true);
    tile->Object().SetLocalScale(0);
    Tween pop = Tweens::Scale(tile->Object(), 1, kPopTime).SetEase(Ease::OutBack);
    if (upgradable) pop.OnComplete(tile.Get(), [tile] { tile->SetUpgrade(); });
}

}  // namespace

CardType CardInformationPanel::GetCardType(std::string_view key) {
    auto feature = FindFeature(key);
    return feature ? feature->Type() : CardType::MODULE;
}

std::string CardInformationPanel::GetCardName(std::string_view key) {
    auto feature = FindFeature(key);
    return feature ? feature->TranslatedName() : kUnknownName;
}

std::string CardInformationPanel::GetOrginalCardName(std::string_view key) {
    auto feature = FindFeature(key);
    return feature ? feature->OriginalName() : kUnknownName;
}

Sprite CardInformationPanel::GetIcon(std::string_view key) {
    auto feature = FindFeature(key);
    return feature ? feature->Icon() : Sprite();
}

// Adds the amount to the cards in the save, so it tells whether that many more would reach the
// next level's need. Gems are not asked for, unlike in CanLevelUp.
bool CardInformationPanel::IsUpgradable(std::string_view key, int amount) {
    auto feature = FindFeature(key);
    return feature && feature->HasEnoughCards(amount);
}

void CardInformationPanel::Initiliaze(CardRewards grants, std::string_view headerKey) {
    Transition::Show(*panelTransform);
    headerText->text = Localization::GetTranslation(headerKey);

    // Grants without an icon, unknown keys among them, go before the delays are given out, so they
    // leave no pause in the sequence.
    std::erase_if(grants, [](const CardRewardInformation& grant) { return !GetIcon(grant.key); });
    // Orders by kind as CardType lists them, modules first and drones last; the stable sort keeps
    // the given order within a kind.
    std::ranges::stable_sort(grants, {}, [](const CardRewardInformation& grant) { return GetCardType(grant.key); });
    // Each tile starts as the one before it ends: the third, at index 2, waits 0.3 seconds.
    for (int i = 0; i < Count(grants); ++i) AddTile(grants[i], i * kPopTime);
}

void CardInformationPanel::AddTile(const CardRewardInformation& grant, float delay) {
    Ref<CardInformationFrame> tile = InstantiateInactive(cardInfoPrefab, contentParent).Get<CardInformationFrame>();
    tile->Initiliaze(GetIcon(grant.key), grant.amount, GetCardName(grant.key), GetCardType(grant.key));
    // Whether the tile is upgradable is settled now, not when it appears.
    tile->After(delay, [tile, upgradable = IsUpgradable(grant.key, grant.amount)] { PopIn(tile, upgradable); });
    frameTransforms.push_back(tile->Object());
}

void CardInformationPanel::ClosePanel() {
    // Listeners are told first, while the tiles still exist.
    OnPanelClosed();
    Transition::Hide(*panelTransform);
    // The list is emptied as it is taken, so the next opening starts without the old tiles.
    for (const Ref<SceneObject>& tile : std::exchange(frameTransforms, {})) tile->Destroy();
}
