/*
 * Gem spending raises a saved counter, and opening the panel on a full counter starts a saved
 * countdown that Update shows and ends. OnStarted restores both from the save and drops an offer
 * that ran out while the game was closed. Expiry and purchase both end in ResetVault, which clears
 * the fields and the save together. UpdateUI redraws from those fields, so it has to follow each
 * change to them.
 */
#include "liveops/space_vault/space_vault_system.h"

#include "core/economy/economy_manager.h"
#include "core/localization/localization.h"
#include "core/localization/placeholders.h"
#include "core/startup/remote_records.h"
#include "engine/scene/routine.h"
#include "engine/storage/save.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "monetization/store/iap_manager.h"

namespace {

bool SwitchedOn() {
    return Pellory::GetItemOrDefault<SpaceVaultEnabled>().isEnabled;
}

std::string VaultId() {
    return IAPProductExtensions::GetId(IAPProduct::SpaceVault);
}

}  // namespace

void SpaceVaultSystem::OnStarted() {
    // Listened to whether the vault is switched on or not: a purchase that completes late must still pay.
    IAPManager::Instance()->OnPurchaseCompleted.Add(this, &SpaceVaultSystem::OnPurchaseCompleted);
    isEnabled = SwitchedOn();
    if (!isEnabled) return SetShown(openPanelButton, false);

    SetShown(openPanelButton, true);
    if (openPanelButton) openPanelButton->OnClick.Add(this, &SpaceVaultSystem::OpenPanel);
    if (closePanelButton) closePanelButton->OnClick.Add(this, &SpaceVaultSystem::ClosePanel);
    if (inactiveButton) inactiveButton->OnClick.Add(this, &SpaceVaultSystem::OnInactiveButtonClicked);
    if (warningCanvasGroup) warningCanvasGroup->alpha = 0;

    LoadState();
    if (_timerActive && (DateTime::UtcNow() - _timerStartTime).TotalHours() >= TIMER_HOURS) ResetVault();
    UpdateUI();
    SetShown(panelRoot, false);
}

void SpaceVaultSystem::OnEnabled() {
    // Asks the remote switch directly, because isEnabled holds its value only once OnStarted has
    // run.
    if (SwitchedOn()) EconomyManager::Instance()->OnGemSpent.Add(this, &SpaceVaultSystem::OnGemsSpent);
}

void SpaceVaultSystem::OnDisabled() {
    if (const auto economy = Scenes::Find<EconomyManager>()) economy->OnGemSpent.RemoveAll(this);
}

void SpaceVaultSystem::LoadState() {
    // Clamping keeps a stored number outside 0 to 200 from overfilling the bar or counting as more
    // than full.
    _accumulatedGems = std::clamp(Save::GetInt(ACCUMULATED_GEMS_KEY), 0, TARGET_GEMS);
    _timerActive = Save::GetInt(TIMER_ACTIVE_KEY) == 1;
    // An unreadable start counts as none: the timer starts again at the next opening.
    const std::optional<DateTime> start = Save::GetDate(TIMER_START_KEY);
    if (_timerActive && !start) _timerActive = false;
    if (start) _timerStartTime = *start;
}

void SpaceVaultSystem::OnGemsSpent(int amount) {
    if (amount <= 0) return;
    // The cast drops the fraction and nothing carries it over: spending 9 gems adds 1, while two
    // separate spendings of 4 add nothing.
    const int add = static_cast<int>(static_cast<float>(amount) * ACCUMULATION_RATE);
    if (add == 0) return;
    _accumulatedGems = std::min(_accumulatedGems + add, TARGET_GEMS);
    Save::SetInt(ACCUMULATED_GEMS_KEY, _accumulatedGems);
    UpdateUI();
}

void SpaceVaultSystem::OpenPanel() {
    if (!panelRoot) return;
    panelRoot->SetActive(true);
    // The countdown starts at the first opening of a full vault, not when it fills. Opening again
    // while it runs leaves the start alone, so the player cannot extend the offer.
    if (_accumulatedGems >= TARGET_GEMS && !_timerActive) {
        _timerActive = true;
        _timerStartTime = DateTime::UtcNow();
        Save::SetInt(TIMER_ACTIVE_KEY, 1);
        Save::SetDate(TIMER_START_KEY, _timerStartTime);
    }
    SetShown(exclamationMark, false);
    UpdateUI();
}

void SpaceVaultSystem::ClosePanel() {
    SetShown(panelRoot, false);
    // Has to come after hiding the panel: UpdateUI shows the exclamation mark only for a full
    // vault whose panel is inactive.
    UpdateUI();
}

void SpaceVaultSystem::UpdateUI() {
    const bool full = _accumulatedGems >= TARGET_GEMS;
    if (progressFillImage) progressFillImage->SetValue(static_cast<float>(_accumulatedGems) / TARGET_GEMS);
    if (progressText) progressText->text = fmt::format("{}/{}", _accumulatedGems, TARGET_GEMS);
    SetShown(iapButtonActive, full);
    SetShown(inactiveButton, !full);
    if (inactivePriceText) inactivePriceText->text = IAPManager::Instance()->GetPrice(VaultId());
    if (exclamationMark && panelRoot) SetShown(exclamationMark, full && !panelRoot->ActiveSelf());
    // Only hides the timer; Update shows it again on each frame while the countdown runs.
    if (!_timerActive) SetShown(timerParent, false);
}

void SpaceVaultSystem::Update() {
    if (!isEnabled || !_timerActive || !timerText) return;
    SetShown(timerParent, true);
    // Counted from the saved start rather than summed by frame, so time spent outside the game
    // counts too. After 3,700 seconds, 82,700 remain, which is 1,378 whole minutes and reads "22h
    // 58m".
    const double remaining = TIMER_HOURS * 3600.0 - (DateTime::UtcNow() - _timerStartTime).TotalSeconds();
    if (remaining <= 0) return ResetVault();
    const int minutes = static_cast<int>(remaining / 60);
    timerText->text =
        FillIn(Localization::GetTranslation("Space_Vault_Time"), fmt::format("{}h {:02}m", minutes / 60, minutes % 60));
}

void SpaceVaultSystem::ResetVault() {
    _accumulatedGems = 0;
    _timerActive = false;
    Save::SetInt(ACCUMULATED_GEMS_KEY, 0);
    Save::SetInt(TIMER_ACTIVE_KEY, 0);
    Save::Delete(TIMER_START_KEY);
    UpdateUI();
}

void SpaceVaultSystem::OnInactiveButtonClicked() {
    if (!warningCanvasGroup) return;
    // A tap during a running warning replaces it, so that two fades never pull at the same alpha.
    StopAllRoutines();
    Start(ShowWarning());
}

Routine SpaceVaultSystem::ShowWarning() {
    float elapsed = 0;
    while (elapsed < warningFadeDuration) {
        elapsed += Time::Delta();
        // Steps from the current alpha, so a warning restarted halfway brightens from there
        // instead of flashing back to zero.
        warningCanvasGroup->alpha = std::min(1.0f, warningCanvasGroup->alpha + Time::Delta() / warningFadeDuration);
        co_await NextFrame();
    }
    // Frame steps rarely add up to exactly 1, so the end value is set outright; the same goes for
    // the 0 at the end.
    warningCanvasGroup->alpha = 1;
    co_await Seconds(2);
    elapsed = 0;
    while (elapsed < warningFadeDuration) {
        elapsed += Time::Delta();
        warningCanvasGroup->alpha = std::max(0.0f, warningCanvasGroup->alpha - Time::Delta() / warningFadeDuration);
        co_await NextFrame();
    }
    warningCanvasGroup->alpha = 0;
}

void SpaceVaultSystem::OnPurchaseCompleted(const std::string& productId) {
    if (productId != VaultId()) return;
    EconomyManager& economy = *EconomyManager::Instance();
    // Pays the full 200 whatever the counter holds, since the vault may have run out and been
    // emptied before the purchase completes.
    economy.GetItem(ItemType::Gem).Change(TARGET_GEMS, true);
    economy.EarnGemEvent(TARGET_GEMS, TransactionPlacement::space_vault, -1);
    ResetVault();
    ClosePanel();
}
