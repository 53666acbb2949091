/*
 * Switches the game's panels, starts the runs from the menu buttons and shows the results when a
 * run ends. OnStarted does the wiring: click feedback, the language change and the two signals for
 * a failed or won run, which both lead to EndRun. ShowOnly builds on CloseAllPanels, which covers
 * menuPanel, gamePanel and eolPanel but not revivePanel, winPanel or losePanel.
 */
#include "core/ui/ui_manager.h"

#include "core/audio/audio_manager.h"
#include "core/localization/localization.h"
#include "core/menu/pause_menu.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "monetization/ads/ads_control_manager.h"
#include "monetization/results/eol_panel.h"
#include "monetization/revive/revive_panel.h"

namespace {

constexpr float kResultsDelay = 1;

}  // namespace

void UIManager::ShowChapter() {
    if (!chapterText) return;
    // Level 0 reads as chapter 1; the saturating add keeps the largest int from overflowing.
    chapterText->text =
        fmt::format("{} {}", Localization::GetTranslation("Menu.Chapter"), SaturatingAdd(LevelManager::Level(), 1));
}

void UIManager::OnStarted() {
    AddClickFeedback();
    if (Ref<PauseMenu> pauseMenu = Object().GetInChildren<PauseMenu>(Include::Inactive)) pauseMenu->Initiliaze();
    ShowOnly(menuPanel);
    ShowChapter();
    // The text is composed here rather than looked up on display, so a new language needs it built
    // again.
    Localization::LanguageChanged().Add(this, [this] { ShowChapter(); });

    GameManager::Instance()->OnGameFail.Add(this, [this] { EndRun(false); });
    GameManager::Instance()->OnGameSuccess.Add(this, [this] { EndRun(true); });
}

void UIManager::AddClickFeedback() {
    // Inactive buttons count too, since most panels are hidden at this point. It runs once, so a
    // button created later is not covered.
    for (const Ref<Button>& button : Object().GetAllInChildren<Button>(Include::Inactive))
        button->OnClick.Add(this, PlayClickFeedback);
}

void UIManager::PlayClickFeedback() {
    AudioManager::Instance()->PlaySound(ClipType::Click, false, false);
    Device::Current().Vibrate(Haptic::SoftImpact);
}

void UIManager::PressedPlayButton() {
    GameManager& game = *GameManager::Instance();
    switch (LevelManager::Instance()->GetLevelType()) {
        case LevelType::SNAKE: game.StartSnakeGame(); break;
        case LevelType::WALL: game.StartWallGame(); break;
        default: game.StartGame(); break;
    }
    ShowOnly(gamePanel);
}

void UIManager::PressedEndlessWaveButton() {
    GameManager::Instance()->StartEndlessWaveGame();
    ShowOnly(gamePanel);
}

void UIManager::PressedVovazuvProtocolButton() {
    GameManager::Instance()->StartVovazuvProtocolGame();
    ShowOnly(gamePanel);
}

// The duel has a display of its own.
void UIManager::PressedPVPButton() {
    GameManager::Instance()->StartPVPGame();
    CloseAllPanels();
}

void UIManager::EnableRevivePanel(Action action, Ref<PlaneHealthController> planeHealthController) {
    AdsControlManager& ads = *AdsControlManager::Instance();
    // With no ad ready or no panel to show, the action runs at once and gamePanel stays as it is.
    if (!ads.IsRewardedReady() || !revivePanel) {
        action();
        return;
    }
    SetShown(gamePanel, false);
    SetShown(revivePanel, true);
    // The action is moved into the panel, so it must not be called here afterwards.
    revivePanel->Get<RevivePanel>()->Initiliaze(std::move(action), planeHealthController);
    ads.RewardedVideoButtonShown("Revive");
}

void UIManager::Revive() {
    ShowOnly(gamePanel);
}

void UIManager::EndRun(bool won) {
    CloseAllPanels();
    // Outside the campaign the run ends with the three panels closed, and no results follow from
    // here.
    if (!IsCampaign(GameManager::Instance()->gameType)) return;
    After(kResultsDelay, [this, won] {
        // Picked when the delay is over; the page sits beside eolPanel, so both have to be shown.
        const Ref<EOLPanel>& page = won ? winPanel : losePanel;
        SetShown(eolPanel, true);
        SetShown(page, true);
        page->EolPanelActivate(won);
    });
}

void UIManager::ShowOnly(const Ref<SceneObject>& panel) {
    // Closing comes first: the panel to show is usually one of the three, and the other order
    // would hide it again.
    CloseAllPanels();
    SetShown(panel, true);
}

void UIManager::CloseAllPanels() {
    for (const Ref<SceneObject>& panel : {menuPanel, gamePanel, eolPanel}) SetShown(panel, false);
    Log::Info("Close all panel!");
}

Ref<UiRect> UIManager::CounterOf(ItemType type) const {
    switch (type) {
        case ItemType::Gem: return gemImage;
        case ItemType::BossCell: return bossCellImage;
        case ItemType::ReviveSkipIt: return reviveItImage;
        // An item type without a counter of its own flies to the coins.
        default: return coinImage;
    }
}
