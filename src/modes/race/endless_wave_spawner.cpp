/*
 * Plays a run of the race as one routine: for each wave it sets the health and the interval of the
 * balls, flies the caption across, pauses, spawns balls for a fixed time and pauses again. The
 * player's damage is measured once at the start and scales the health of every wave. Within a
 * wave, curves vary health and interval through shared current values, which are read as balls
 * spawn. A loss stops the routines, and outlasting the last wave also ends the run through a fail
 * call.
 */
#include "modes/race/endless_wave_spawner.h"

#include <cmath>
#include <limits>

#include "breakables/balls/brekable.h"
#include "breakables/spawning/spawner_helper.h"
#include "core/events/event_bus.h"
#include "core/events/game_events.h"
#include "core/localization/localization.h"
#include "core/pool/object_pooler.h"
#include "core/run/game_manager.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "plane/control/plane_locator.h"
#include "plane/stats/plane_stat_controller.h"
#include "skills/cards/skill_panel_config.h"
#include "skills/skill_manager.h"

namespace {

constexpr float kDamageHeadroom = 1.5f;
constexpr float kExtraFireRate = 0.25f;
// With 20 waves of 30 seconds, a full run takes about 20 * (1 + 30 + 2) + 2.5 = 662.5 seconds.
constexpr float kPauseBeforeWave = 1;
constexpr float kPauseAfterWave = 2;
constexpr float kPauseBeforeTheEnd = 2.5f;
constexpr float kSecondOfferAt = 15;
constexpr float kBallSpeed = 3;

constexpr float kBannerHeight = 0.8f;  // of the canvas
constexpr float kBannerMove = 0.75f;
constexpr float kBannerRest = 1.5f;

// Waves of each stretch grow by one ratio; each stretch starts where the one before it ended.
struct HealthStretch {
    int firstWave;
    float start;
    float ratio;
};
// Ordered from the last stretch to the first, since the lookup takes the first entry whose
// firstWave is not above the index. The starts are worked out by hand: 1.6^7 = 26.84, then 26.84 *
// 2.25^5 = 1547.9. A changed ratio or first wave needs the later starts computed again, or health
// jumps at the seam.
constexpr HealthStretch kHealthStretches[] = {
    {16, 60466.18f, 3}, {12, 1547.9342f, 2.5f}, {7, 26.843548f, 2.25f}, {0, 1, 1.6f}};

constexpr int kLastFasterWave = 9;
constexpr float kFasterBy = 1.15f;

}  // namespace

void EndlessWaveSpawner::StartSpawn() {
    SetShown(Ref<Text>(fixedWaveText), true);
    GameManager::Instance()->OnGameFail.Add(this, [this] {
        // waveIndex keeps its value when the routines stop, so a loss in the third wave leaves 2,
        // the waves completed.
        if (GameManager::Instance()->gameType == GameType::ENDLESSWAVE) StopAllRoutines();
    });
    Start(RunRoutine());
}

float EndlessWaveSpawner::GetWaveHealthMultiplier(int index) {
    for (const HealthStretch& stretch : kHealthStretches)
        if (index >= stretch.firstWave)
            return stretch.start * std::pow(stretch.ratio, static_cast<float>(index - stretch.firstWave));
    return std::pow(kHealthStretches[3].ratio, static_cast<float>(index));
}

float EndlessWaveSpawner::GetWaveSpawnRateMultiplier(int index) {
    const int j = std::clamp(index, 0, kLastFasterWave);
    // From the tenth wave on, the interval stays at 1.15^-9, about 0.28 of the default.
    return std::pow(kFasterBy, static_cast<float>(-j));
}

void EndlessWaveSpawner::CalculateWaveHardness(int index) {
    // A measured damage of 100 is held as 150, so the base health is 150 in the first wave and 240
    // in the second.
    baseHealth = currentHealth = GetWaveHealthMultiplier(index) * playerDamagePerSec;
    baseSpawnRate = currentSpawnRate = defaultSpawnRate * GetWaveSpawnRateMultiplier(index);
}

SkillPanelConfig EndlessWaveSpawner::WaveSkillConfig() {
    return {.filters = {{.family = "frost", .maxLevel = 0}, {.family = "Wave", .maxLevel = 2}}};
}

std::string EndlessWaveSpawner::WaveCaption(int index) const {
    return fmt::format("{} {}", Localization::GetTranslation("Generic.Wave"), index + 1);
}

Routine EndlessWaveSpawner::RunRoutine() {
    // Measured before the fire rate is raised and not again during the run, so skills gained on
    // the way do not make the balls tougher.
    playerDamagePerSec = SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec() * kDamageHeadroom;
    PlaneLocator::Instance()->playerStatController->MultiplierChangeStat(StatType::FIRERATE, kExtraFireRate);
    waveIndex = 0;
    while (true) {
        EventBus::Publish(GameEvents::ReachChampionsRushWaveEvent{waveIndex});
        fixedWaveText->text = WaveCaption(waveIndex);
        CalculateWaveHardness(waveIndex);
        SpawnWaveText(waveIndex);
        co_await Seconds(kPauseBeforeWave);
        co_await WaveRoutine();
        co_await Seconds(kPauseAfterWave);
        // Counted only after the pause, so a loss in those two seconds leaves the wave out of the
        // score.
        if (++waveIndex == kWaveCount) break;
    }
    co_await Seconds(kPauseBeforeTheEnd);
    SetShown(PlaneLocator::Instance()->playerPlaneTransform, false);
    GameManager::Instance()->Fail(0);
}

Routine EndlessWaveSpawner::WaveRoutine() {
    SkillManager::Instance()->GainLevelUpSkill(WaveSkillConfig());
    float timer = 0;
    float nextSpawnTime = 0;
    bool secondOfferOpened = false;
    // Time alone ends the wave; balls still in play are not waited for.
    while (timer < kWaveSeconds) {
        const float progress = std::clamp(timer / kWaveSeconds, 0.0f, 1.0f);
        currentHealth = baseHealth * waveHealthCurve.Evaluate(progress);
        currentSpawnRate = baseSpawnRate / waveSpawnCurve.Evaluate(progress);
        timer += Time::Delta();
        if (nextSpawnTime < timer) {
            // Steps from the planned time, not from the timer, so late frames do not add up; after
            // a long frame the overdue balls come one per frame. The spawn curve must stay above
            // zero, as it divides the interval.
            nextSpawnTime += currentSpawnRate;
            SpawnBall();
        }
        if (timer > kSecondOfferAt && !secondOfferOpened) {
            secondOfferOpened = true;
            SkillManager::Instance()->GainLevelUpSkill(WaveSkillConfig());
        }
        co_await NextFrame();
    }
}

void EndlessWaveSpawner::SpawnBall() {
    const auto size =
        static_cast<BreakableSizeType>(TruncateToInt(brekableSizeAnimationCurve.Evaluate(Random().Value())));
    const Vec3 position = SpawnerHelper::Instance()->RandomSpawnPosition(size);
    const float healthFactor = brekableHealthAnimationCurve.Evaluate(Random().Value());
    Ref<SceneObject> ball = ObjectPooler::Instance()->SpawnFromPool(PoolTagOf(size), position);
    // Without a ball from the pool this spawn is dropped and not retried, since the next spawn
    // time has already moved on.
    if (!ball) return;
    const float health = std::clamp(currentHealth * healthFactor, 1.0f, std::numeric_limits<float>::max());
    ball->Get<Brekable>()->InitiliazeFromSpawner(health, kBallSpeed, EntryTarget(position, size));
}

void EndlessWaveSpawner::SpawnWaveText(int index) {
    waveText->text = WaveCaption(index);
    SetShown(Ref<Text>(waveText), true);
    PlayTextAnimation(*waveText->Object().Get<UiRect>());
}

// The moves read their height from the rect while they are built, so the rect must be placed
// first. The flight lasts 0.75 + 1.5 + 0.75 = 3 seconds and outlasts the one-second pause before
// the wave.
void EndlessWaveSpawner::PlayTextAnimation(UiRect& targetRect) {
    const Vec2 canvas = targetRect.Object().Parent()->Get<UiRect>()->Size();
    const float w = canvas.x;
    const float h = kBannerHeight * canvas.y;
    SceneObject& banner = targetRect.Object();
    Tweens::Kill(banner);
    Tweens::Kill(*waveText);
    targetRect.SetAnchoredPosition({-w, h});
    banner.SetLocalScale(Vec3{1, 1, 1});
    waveText->color = Color{1, 1, 1, 0};

    const Ref<UiRect> rect = targetRect;
    const auto moveTo = [rect](float x) {
        return Tweens::Property(
            rect.Get(),
            [rect] {
                const Vec2 at = rect->AnchoredPosition();
                return Vec3{at.x, at.y, 0};
            },
            [rect](Vec3 at) {
                rect->SetAnchoredPosition({at.x, at.y});
            },
            Vec3{x, rect->AnchoredPosition().y, 0}, kBannerMove);
    };
    Tweens::Sequence(&banner)
        .Append(Tweens::Fade(*waveText, 1, kBannerMove).SetEase(Ease::OutCubic))
        .Join(moveTo(0.5f * w).SetEase(Ease::OutBack))
        .AppendInterval(kBannerRest)
        .Append(moveTo(w).SetEase(Ease::InBack))
        .Join(Tweens::Fade(*waveText, 0, kBannerMove).SetEase(Ease::InCubic))
        .OnComplete(&banner, [this] { SetShown(Ref<Text>(waveText), false); });
}
