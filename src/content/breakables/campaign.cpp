/*
 * Sets up the normal run of balls: it fills the object pools, reads the levels and the balance
 * numbers, and adds the spawner with its bars and boss warning. The levels are read once, and that
 * one list feeds both the level manager and the spawner. The object pooler and level manager must
 * already be in the scene, while the spawner added here is what the custom enemies later attach
 * to.
 */
#include "content/breakables/campaign.h"

#include "bosses/warning/boss_warning_ui.h"
#include "breakables/brekable_effect_controller.h"
#include "breakables/spawning/brekable_spawner.h"
#include "breakables/spawning/spawner_helper.h"
#include "breakables/spawning/stage_progress_bar.h"
#include "content/bosses/boss_display.h"
#include "content/breakables/ball_templates.h"
#include "content/breakables/level_catalogue.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/indicators.h"
#include "core/pool/object_pooler.h"
#include "core/run/level_manager.h"
#include "engine/render/feedback_player.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"

namespace {

void AddPools(ObjectPooler& pooler) {
    using enum BreakableSizeType;
    // The bigger the ball, the fewer are pooled: 12 + 6 + 3 + 2 makes 23. Tags come from
    // PoolTagOf, so whoever takes a ball has to ask with the same function.
    for (auto [size, count] : {std::pair{SMALL, 12}, {MEDIUM, 6}, {BIG, 3}, {VERYBIG, 2}})
        pooler.AddPool(PoolTagOf(size), NormalBall(size), count);
    pooler.AddPool(BrekableEffectController::kPoolTag, Shard(), 36);
}

void ReadBalance(BrekableSpawner& spawner) {
    const Json& data = Assets::Data("difficulty");
    spawner.baseHealth = data.At("baseHealth").Float();
    spawner.difficultyIncreasePerLevel = data.At("increasePerLevel").Float();
    spawner.hardnessIncreaseValue = data.At("increasePerWin").Float();
    spawner.extraDifficultyCurve = Assets::ReadCurve(data.At("extraByLevel"));
    spawner.easeOnUpgradeBaseHealthMultiplierCurveType1 = Assets::ReadCurve(data.At("easeOnUpgradeType1"));
    spawner.easeOnUpgradeBaseHealthMultiplierCurveType2 = Assets::ReadCurve(data.At("easeOnUpgradeType2"));
    // This rate is a time between balls, so a smaller value means more of them.
    spawner.defaultSpawnRate = data.At("secondsBetweenBalls").Float();
    spawner.sizeAnimationCurve = Assets::ReadCurve(data.At("sizeByDraw"));
    spawner.healthAnimationCurve = Assets::ReadCurve(data.At("healthByDraw"));
    spawner.specialBreakableLevel = data.At("firstLevelWithSpecialBalls").Int();
}

Template BossMark() {
    return {"BossMark", [](SceneObject& object) {
                auto& image = AsBox(object).Size(72, 72).At(Anchor::Left).Add<Image>();
                image.sprite = "breakables/boss_mark";
                image.color = Palette::Dim;
            }};
}

StageProgressBar& BuildStageBar(SceneObject& gamePanel) {
    // Takes the same place and size as the wall level's progress bar. Both start hidden, and
    // showing both at once would draw one over the other.
    auto track = Bar(gamePanel, "StageBar", Palette::Cyan).Size(920, 22).At(Anchor::Top, 0, -228).Hidden();
    auto& bar = track.Add<StageProgressBar>();
    bar.progressFill = track;
    bar.bossIconParent = Box(track, "Marks").Fill();
    bar.bossIconPrefab = BossMark();
    bar.calledColor = Palette::Magenta;
    return bar;
}

}  // namespace

void BuildCampaign(MainScene& scene) {
    AddPools(scene.The<ObjectPooler>());
    scene.AddManager<SpawnerHelper>();
    scene.AddManager<BrekableEffectController>();

    const std::vector<LevelEntry> levels = ReadLevels();
    FillLevels(scene.The<LevelManager>(), levels);

    auto& spawner = scene.AddManager<BrekableSpawner>();
    ReadBalance(spawner);
    // Pushed in the order of the levels, so index i here and in the manager's levels mean the same
    // level.
    for (const LevelEntry& level : levels) spawner.difficultySOs.push_back(level.difficulty);
    spawner.specialBrekables = {CurrencyBall(), SpinnerBall()};
    spawner.brekableDestroyEffect = spawner.Object().Add<FeedbackPlayer>();
    spawner.brekableDestroyEffect->shake = {.strength = 0.025f, .duration = 0.1f};
    spawner.progressBar = BuildStageBar(scene.gamePanel);
    spawner.bossHealthSlider = BuildBossHealthBar(scene.gamePanel);
    spawner.bossIncomingWarningTransform = BuildBossWarning(scene.gamePanel);
}
