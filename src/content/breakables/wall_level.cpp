/*
 * Builds the wall level: a pool of block-shaped balls, a WallSpawner tuned from the variant data,
 * and its progress bar. WallBall starts from the ordinary numbered ball and changes its pictures,
 * colours and body. The pool and each ball use the spawner's own tag, so they always agree on
 * where a ball belongs. The object pooler, skill manager and plane level controller have to exist
 * first.
 */
#include "breakables/wall/wall_breakable.h"
#include "breakables/wall/wall_spawner.h"
#include "content/breakables/ball_templates.h"
#include "content/breakables/level_variants.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "content/widgets/world_art.h"
#include "core/pool/object_pooler.h"
#include "engine/physics/body.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "engine/ui/slider.h"
#include "skills/plane_level_controller.h"

namespace {

constexpr auto kBallSize = BreakableSizeType::MEDIUM;
constexpr float kCardIconScale = 0.5f;
constexpr int kPooledBalls = 30;

// Within its size's layer.
enum Order { kDisc = -1, kBlock, kCard };

Template WallBall() {
    return {WallSpawner::kPoolTag, [](SceneObject& object) {
                auto& ball = object.Add<WallBreakable>();
                BuildNumberedBall(ball, kBallSize);
                ball.breakableType = BreakableType::WALL;
                // Set after BuildNumberedBall so that this tag is the one that stays; with another
                // tag the ball would not match the pool added below.
                ball.poolTag = WallSpawner::kPoolTag;
                ball.healthColorGradient = {{0, Palette::Blue}, {1, Palette::Violet}};
                ball.spriteRenderer->sprite = "wall/block";
                ball.insideSpriteRenderer->sprite = "wall/block_fill";
                // Both pictures are replaced, so the inner one goes back to full scale and fills
                // the block's outline instead of keeping a ball's proportions.
                ball.insideSpriteRenderer->Object().SetLocalScale(1);
                // It moves itself, straight down, and never falls or rolls.
                Body& body = *object.Get<Body>();
                body.type = BodyType::Kinematic;
                body.gravityScale = 0;
                body.freezeRotation = true;
                // The enum starts at -1, which makes kBlock 0 and kCard 1, so the card is drawn
                // above the block.
                SpriteRenderer& card =
                    AddArt(object, "Card", {}, {.color = Palette::Text, .order = kCard, .scale = kCardIconScale});
                card.Object().SetActive(false);
                ball.skillSpriteRenderer = card;
            }};
}

}  // namespace

void BuildWallLevel(MainScene& scene) {
    const Json& data = Assets::Data("variants").At("wall");
    scene.The<ObjectPooler>().AddPool(WallSpawner::kPoolTag, WallBall(), kPooledBalls);

    auto& wall = scene.AddManager<WallSpawner>();
    // A duration in seconds, not a number of rows.
    wall.levelLenght = data.At("secondsOfRows").Float();
    // This and the next two are the starting time between rows, the amount taken off and the
    // shortest time allowed; the speeds below follow the same pattern with an upper limit.
    wall.timer = data.At("secondsBetweenRows").Float();
    wall.timerDecreaseAmount = data.At("secondsBetweenRowsLess").Float();
    wall.minTimer = data.At("fewestSecondsBetweenRows").Float();
    wall.baseSpeed = data.At("speed").Float();
    wall.speedIncreaseAmount = data.At("speedIncrease").Float();
    wall.maxSpeed = data.At("mostSpeed").Float();
    wall.healthIncreaseAmount = data.At("healthPerRow").Float();
    wall.healthCurve = Assets::ReadCurve(data.At("healthByDraw"));
    wall.columnGapExtra = data.At("gapBetweenBalls").Float();
    // Throws if the data names a card that the skill manager does not have.
    wall.skillCards = VariantCards(scene, data.At("cards"));

    auto bar = Bar(scene.gamePanel, "WallProgress", Palette::Violet).Size(920, 22).At(Anchor::Top, 0, -228).Hidden();
    wall.levelProgressImage = bar;
    wall.hideGameUI = {Ref(scene.The<PlaneLevelController>().progressSlider->Object())};
}
