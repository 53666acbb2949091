/*
 * Builds a chain of pooled segments behind a head and moves it along a spline towards the player's
 * plane. StartSpawn builds the chain and starts the crawl; past the strike distance the crawl
 * hands over to the strike, which goes back to the crawl through Revive if the plane survived.
 * Both routines advance currentDistance, the head's place on the path, and UpdateChain derives the
 * followers' places from it. UpdateChain also drops destroyed segments and calls Win once a single
 * follower is left, and the routine that called it must then end.
 */
#include "breakables/snake/snake_spawner.h"

#include <limits>

#include "breakables/brekable_effect_controller.h"
#include "breakables/card_drops.h"
#include "breakables/level_variant.h"
#include "breakables/snake/snake_breakable.h"
#include "breakables/spawning/spawner_helper.h"
#include "core/pool/object_pooler.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/spline_path.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_collider_controller.h"
#include "plane/health/plane_health_controller.h"
#include "plane/stats/plane_stat_controller.h"

namespace {

constexpr const char* kSegmentTag = "SnakeBreakable";
constexpr const char* kSkillSegmentTag = "SnakeSkillBreakable";
constexpr Vec3 kWaitingPlace{0, 15};

constexpr float kFirstSegmentHealth = 3;  // seconds of the player's fire
// A thirtieth of the float range lets growth and curve together multiply the first segment's
// health by up to 30 before the product overflows.
constexpr float kMostFirstSegmentHealth = std::numeric_limits<float>::max() / 30;
constexpr float kMostSegmentHealth = std::numeric_limits<float>::max() / 3;
constexpr float kHurry = 3;  // extra speeds while it comes on

constexpr float kRecoilDistance = 25;
constexpr float kLungeEnd = 120;
constexpr float kPauseBeforeLunge = 0.2f;
constexpr float kLungeSpeed = 10;
constexpr float kRecoilSpeed = 5;
constexpr float kRevivedDistance = 20;
constexpr float kRevivedSetBack = 4;

constexpr float kFollowTime = 0.05f;
constexpr float kWinDelay = 1;

SceneObject& PlayerPlane() {
    return *PlaneLocator::Instance()->playerPlaneTransform;
}

bool Playing() {
    return GameManager::Instance()->gameStatus == GameStatus::GAME;
}

}  // namespace

void SnakeSpawner::OnCreated() {
    GameManager::Instance()->OnGameStart.Add(this, &SnakeSpawner::OnRunStarted);
}

// In other game types the handler returns at once, so the campaign's UI stays as it is and Revive
// is not connected.
void SnakeSpawner::OnRunStarted() {
    if (GameManager::Instance()->gameType != GameType::SNAKE) return;
    for (const Ref<SceneObject>& element : gameUIElements) SetShown(element, false);
    PlayerPlane().GetInChildren<PlaneHealthController>(Include::Inactive)->OnRevive.Add(this, &SnakeSpawner::Revive);
}

void SnakeSpawner::StartSpawn() {
    if (initiliazed) return;
    executedSkillCards.clear();
    usedSkillCards.clear();

    // A single heart: the snake's strike is the one hit that matters.
    PlaneStatController& stats = *PlaneLocator::Instance()->playerStatController;
    stats.BaseValue(StatType::HEALTH) = 1;
    PlayerPlane().GetInChildren<PlaneHealthController>(Include::Inactive)->ChangeHealth(1);

    initiliazed = true;
    BuildChain();
    Start(CrawlRoutine());
    ReportVariantLevelEvent(LevelEventType::START, 0);
}

// Segments are added from the one next to the head back to the tail. At 50 damage a second the
// first is based on 3 * 50 = 150 health; with a growth of 1.02, index 10 starts from about 183
// before the curve's random factor.
void SnakeSpawner::BuildChain() {
    const float damagePerSec = SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec();
    const float firstHealth = Clamp(kFirstSegmentHealth * damagePerSec, 1, kMostFirstSegmentHealth);
    int nextSkillIndex = Random().Int(skillMinThreshold, skillMaxThreshold);
    for (int i = 0; i < ballCount; ++i) {
        const float growth = std::pow(increasePowValue, static_cast<float>(i));
        const float health =
            Clamp(firstHealth * growth * multiplierCurve.Evaluate(Random().Value()), 1, kMostSegmentHealth);
        AddSegment(i, health, nextSkillIndex);
    }
    AddHead();
}

// nextSkillIndex is carried from call to call. With thresholds 3 and 6, a first draw of 4 gives
// index 4 a card, and a further draw of 3 gives the next one to index 7.
void SnakeSpawner::AddSegment(int index, float health, int& nextSkillIndex) {
    const bool carriesCard = index == nextSkillIndex;
    Ref<SceneObject> object =
        ObjectPooler::Instance()->SpawnFromPool(carriesCard ? kSkillSegmentTag : kSegmentTag, kWaitingPlace);
    Ref<SnakeBreakable> segment = object->Get<SnakeBreakable>();
    if (carriesCard) {
        std::shared_ptr<SkillCard> card = RandomAvailableCard(skillCards, usedSkillCards);
        // Recorded at once, so that the pick for a later segment is given this card as used.
        usedSkillCards.push_back(card);
        segment->Initiliaze(health, splineComputer, card);
        nextSkillIndex += Random().Int(skillMinThreshold, skillMaxThreshold);
    } else {
        segment->Initiliaze(health, splineComputer);
    }
    splinePositioners.push_back(segment->SplineFollower());
    targetDistances.push_back(0);
    // Places fall towards the tail: with 20 balls, index 0 gets 20 and index 19 gets 1.
    segment->SetPlace(ballCount - index);
}

void SnakeSpawner::AddHead() {
    snakeHeadTransform = Instantiate(snakeHeadPrefab, kWaitingPlace);
    Ref<SplinePositioner> head = snakeHeadTransform->Get<SplinePositioner>();
    head->path = splineComputer;
    splinePositioners.insert(splinePositioners.begin(), head);
    targetDistances.insert(targetDistances.begin(), 0);
    // The list was filled from front to back, so reversing it puts the tail at index 0 and the
    // head last, the order UpdateChain relies on. targetDistances holds only zeros here and needs
    // no reversal.
    std::ranges::reverse(splinePositioners);
}

Routine SnakeSpawner::CrawlRoutine() {
    while (true) {
        if (!Playing() || !initiliazed) {
            // Without this wait the loop would spin without ever yielding while the game is not
            // running.
            co_await NextFrame();
            continue;
        }
        snakeSpeed = Clamp(snakeSpeed + Time::Delta() * speedIncreaseAmount, 0, kMaxSpeed);
        currentDistance += Time::Delta() * snakeSpeed;
        // This comes on top of the normal step, four speeds in all: at 0.3 the snake enters at 1.2
        // units a second.
        if (currentDistance < startDistance) currentDistance += kHurry * snakeSpeed * Time::Delta();
        if (!UpdateChain()) co_return;
        co_await NextFrame();
        if (currentDistance >= kStrikeDistance) break;
    }
    Start(StrikeRoutine());
}

// It rears back, and lunges through the plane.
Routine SnakeSpawner::StrikeRoutine() {
    // The strike begins at about 28, so the first leg backs up to 25 at 5 units a second, which
    // takes some 0.6 seconds. After the pause the target is 120, and the head moves forward at 10.
    float target = kRecoilDistance;
    bool hit = false;
    while (true) {
        if (target == kRecoilDistance && currentDistance <= kRecoilDistance) {
            target = kLungeEnd;
            co_await Seconds(kPauseBeforeLunge);
        } else if (target == kLungeEnd && currentDistance >= kBiteDistance && !hit) {
            PlayerPlane().GetInChildren<PlaneColliderController>(Include::Inactive)->TakeDamage(true);
            // The head stays beyond the bite distance for many frames; the flag keeps the strike
            // to one hit.
            hit = true;
        } else if (currentDistance >= kLungeEnd) {
            break;
        }
        currentDistance += Time::Delta() * (target > currentDistance ? kLungeSpeed : -kRecoilSpeed);
        if (!UpdateChain()) co_return;
        co_await NextFrame();
    }
    // A plane with a heart to spare has survived it: the snake comes round again, as after a revive.
    const bool survived = PlayerPlane().GetInChildren<PlaneHealthController>(Include::Inactive)->currentHealth > 0;
    if (Playing() && survived) Revive();
}

void SnakeSpawner::Revive() {
    // The old crawl or strike has to stop first, or two routines would move currentDistance in the
    // same frame.
    StopAllRoutines();
    // From 120 the head returns to 20; from 15 it goes back to 11. A result below zero is held at
    // the path's start by the clamp in UpdateChain.
    currentDistance = currentDistance >= kRevivedDistance ? kRevivedDistance : currentDistance - kRevivedSetBack;
    Start(CrawlRoutine());
}

bool SnakeSpawner::UpdateChain() {
    targetDistances.clear();
    const auto removed = std::erase_if(splinePositioners, [](const Ref<SplinePositioner>& follower) {
        return !follower || follower->Object().IsBeingDestroyed();
    });
    // Pulling the head back by the lost length closes the gap from the front, while segments
    // behind the gap keep their place. With spacings of 1, a head at 20 leads segments at 19, 18
    // and 17; losing the middle one puts the head at 19 and the others at 18 and 17.
    currentDistance -= static_cast<float>(removed) * distanceThreshold;
    if (splinePositioners.size() == 1) {
        Win();
        return false;
    }

    const int count = Count(splinePositioners);
    const float length = splineComputer->Length();
    for (int j = 0; j < count; ++j) {
        // The head is last and has no offset. With four followers and both spacings 1, indexes 2,
        // 1 and 0 lie 1, 2 and 3 behind it.
        const float behind = j == count - 1 ? 0 : headDistance + static_cast<float>(count - 2 - j) * distanceThreshold;
        // Segments that have not come in yet wait at distance 0, and the lunge cannot carry the
        // head past the path's end.
        targetDistances.push_back(Clamp(currentDistance - behind, 0, length));
    }
    for (int j = 0; j < count; ++j) {
        SplinePositioner& follower = *splinePositioners[j];
        float velocity = 0;
        follower.SetDistance(SmoothDamp(follower.Distance(), targetDistances[j], velocity, kFollowTime, Time::Delta()));
    }
    return true;
}

void SnakeSpawner::Win() {
    StopAllRoutines();
    initiliazed = false;
    BrekableEffectController::Instance()->Break(*snakeHeadTransform->Get<PolygonCollider>(), snakeHeadTransform, 1,
                                                0.5f);
    snakeHeadTransform->SetActive(false);
    ReportVariantLevelEvent(LevelEventType::WIN, FloorToInt(100 * GetProgresPercent()));
    MarkStagesCompleted(LevelManager::Level());
    AfterRealtime(kWinDelay, [] { GameManager::Instance()->Success(); });
}

float SnakeSpawner::GetProgresPercent() const {
    if (ballCount == 0 || splinePositioners.empty()) return 0;
    return Clamp01(static_cast<float>(ballCount - Count(splinePositioners) + 1) / static_cast<float>(ballCount));
}
