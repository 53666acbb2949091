/*
 * Drives a wall level from its first row to the win. StartSpawn measures the field and the player
 * once and starts the row routine, which raises speed and health after each row until the level's
 * time is used up. A second routine then waits for the remaining balls and reports the win.
 * Failure and success both stop the routines, and a revive can start the waiting again.
 */
#include "breakables/wall/wall_spawner.h"

#include "breakables/card_drops.h"
#include "breakables/level_variant.h"
#include "breakables/spawning/spawner_helper.h"
#include "breakables/wall/wall_breakable.h"
#include "breakables/wall/wall_layout.h"
#include "core/pool/object_pooler.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/ui/slider.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_health_controller.h"

namespace {

constexpr float kFirstRowHealth = 3;   // seconds of the player's fire
constexpr float kCardRowShare = 0.4f;  // a draw above this gives the row a card

}  // namespace

void WallSpawner::StartSpawn() {
    // A second call does nothing while the handle is set, so rows and listeners are not doubled.
    if (spawnCR) return;
    if (levelProgressImage) {
        levelProgressImage->SetValue(0);
        SetShown(levelProgressImage, true);
    }
    for (const Ref<SceneObject>& element : hideGameUI) SetShown(element, false);
    levelTime = 0;

    const SpawnerHelper& helper = *SpawnerHelper::Instance();
    breakableRadius = RadiusOf(BreakableSizeType::MEDIUM);
    screenWidth = helper.with;
    spawnHeight = helper.maxY;
    columnCount = std::max(1, ComputeColumnCount(screenWidth, breakableRadius, sidePadding, columnGapExtra));
    // Measured once, at the start: at 10 damage per second the first row's base is 30, and later
    // upgrades do not change it.
    baseHealth = currentHealth = kFirstRowHealth * helper.CalculatePlayerDamagerPerSec();

    spawnCR = Start(SpawnRoutine(0));
    GameManager& game = *GameManager::Instance();
    game.OnGameFail.Add(this, [this] { StopAllRoutines(); });
    game.OnGameSuccess.Add(this, [this] { StopAllRoutines(); });
    SceneObject& plane = *PlaneLocator::Instance()->playerPlaneTransform;
    plane.GetInChildren<PlaneHealthController>(Include::Inactive)->OnRevive.Add(this, &WallSpawner::OnRevived);
    ReportVariantLevelEvent(LevelEventType::START, 0);
}

Routine WallSpawner::SpawnRoutine(float firstWait) {
    co_await Seconds(firstWait);
    while (true) {
        ++iterationCount;
        SpawnRow();
        co_await Seconds(timer);
        timer = std::max(minTimer, timer - timerDecreaseAmount);
        baseSpeed = std::min(maxSpeed, baseSpeed + speedIncreaseAmount);
        // Worked out from the first row's value, not from the last one: after 10 rows the factor
        // is 1.02 to the power 10, about 1.22.
        currentHealth = baseHealth * std::pow(healthIncreaseAmount, static_cast<float>(iterationCount));
        levelTime += timer;
        if (levelProgressImage) levelProgressImage->SetValue(GetProgresPercent());
        if (levelTime >= levelLenght) break;
    }
    Start(WaitForLastBalls());
}

void WallSpawner::SpawnRow() {
    const std::vector<float> centers =
        GetColumnCenters(screenWidth, breakableRadius, sidePadding, columnGapExtra, spacing, columnCount);
    // With an even draw from 0 to 1, about 60 percent of the rows get a card. Column -1 matches
    // none, so the row stays without one.
    const int cardColumn = Random().Value() > kCardRowShare ? Random().Int(0, Count(centers)) : -1;
    for (int column = 0; column < Count(centers); ++column) {
        Ref<SceneObject> object = ObjectPooler::Instance()->SpawnFromPool(kPoolTag, {centers[column], spawnHeight});
        Ref<WallBreakable> ball = object->Get<WallBreakable>();
        const float health = healthCurve.Evaluate(Random().Value()) * currentHealth;
        if (column == cardColumn) {
            std::shared_ptr<SkillCard> card = RandomAvailableCard(skillCards, usedSkillCards);
            // Noted as soon as it is handed out, won or not, because the next draw takes this list
            // into account.
            usedSkillCards.push_back(card);
            ball->Initiliaze(health, baseSpeed, card);
        } else {
            ball->Initiliaze(health, baseSpeed);
        }
        spawnedBreakables.push_back(object);
    }
}

int WallSpawner::AliveCount() const {
    // A ball may be destroyed, back in its pool or switched off while its entry remains here, so
    // the entry alone does not prove it alive. One with a disabled collider can no longer be hit
    // and must not hold up the win.
    return static_cast<int>(std::ranges::count_if(spawnedBreakables, [](const Ref<SceneObject>& ball) {
        if (!ball || ball->IsBeingDestroyed() || !ball->ActiveInHierarchy()) return false;
        Ref<Collider> collider = ball->Get<Collider>();
        return collider && collider->IsEnabled();
    }));
}

Routine WallSpawner::WaitForLastBalls() {
    while (AliveCount() > 0) co_await NextFrame();
    // The row routine and a revive can both start this wait. The first to get here sets `won`, and
    // a later one leaves without reporting the win again.
    if (std::exchange(won, true)) co_return;
    MarkStagesCompleted(LevelManager::Level());
    ReportVariantLevelEvent(LevelEventType::WIN, 100);
    GameManager::Instance()->Success();
}

// The revive offer only paused the rows; if their time was already up, the last balls may be gone by now.
void WallSpawner::OnRevived() {
    if (levelTime >= levelLenght) Start(WaitForLastBalls());
}

float WallSpawner::GetProgresPercent() const {
    // A level of length 0 would divide by zero. The clamp is needed because the last row can carry
    // the time past the end.
    return levelLenght == 0 ? 0 : Clamp01(levelTime / levelLenght);
}
