/*
 * Builds the four hand-made enemies and registers them with a spawner that sits on the same object
 * as the ball spawner. Each enemy is a constant look, holding its art, colour, outline and number
 * position, which BuildEnemy turns into a complete object when the template runs.
 * BuildCustomEnemies reads the unlock level, delays and health bonus from the variant data and
 * pairs them with those templates.
 */
#include "breakables/brekable_effect_controller.h"
#include "breakables/enemies/custom_enemy_spawner.h"
#include "breakables/spawning/brekable_spawner.h"
#include "content/breakables/level_variants.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/world_art.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/feedback_player.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "engine/ui/text.h"
#include "skills/cards/skill_object.h"

namespace {

// Within the enemy's size's layer.
enum Order { kFill, kOutline, kNumber };

// Everything in which the enemies' appearance differs; positions are relative to the enemy's own
// centre.
struct EnemyLook {
    const char* art;  // with a "_fill" picture of its silhouette
    Color color;
    std::vector<Vec2> outline;  // what bullets hit and what shatters
    Vec2 numberAt;
    float fontSize;
};

// Shared by all four kinds, so the Enemy type must offer the size, renderer, text and hit effect
// members used here. It returns the new component so that a caller can set what only its kind has,
// such as the egg's explodeCount.
template <class Enemy>
Enemy& BuildEnemy(SceneObject& object, const EnemyLook& look, BreakableSizeType size) {
    object.SetLayer(Layers::Breakable);
    object.Add<Body>().type = BodyType::Kinematic;
    auto& enemy = object.Add<Enemy>();
    enemy.breakableSizeType = size;
    auto& outline = object.Add<PolygonCollider>();
    outline.isTrigger = true;
    outline.SetPoints(look.outline);
    object.Add<ShardTint>().color = look.color;

    enemy.insideSpriteRenderer = AddArt(object, "Fill", fmt::format("enemies/{}_fill", look.art),
                                        {.color = look.color.Darkened(0.75f), .order = kFill});
    enemy.spriteRenderer =
        AddArt(object, "Outline", fmt::format("enemies/{}", look.art), {.color = look.color, .order = kOutline});
    enemy.healthText =
        AddWorldText(object, "Health", look.fontSize, {.color = Palette::Text, .order = kNumber, .at = look.numberAt});
    // Keeps the number upright when the enemy turns. The word template is required because the
    // type of enemy depends on the template parameter.
    enemy.healthText->Object().template Add<NotRotate>();
    enemy.hitEffect = object.Add<FeedbackPlayer>();
    // Lists both renderers, so it has to come after they are assigned above.
    enemy.hitEffect->flash = {.renderers = {enemy.spriteRenderer, enemy.insideSpriteRenderer}, .strength = 0.3f};
    return enemy;
}

// The number sits a little below the centre because the triangle is narrow at the top: the mean
// height of its corners is (0.5 - 0.38 - 0.38) / 3, about -0.09.
const EnemyLook kTriangle{"triangle", Palette::Red, {{0, 0.5f}, {0.43f, -0.38f}, {-0.43f, -0.38f}}, {0, -0.1f}, 0.2f};
const EnemyLook kSquid{"squid",
                       Palette::Magenta,
                       {{0, 0.62f},
                        {0.36f, 0.52f},
                        {0.54f, 0.2f},
                        {0.5f, -0.08f},
                        {0.34f, -0.2f},
                        {-0.34f, -0.2f},
                        {-0.5f, -0.08f},
                        {-0.54f, 0.2f},
                        {-0.36f, 0.52f}},
                       {0, 0.3f},
                       0.24f};
// Stands on its point, so the number goes at 0.12, close to the widest corners at 0.1. Its corners
// run counterclockwise, those of the other three looks clockwise.
const EnemyLook kVertical{"vertical",
                          Palette::Orange,
                          {{0, -0.5f}, {0.3f, 0.1f}, {0.18f, 0.46f}, {-0.18f, 0.46f}, {-0.3f, 0.1f}},
                          {0, 0.12f},
                          0.18f};
const EnemyLook kEgg{"egg",
                     Palette::Gold,
                     {{0, 0.44f},
                      {0.3f, 0.32f},
                      {0.38f, 0.02f},
                      {0.3f, -0.26f},
                      {0, -0.36f},
                      {-0.3f, -0.26f},
                      {-0.38f, 0.02f},
                      {-0.3f, 0.32f}},
                     {0, -0.14f},
                     0.22f};

}  // namespace

// Needs the BrekableSpawner in the scene, since the new component is added to its object.
void BuildCustomEnemies(MainScene& scene) {
    const Json& data = Assets::Data("variants").At("enemies");
    auto& spawner = scene.The<BrekableSpawner>().Object().Add<CustomEnemySpawner>();
    // Fills in the data of one kind and returns it for the prefab. The return type is spelled out
    // because a plain lambda would return a copy, and the prefab would then be assigned to that
    // copy and lost.
    const auto kindFrom = [&](CustomEnemyType type, const char* name) -> CustomEnemySpawner::Kind& {
        const Json& entry = data.At(name);
        CustomEnemySpawner::Kind& kind = spawner.KindOf(type);
        kind.unlockLevel = entry.At("unlockLevel").Int();
        const std::vector<float> delay = entry.At("secondsToNext").Floats();
        // Lower and upper delay; at throws if the data holds fewer than two numbers, and further
        // ones are ignored.
        kind.spawnDelay = {delay.at(0), delay.at(1)};
        kind.healthBonus = entry.At("healthBonus").Float();
        return kind;
    };
    const std::vector<float> sample = data.At("healthCurveSampleRange").Floats();
    spawner.healthCurveSampleRange = {sample.at(0), sample.at(1)};

    kindFrom(CustomEnemyType::Triangle, "triangle").prefab = {
        "Triangle",
        [](SceneObject& object) { BuildEnemy<TriangleBreakable>(object, kTriangle, BreakableSizeType::BIG); }};
    const Json& squid = data.At("squid");
    // Rate and speed are read now and captured by value, because the template runs after this
    // function's locals are gone.
    kindFrom(CustomEnemyType::Squid, "squid").prefab = {
        "Squid",
        [rate = squid.At("secondsBetweenBalls").Float(), speed = squid.At("speed").Float()](SceneObject& object) {
            auto& enemy = BuildEnemy<SpaceSquid>(object, kSquid, BreakableSizeType::MEDIUM);
            enemy.spawnRate = rate;
            enemy.moveSpeed = speed;
        }};
    kindFrom(CustomEnemyType::Vertical, "vertical").prefab = {
        "VerticalEnemy",
        [](SceneObject& object) { BuildEnemy<VerticalCustomEnemy>(object, kVertical, BreakableSizeType::BIG); }};
    kindFrom(CustomEnemyType::Egg, "egg").prefab = {
        "Egg", [count = data.At("egg").At("burstsInto").Int()](SceneObject& object) {
            BuildEnemy<EggCustomEnemy>(object, kEgg, BreakableSizeType::BIG).explodeCount = count;
        }};
}
