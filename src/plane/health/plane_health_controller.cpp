/*
 * Fills a plane's hearts from the HEALTH stat at the start of a game and changes them on hits,
 * regeneration, stat changes and revives. At zero the skin breaks into shards and the object is
 * hidden. A PVP game then only signals the death; elsewhere the first death leads to a revive
 * offer and a later one loses the run. Revive adds hearts, restarts time and has the collider
 * controller blink the plane.
 */
#include "plane/health/plane_health_controller.h"

#include "breakables/brekable_effect_controller.h"
#include "core/run/game_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "liveops/tasks/task_manager.h"
#include "plane/control/plane_controller.h"
#include "plane/health/plane_collider_controller.h"
#include "plane/health/shield_controller.h"
#include "plane/skins/plane_skin.h"
#include "plane/skins/plane_skin_controller.h"
#include "plane/stats/plane_stat_controller.h"

namespace {
constexpr float kShardTime = 1;
constexpr float kShardShrinkTime = 0.5f;
constexpr float kReviveOfferDelay = 0.5f;
constexpr float kReviveBlinkTime = 3;
constexpr float kSuperReviveTime = 10;
constexpr float kSuperReviveBoost = 1;
}  // namespace

void PlaneHealthController::OnCreated() {
    planeStatController = Get<PlaneStatController>();
}

void PlaneHealthController::OnStarted() {
    OnChangeCurrentHp.Clear();
    auto game = GameManager::Instance();
    game->OnGameStart.Add(this, &PlaneHealthController::FillHearts);
    game->OnGameSuccess.Add(this, &PlaneHealthController::ReportSurvival);
}

void PlaneHealthController::Update() {
    if (regenareTime > 0) {
        regenTimer += Time::Delta();
        // The timer also runs at full health, where IncreaseHealth does nothing, so the first
        // heart lost after that can return sooner than regenareTime.
        if (regenTimer > regenareTime) {
            regenTimer = 0;
            IncreaseHealth();
        }
    }
    if (currentHealth > 0) surviveTimer += Time::Delta();
}

int PlaneHealthController::HeartsFromStats() const {
    // A fraction gives no heart: a stat of 3.9 makes 3.
    return TruncateToInt(planeStatController->GetStat(StatType::HEALTH));
}

void PlaneHealthController::FillHearts() {
    // The stat is followed from here on; changes made before this are already in the value read
    // next.
    planeStatController->OnStatChanged.Add(this, &PlaneHealthController::OnChangeHealth);
    currentHealth = maxHealth = HeartsFromStats();
    ShowHearts();
}

void PlaneHealthController::OnChangeHealth() {
    int newMax = HeartsFromStats();
    // A higher maximum brings its new hearts with it: 2 of 3 becomes 4 of 5. The sum needs the old
    // maxHealth, so it comes before the assignment below.
    if (newMax > maxHealth) currentHealth = std::min(currentHealth + newMax - maxHealth, newMax);
    maxHealth = newMax;
    AnnounceHearts();
}

void PlaneHealthController::IncreaseHealth() {
    if (currentHealth >= maxHealth) return;
    ++currentHealth;
    AnnounceHearts();
}

void PlaneHealthController::ChangeHealth(int newAmount) {
    maxHealth = newAmount;
    // Unlike OnChangeHealth, a higher maximum adds no hearts here, while a lower one cuts the
    // current hearts to fit.
    currentHealth = std::min(currentHealth, maxHealth);
    ShowHearts();
}

void PlaneHealthController::ShowHearts() {
    if (healthText) healthText->text = std::to_string(currentHealth);
}

void PlaneHealthController::AnnounceHearts() {
    OnChangeCurrentHp(currentHealth);
    ShowHearts();
}

bool PlaneHealthController::TakeDamage(bool ignoreShieldAbility) {
    bool shielded = skillSelectShield || Get<ShieldController>()->shieldActive;
    // Without hearts the answer is false even when shields are ignored, so one death cannot run
    // Die twice.
    if ((shielded && !ignoreShieldAbility) || currentHealth <= 0) return false;

    // Lowered before the signals go out; TitanArmorLevel4Effect reads the count in OnTakeDamage to
    // find the last heart.
    --currentHealth;
    isHit = true;
    AnnounceHearts();
    SetShown(damageFeedbackImage, true);
    if (currentHealth > 0) {
        OnTakeDamage();
    } else {
        Die();
    }
    return true;
}

void PlaneHealthController::Die() {
    SceneObject& skin = Get<PlaneSkinController>()->currentPlaneSkin->Object();
    BrekableEffectController::Instance()->Break(*skin.Get<PolygonCollider>(), skin, kShardTime, kShardShrinkTime);
    Object().SetActive(false);

    if (GameManager::Instance()->gameType == GameType::PVP) {
        OnPlaneDeath();
    } else if (std::exchange(reviveEnabled, true)) {
        LoseRun();
    } else {
        After(kReviveOfferDelay, [this] { OfferRevive(); });
    }
}

void PlaneHealthController::OfferRevive() {
    // The run may have ended during the half second before this call, and then time must not be
    // stopped.
    if (GameManager::Instance()->gameStatus != GameStatus::GAME) return;

    // Time stands still while the offer is open. Declining and Revive both set the scale back to
    // 1.
    Time::SetScale(0);
    auto decline = [self = Ref(this)] {
        Time::SetScale(1);
        self->LoseRun();
    };
    UIManager::Instance()->EnableRevivePanel(decline, this);
}

void PlaneHealthController::LoseRun() {
    GameManager::Instance()->Fail(0);
    ReportSurvival();
    OnPlaneDeath();
}

void PlaneHealthController::ReportSurvival() {
    if (Get<PlaneController>()->IsPlayer())
        TaskManager::Instance()->TaskProgress(TaskType::SURVIVESEC, TruncateToInt(surviveTimer));
}

void PlaneHealthController::Revive(int healthCount, bool superRevive) {
    OnRevive();
    // From zero hearts, a healthCount of 3 gives 3, but in a SNAKE game it gives 1.
    currentHealth += GameManager::Instance()->gameType == GameType::SNAKE ? 1 : healthCount;
    ShowHearts();
    Time::SetScale(1);

    Get<PlaneColliderController>()->TakeDamageVisualFeedback(superRevive ? kSuperReviveTime : kReviveBlinkTime);
    if (superRevive) BoostAfterSuperRevive();
    auto plane = Get<PlaneController>();
    (superRevive ? plane->superReviveParticle : plane->reviveParticle)->Play();
}

void PlaneHealthController::BoostAfterSuperRevive() {
    for (StatType type : {StatType::DAMAGE, StatType::FIRERATE}) {
        auto ratio = planeStatController->AddRatio(type, kSuperReviveBoost, "SuperRevive");
        // The lambda keeps this ratio's own handle, so the end of the boost removes just this one
        // and leaves other ratios on the stat alone. It lasts as long as the super revive's blink.
        After(kSuperReviveTime, [this, ratio] { planeStatController->RemoveRatio(ratio); });
    }
}
