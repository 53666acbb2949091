/*
 * Keeps the live state of a duel and ends it by one of two routes: a plane's health reaching zero,
 * or the clock running out. Initiliaze fills the widgets, subscribes to both planes' health and
 * starts the clock, while Update pulls the two sliders toward the current score share. Both routes
 * meet in EndGame, where a latch lets only the first arrival through. That call stops the AI,
 * reads both healths, decides the result and passes it to PVPModeManager.
 */
#include "modes/duel/pvp_game_controller.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/run/game_manager.h"
#include "engine/math/numbers.h"
#include "engine/platform/log.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "modes/duel/enemy_ai.h"
#include "modes/duel/pvp_mode_manager.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_health_controller.h"

namespace {

constexpr float kScoresBeforeTugging = 10;
constexpr float kTugPerSecond = 0.1f;
constexpr float kCountdownFrom = 5;
constexpr float kEndDelay = 0.5f;

PlaneHealthController& HealthOf(const Ref<SceneObject>& plane) {
    return *plane->Get<PlaneHealthController>();
}

void ShowFlag(const Ref<Image>& image, const std::string& code) {
    if (image) image->sprite = LeaderboardHelper::Instance()->GetCountrySprite(code);
}

void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace

std::string PVPGameController::GetCountryCode() {
    return PVPModeManager::PlayerCountryCode();
}

void PVPGameController::Initiliaze(NameAndCountry info, float scoreMultiplier) {
    // A second call would subscribe to health again and start a second clock, so it is ignored.
    if (initiliazed) return;
    aiInfo = std::move(info);
    initiliazed = true;
    enemyScoreMultiplier = Clamp(scoreMultiplier, kLeastScoreMultiplier, kMostScoreMultiplier);
    SetText(playerNameText, PVPModeManager::PlayerName());
    ShowFlag(playerFlagImage, GetCountryCode());
    SetText(enemyNameText, aiInfo.name);
    ShowFlag(enemyFlagImage, aiInfo.countryCode);
    SetText(playerScoreText, "0");
    SetText(enemyScoreText, "0");
    if (playerSlider) playerSlider->SetValue(0.5f);
    if (enemySlider) enemySlider->SetValue(0.5f);

    const PlaneLocator& planes = *PlaneLocator::Instance();
    WatchHealth(HealthOf(planes.playerPlaneTransform), playerHealthText, "PLAYER");
    WatchHealth(HealthOf(planes.enemyPlaneTransform), enemyHealthText, "ENEMY");
    Start(MatchClock());
}

// Shows the starting value directly, because the handler runs only on later changes. Each plane
// gets its own handler, and whose merely labels the log line.
void PVPGameController::WatchHealth(PlaneHealthController& health, const Ref<Text>& text, const char* whose) {
    SetText(text, fmt::format("{}", health.currentHealth));
    health.OnChangeCurrentHp.Add(this, [this, text, whose](int current) {
        SetText(text, fmt::format("{}", current));
        if (current != 0) return;
        GameManager::Instance()->Success();
        Log::Error("END GAME TRIGGERED FROM {} HEALTH ZERO", whose);
        // Health is read again in EndGame, not captured here, so a plane that falls during this
        // half second still counts and both can be lost. If both handlers fire, the second EndGame
        // returns at the latch.
        AfterRealtime(kEndDelay, [this] { EndGame(); });
    });
}

void PVPGameController::IncreasePlayerScore() {
    playerScoreValue += 1;
    SetText(playerScoreText, fmt::format("{}", RoundToInt(playerScoreValue)));
}

void PVPGameController::IncreaseEnemyScore() {
    // The enemy's points are fractional and only the text is rounded: three hits at a multiplier
    // of 0.75 make 2.25 and show as 2.
    enemyScoreValue += enemyScoreMultiplier;
    SetText(enemyScoreText, fmt::format("{}", RoundToInt(enemyScoreValue)));
}

void PVPGameController::Update() {
    if (!initiliazed || !playerSlider || !enemySlider) return;
    const float total = playerScoreValue + enemyScoreValue;
    // With few points one hit would swing the share widely, so the bars stay centred until the two
    // scores add up to 10.
    if (total < kScoresBeforeTugging) {
        playerSlider->SetValue(0.5f);
        enemySlider->SetValue(0.5f);
        return;
    }
    const float share = total == 0 ? 0 : Clamp01(playerScoreValue / total);
    const float step = Clamp01(Time::Delta() * kTugPerSecond);
    // Moves a small part of the remaining gap each frame, so the bar eases in instead of jumping.
    // With the bar at 0.5, a share of 0.75 and a frame of 0.02 s, the step is 0.002 and the bar
    // moves to 0.5005. The enemy's bar is derived from it, so the two always add up to 1.
    playerSlider->SetValue(playerSlider->Value() + (share - playerSlider->Value()) * step);
    enemySlider->SetValue(1 - playerSlider->Value());
}

Routine PVPGameController::MatchClock() {
    bool countedDown = false;
    for (float timer = pvpTime; timer > 0;) {
        SetText(timeText, LeaderboardHelper::GetTimeTextMinutesAndSeconds(timer));
        timer -= Time::Delta();
        // The exchange runs only once the timer is under 5, and it flips the flag, so the sound
        // starts a single time and not on every remaining frame.
        if (timer < kCountdownFrom && !std::exchange(countedDown, true))
            AudioManager::Instance()->PlaySound(ClipType::PVPCountdown, false, false);
        co_await NextFrame();
    }
    // Play goes on for kOvertime after the clock text stops, and points or damage from that time
    // still count.
    co_await Seconds(kOvertime);
    GameManager::Instance()->Success();
    Log::Error("END GAME TRIGGERED FROM TIMER");
    EndGame();
}

void PVPGameController::EndGame() {
    // The clock keeps running after a health ending, so a late call is normal and must not report
    // a second result.
    if (std::exchange(isEnded, true)) return;
    if (Ref<EnemyAI> ai = Scenes::Find<EnemyAI>()) ai->currentState = AIState::Stop;
    const PlaneLocator& planes = *PlaneLocator::Instance();
    const int playerHealth = HealthOf(planes.playerPlaneTransform).currentHealth;
    const int enemyHealth = HealthOf(planes.enemyPlaneTransform).currentHealth;
    Ref<PVPModeManager> manager = Scenes::Find<PVPModeManager>();
    if (!manager) return;

    // The decision uses the exact fractional scores. The manager receives them truncated, so 12.75
    // is passed on as 12.
    const DuelResult result = DecideDuel(playerScoreValue, enemyScoreValue, playerHealth, enemyHealth);
    const int playerScore = TruncateToInt(playerScoreValue);
    const int enemyScore = TruncateToInt(enemyScoreValue);
    if (result.playerWon) {
        manager->PlayerWin(aiInfo.name, aiInfo.countryCode, playerScore, enemyScore, result.healthInfo);
    } else {
        manager->PlayerFail(aiInfo.name, aiInfo.countryCode, playerScore, enemyScore, result.healthInfo);
    }
}
