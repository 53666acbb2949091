/*
 * Builds the snake level: a path down the field, a head, pooled body segments and the skill
 * pickups they carry, all handed to a SnakeSpawner with its numbers from the variant data. Head
 * and segments both have a SplinePositioner, which places them along the shared path, so physics
 * does not move them. Segments start as ordinary numbered balls and are then restyled. The object
 * pooler, skill manager and plane level controller must be ready before BuildSnakeLevel runs.
 */
#include "breakables/brekable_effect_controller.h"
#include "breakables/snake/snake_breakable.h"
#include "breakables/snake/snake_spawner.h"
#include "content/breakables/ball_templates.h"
#include "content/breakables/level_variants.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/world_art.h"
#include "core/pool/object_pooler.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/idle_motion.h"
#include "engine/scene/spline_path.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "skills/cards/skill_object.h"
#include "skills/plane_level_controller.h"
#include "skills/skill_manager.h"

namespace {

constexpr auto kSegmentSize = BreakableSizeType::MEDIUM;
constexpr float kStartHeight = 6.6f;  // above the screen
constexpr float kDiveDepth = 16;      // below it: the lunge goes through the plane and out of sight
constexpr float kCardIconScale = 0.5f;
constexpr int kPooledSegments = 12;
constexpr int kPooledSkillSegments = 4;

// Within a segment; the snake adds its place in the chain on top.
enum Order { kDisc, kRing, kCard, kNumber };

// Down the field in rows, turning at each side, then straight down at the plane.
std::vector<Vec3> SnakePath(const Json& data) {
    const std::vector<float> rows = data.At("rows").Floats();
    const float run = data.At("rowHalfWidth").Float();
    const float turn = data.At("turnHalfWidth").Float();
    // The sign of the side where the next row starts: -1 is left, so the first row runs from left
    // to right.
    float side = -1;
    std::vector<Vec3> points{{side * run, kStartHeight}};
    for (int row = 0; row < Count(rows); ++row) {
        points.push_back({side * run, rows[row]});
        points.push_back({-side * run, rows[row]});
        // The row ended on the opposite side, so flipping here puts the turn on that side and
        // starts the next row there.
        side = -side;
        // The last row has no next one, so the gap between the first two is used again: rows 4, 2,
        // 0 give 0 - (4 - 2) = -2, and the last turn lies at -1. This reads rows[1], so the data
        // needs at least two rows.
        const float next = row + 1 < Count(rows) ? rows[row + 1] : rows[row] - (rows[0] - rows[1]);
        points.push_back({side * turn, (rows[row] + next) / 2});
    }
    // The last turn, from which the path swings to the middle before the dive. With that turn at
    // (3, -1) the next points are (1.5, -1.8), (0, -3) and (0, -16).
    const Vec3 last = points.back();
    points.push_back({last.x / 2, last.y - 0.8f});
    points.push_back({0, last.y - 2});
    points.push_back({0, -kDiveDepth});
    return points;
}

SpriteRenderer& BuildSegment(SnakeBreakable& segment, Color full, Color spent) {
    SceneObject& object = segment.Object();
    // Must come first: it creates the renderers, the number and the body that the lines below
    // change, and the body is dereferenced without a check.
    BuildNumberedBall(segment, kSegmentSize);
    segment.breakableType = BreakableType::SNAKE;
    // Runs from the spent colour at 0 to the full colour at 1.
    segment.healthColorGradient = {{0, spent}, {1, full}};
    segment.spriteRenderer->sprite = "snake/segment";
    // Gives each part its own step, disc 0, ring 1, card 2 and number 3, so the parts of a segment
    // keep their order.
    segment.spriteRenderer->sortingOrder = kRing;
    segment.insideSpriteRenderer->sortingOrder = kDisc;
    segment.healthText->sortingOrder = kNumber;
    segment.sortingOrderSprites = {segment.spriteRenderer, segment.insideSpriteRenderer};
    Body& body = *object.Get<Body>();
    // The positioner sets the place along the path; a dynamic body would be moved by forces as
    // well.
    body.type = BodyType::Kinematic;
    body.gravityScale = 0;
    object.Add<SplinePositioner>();

    SpriteRenderer& card =
        AddArt(object, "Card", {}, {.color = Palette::Text, .order = kCard, .scale = kCardIconScale});
    // Hidden from the start, so a segment without a card shows only its ball.
    card.Object().SetActive(false);
    segment.skillSpriteRenderer = card;
    // Added here because the card did not exist when the list was made; left out, it would keep
    // its order while the other sprites shift with the chain.
    segment.sortingOrderSprites.push_back(card);
    return card;
}

Template SkillPickup() {
    return {"SkillPickup", [](SceneObject& object) {
                object.SetLayer(Layers::SkillObject);
                // A tenth of normal gravity, so the pickup drifts down slowly.
                object.Add<Body>().gravityScale = 0.1f;
                auto& collider = object.Add<CircleCollider>();
                collider.isTrigger = true;
                collider.SetRadius(0.4f);
                auto& pickup = object.Add<SkillObject>();
                AddArt(object, "Frame", "ui/hexagon", {.color = Palette::Violet, .layer = SortingLayers::Danger})
                    .Object()
                    .SetLocalScale(0.6f);
                pickup.skillSpriteRenderer =
                    AddArt(object, "Icon", {},
                           {.color = Palette::Text, .layer = SortingLayers::Danger, .order = 1, .scale = 0.42f});
                object.Add<IdleMotion>([](IdleMotion& beat) {
                    beat.pulse = 0.08f;
                    beat.period = 0.6f;
                });
            }};
}

// The pickup is captured by value, because the template outlives the function that made it.
Template Segment(Template pickup) {
    return {"SnakeBreakable", [pickup](SceneObject& object) {
                auto& segment = object.Add<SnakeBreakable>();
                BuildSegment(segment, Palette::Green, Palette::Cyan);
                segment.skillObject = pickup;
            }};
}

// Differs from Segment only in its colours; the two have separate pools.
Template SkillSegment(Template pickup) {
    return {"SnakeSkillBreakable", [pickup](SceneObject& object) {
                auto& segment = object.Add<SnakeBreakable>();
                BuildSegment(segment, Palette::Violet, Palette::Magenta);
                segment.skillObject = pickup;
            }};
}

Template SnakeHead() {
    return {"SnakeHead", [](SceneObject& object) {
                object.Add<SplinePositioner>().facesAlongPath = true;
                // Order 0 puts the fill beneath the outline, which has order 1 in the same layer.
                const ArtStyle fill{.color = Palette::Green.Darkened(0.75f), .layer = SortingLayers::SMALL, .order = 0};
                AddArt(object, "Fill", "snake/head_fill", fill);
                AddArt(object, "Outline", "snake/head",
                       {.color = Palette::Green, .layer = SortingLayers::SMALL, .order = 1});
                // Its outline shatters when the snake is beaten; nothing hits it.
                auto& outline = object.Add<PolygonCollider>();
                outline.isTrigger = true;
                outline.SetPoints({{0, 0.58f},
                                   {0.3f, 0.46f},
                                   {0.48f, 0.14f},
                                   {0.44f, -0.22f},
                                   {0.24f, -0.48f},
                                   {-0.24f, -0.48f},
                                   {-0.44f, -0.22f},
                                   {-0.48f, 0.14f},
                                   {-0.3f, 0.46f}});
                object.Add<ShardTint>().color = Palette::Green;
            }};
}

SkillCards CardsNamed(const SkillManager& skills, const std::vector<std::string>& names) {
    SkillCards cards;
    for (const std::string& name : names) {
        cards.push_back(skills.FindCard(name));
        // An unknown name stops the build here, so a null card never reaches a spawner. Repeated
        // names are kept and give the card twice.
        if (!cards.back()) throw std::invalid_argument("no card named " + name);
    }
    return cards;
}

}  // namespace

SkillCards VariantCards(const MainScene& scene, const Json& names) {
    return CardsNamed(scene.The<SkillManager>(), names.Strings());
}

void BuildSnakeLevel(MainScene& scene) {
    const Json& data = Assets::Data("variants").At("snake");
    // One template serves both kinds of segment, so their pickups are alike.
    const Template pickup = SkillPickup();
    ObjectPooler& pooler = scene.The<ObjectPooler>();
    pooler.AddPool("SnakeBreakable", Segment(pickup), kPooledSegments);
    pooler.AddPool("SnakeSkillBreakable", SkillSegment(pickup), kPooledSkillSegments);

    auto& snake = scene.AddManager<SnakeSpawner>();
    SceneObject& path = scene.world.AddChild("SnakePath");
    snake.splineComputer = path.Add<SplinePath>();
    // The path object keeps its default position, so the points are used as world coordinates
    // under scene.world.
    snake.splineComputer->spline = Spline(SnakePath(data));
    snake.snakeHeadPrefab = SnakeHead();
    snake.ballCount = data.At("ballCount").Int();
    snake.increasePowValue = data.At("increasePowValue").Float();
    snake.multiplierCurve = Assets::ReadCurve(data.At("healthByDraw"));
    snake.snakeSpeed = data.At("speed").Float();
    snake.speedIncreaseAmount = data.At("speedIncreasePerSecond").Float();
    snake.startDistance = data.At("hurryUntil").Float();
    snake.distanceThreshold = data.At("spacing").Float();
    snake.headDistance = data.At("headSpacing").Float();
    const std::vector<float> gap = data.At("skillGap").Floats();
    // Checked before rounding: 3 and 6 pass, while 0 and 4 fail on the lower limit and 3 and 3
    // fail because the upper one must be larger.
    if (gap.at(0) < 1 || gap.at(1) <= gap.at(0)) data.At("skillGap").Reject("cards need a gap of at least one segment");
    snake.skillMinThreshold = RoundToInt(gap.at(0));
    snake.skillMaxThreshold = RoundToInt(gap.at(1));
    snake.skillCards = VariantCards(scene, data.At("cards"));
    // Names the plane's progress slider, the same element that the wall level lists, so the slider
    // must already be set on its controller.
    snake.gameUIElements = {Ref(scene.The<PlaneLevelController>().progressSlider->Object())};
}
