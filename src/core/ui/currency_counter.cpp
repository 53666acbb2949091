/*
 * Shows one balance by fading its canvas group in or out each frame, and pops the icon when the
 * amount changes. OnAmountChanged starts a short peek, Update counts it down, and IsWanted lets it
 * override the rules for menu and panels. Everything here runs on unscaled time, so it still moves
 * while the game's time is stopped.
 */
#include "core/ui/currency_counter.h"

#include <algorithm>

#include "core/economy/economy_manager.h"
#include "core/run/game_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr float kPeekTime = 1.5f;
constexpr float kFadeTime = 0.15f;
constexpr float kMoveTime = 0.25f;
constexpr float kBumpScale = 1.3f;
constexpr float kBumpTime = 0.2f;

bool IsShown(const Ref<SceneObject>& panel) {
    return panel && panel->ActiveInHierarchy();
}

}  // namespace

void CurrencyCounter::OnStarted() {
    group = Get<CanvasGroup>();
    group->alpha = shownOver.menu ? 1 : 0;

    Item& item = EconomyManager::Instance()->GetItem(itemType);
    knownAmount = item.Amount();
    item.OnChangeAmount.Add(this, &CurrencyCounter::OnAmountChanged);

    // A counter that was switched off in the menu may start in the middle of a run.
    if (GameManager::Instance()->gameStatus != GameStatus::MENU) MoveAside();
    GameManager::Instance()->OnGameStart.Add(this, &CurrencyCounter::MoveAside);
}

void CurrencyCounter::Update() {
    peekTimeLeft -= Time::UnscaledDelta();
    // A full fade takes 0.15 seconds, so a frame of 0.05 seconds moves alpha by a third. A change
    // of mind midway continues from the current alpha.
    group->alpha = MoveTowards(group->alpha, IsWanted() ? 1 : 0, Time::UnscaledDelta() / kFadeTime);
}

bool CurrencyCounter::IsWanted() const {
    if (peekTimeLeft > 0) return true;
    if (GameManager::Instance()->gameStatus == GameStatus::MENU) return shownOver.menu;
    const UIManager& ui = *UIManager::Instance();
    // A result panel that is not set counts as hidden.
    const bool results = IsShown(ui.eolPanel) || std::ranges::any_of(ui.modeResultPanels, IsShown);
    return (shownOver.run && IsShown(ui.gamePanel)) || (shownOver.reviveOffer && IsShown(ui.revivePanel)) ||
           (shownOver.results && results);
}

void CurrencyCounter::MoveAside() {
    Get<UiRect>()->MoveTo(positionInRun, kMoveTime).Unscaled();
    Get<UiRect>()->ResizeTo(sizeInRun, kMoveTime).Unscaled();
}

void CurrencyCounter::OnAmountChanged() {
    float amount = EconomyManager::Instance()->GetItem(itemType).Amount();
    // Stores the new amount and compares the old one, so a signal without a real change causes no
    // peek.
    if (std::exchange(knownAmount, amount) == amount) return;

    peekTimeLeft = kPeekTime;
    // Ends a pop still in progress, so that quick changes don't leave two tweens working on the
    // same scale.
    Tweens::Kill(*icon);
    icon->SetLocalScale(kBumpScale);
    Tweens::Scale(*icon, 1, kBumpTime).Unscaled();
}
