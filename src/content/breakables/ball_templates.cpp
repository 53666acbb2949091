/*
 * Builds the balls the player shoots, and the shards, as templates: a name with a function that
 * fits out an object when one is made. Numbered and cracking balls both start from the same body
 * step, which sets physics, size and hidden ice, and then add their own art and a hit flash. A
 * template adds the ball's component first, because the build steps fill in its fields and reach
 * the object through it. The size alone decides radius, sorting layer and, for numbered balls, the
 * look.
 */
#include "content/breakables/ball_templates.h"

#include "breakables/balls/dummy_breakable.h"
#include "breakables/balls/normal_breakable.h"
#include "breakables/balls/special_breakables.h"
#include "breakables/brekable_effect_controller.h"
#include "content/widgets/palette.h"
#include "content/widgets/world_art.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/feedback_player.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace {

constexpr float kGravityScale = 0.175f;
// One corner for each 30 degrees of a ball's outline.
constexpr int kCorners = 12;
constexpr int kCrackCount = 4;
constexpr float kCrackArtRadius = 0.5f;
// A ball's number shrinks to fit inside its ring, but never below this; a small ball's six or seven characters run
// over its ring then, on a dark rim.
constexpr float kSmallestNumber = 34 * Canvas::kWorldUnitsPerCanvasUnit;

// Within a size's sorting layer.
enum Order { kDisc = -1, kRing, kIce, kCracks, kNumber };

// How a numbered ball of one size looks; its colour runs from `full` down to `spent` as health
// drains.
struct BallLook {
    const char* ring;
    Color full;
    Color spent;
    float fontSize;
    float numberWidth;  // in radii: the room inside the ring
};

// The size's number picks the row, so the rows must keep the order of the enum. A size past the
// last row makes at() throw instead of reading beyond the table.
const BallLook& LookOf(BreakableSizeType size) {
    static constexpr std::array<BallLook, 4> kLooks{{
        {"breakables/ring_small", Palette::Green, Palette::Cyan, 0.2f, 1.6f},
        {"breakables/ring_medium", Palette::Gold, Palette::Green, 0.36f, 1.45f},
        {"breakables/ring_big", Palette::Magenta, Palette::Gold, 0.58f, 1.45f},
        {"breakables/ring_verybig", Palette::Violet, Palette::Red, 0.68f, 1.45f},
    }};
    return kLooks.at(static_cast<int>(size));
}

// What every ball is, whatever it looks like.
void BuildBody(Brekable& ball, BreakableSizeType size) {
    SceneObject& object = ball.Object();
    const float radius = RadiusOf(size);
    object.SetLayer(Layers::Breakable);
    object.Add<Body>().gravityScale = kGravityScale;
    auto& collider = object.Add<CircleCollider>();
    collider.SetRadius(radius);
    collider.bounciness = 1;

    ball.breakableSizeType = size;
    // Corners are offsets from the ball's middle, already scaled to its radius: corner 3 lies at
    // 360 * 3 / 12 = 90 degrees. The float keeps the steps even for a corner count that does not
    // divide 360.
    for (int corner = 0; corner < kCorners; ++corner)
        ball.polygonColliderList.push_back(DirectionAt(360.0f * corner / kCorners).Flat() * radius);
    AddIce(object, radius, SortingLayerOf(size));
}

void AddHitFlash(Brekable& ball, std::vector<Ref<Renderer>> renderers) {
    ball.Object().Add<FeedbackPlayer>().flash = {.renderers = std::move(renderers), .strength = 0.3f};
}

// A ball that shows damage by cracks instead of a number. Body, ice and cracks follow kSize, but
// the halo and shell are drawn at fixed scales, so another size would need art to match.
void BuildCrackingBall(CrackingBreakable& ball, BreakableType type, Sprite art, Color accent) {
    constexpr auto kSize = BreakableSizeType::MEDIUM;
    SceneObject& object = ball.Object();
    BuildBody(ball, kSize);
    ball.breakableType = type;
    AddArt(object, "Halo", "effects/glow", {.color = accent.WithAlpha(0.5f), .order = kDisc, .scale = 1.7f});
    ball.spriteRenderer = AddArt(object, "Shell", art, {.order = kRing});
    ball.cracks = AddCracks(object, RadiusOf(kSize), SortingLayerOf(kSize));
    object.Add<ShardTint>().color = accent;
    // Only the shell flashes; the halo and the cracks are left out.
    AddHitFlash(ball, {ball.spriteRenderer});
}

// Loops on unscaled time, as the spinner's own turn does, so the two keep pace with each other
// when game time slows.
Template SpinnerSparkle() {
    return {"SpinnerSparkle", [](SceneObject& object) {
                const ParticleSettings stars{.sprite = "effects/star",
                                             .burst = 10,
                                             .rate = 30,
                                             .loop = true,
                                             .speed = {1, 2.2f},
                                             .size = {0.15f, 0.3f},
                                             .spin = {-180, 180},
                                             .radius = 0.5f,
                                             .palette = {Palette::Violet, Palette::Gold, Palette::Cyan},
                                             .unscaled = true};
                AddParticles(object, "Stars", stars, {.layer = SortingLayers::Danger});
            }};
}

}  // namespace

// The radius serves directly as the scale, so the ice art has to be one unit in radius. It stays
// hidden until something activates it.
void AddIce(SceneObject& target, float radius, SortingLayer layer) {
    SceneObject& ice =
        AddArt(target, "Ice", "breakables/ice", {.layer = layer, .order = kIce, .scale = radius}).Object();
    ice.Add<IceSprite>();
    ice.SetActive(false);
}

// Returns the cracks hidden and in the order of their art's numbers, 1 to 4. The list only refers
// to them; the objects belong to `target`.
std::vector<Ref<SceneObject>> AddCracks(SceneObject& target, float radius, SortingLayer layer) {
    // A ball of radius 0.6 draws the cracks at 0.6 / 0.5 = 1.2.
    const ArtStyle style{.layer = layer, .order = kCracks, .scale = radius / kCrackArtRadius};
    std::vector<Ref<SceneObject>> cracks;
    for (int number = 1; number <= kCrackCount; ++number) {
        cracks.push_back(AddArt(target, "Crack", fmt::format("breakables/crack_{}", number), style).Object());
        cracks.back()->SetActive(false);
    }
    return cracks;
}

void BuildNumberedBall(Brekable& ball, BreakableSizeType size) {
    SceneObject& object = ball.Object();
    const BallLook& look = LookOf(size);
    const float radius = RadiusOf(size);
    BuildBody(ball, size);
    ball.healthColorGradient = {{0, look.spent}, {1, look.full}};
    ball.spriteRenderer = AddArt(object, "Ring", look.ring, {.order = kRing});
    // A hair smaller than the ball, so its edge stays hidden beneath the ring.
    ball.insideSpriteRenderer = AddArt(object, "Inside", "breakables/disc", {.order = kDisc, .scale = radius - 0.01f});
    ball.healthText = AddWorldText(object, "Health", look.fontSize, {.color = Palette::Text, .order = kNumber});
    // With a radius of 0.5 and a factor of 1.45 the number gets 0.725 units of the ball's full
    // width of 1.
    ball.healthText->maxWidth = radius * look.numberWidth;
    ball.healthText->minFontSize = kSmallestNumber;
    ball.healthText->shadow = Palette::Space;
    AddHitFlash(ball, {ball.spriteRenderer, ball.insideSpriteRenderer});
}

// The pool tag is both the template's name and a field of the ball, and the two must agree for the
// ball to be matched to its pool. The size is captured by value, since the function runs after
// this call has returned.
Template NormalBall(BreakableSizeType size) {
    return {PoolTagOf(size), [size](SceneObject& object) {
                auto& ball = object.Add<NormalBreakable>();
                BuildNumberedBall(ball, size);
                ball.poolTag = PoolTagOf(size);
            }};
}

// The prefix keeps a dummy's name apart from the normal ball of the same size.
Template DummyBall(BreakableSizeType size) {
    return {"Dummy" + PoolTagOf(size),
            [size](SceneObject& object) { BuildNumberedBall(object.Add<DummyBreakable>(), size); }};
}

Template CurrencyBall() {
    return {"CurrencyBall", [](SceneObject& object) {
                BuildCrackingBall(object.Add<CurrencyBreakable>(), BreakableType::CURRENCY, "breakables/currency_ball",
                                  Palette::Gold);
            }};
}

Template SpinnerBall() {
    return {"SpinnerBall", [](SceneObject& object) {
                auto& ball = object.Add<QuestionMarkBreakable>();
                BuildCrackingBall(ball, BreakableType::QUESTIONMARK, "breakables/spinner_ball", Palette::Violet);
                AddArt(object, "Mark", "breakables/question_mark", {.order = kNumber});
                ball.sparklePrefab = SpinnerSparkle();
                // Three full turns, 1080 / 360, speeding up from rest. Beyond360 matters: 1080
                // degrees is the same heading as 0, so the shortest way there would be no turn at
                // all. Only the shell spins, while the question mark, a separate piece of art,
                // stays upright. The shell is captured here because BuildCrackingBall has just set
                // it.
                ball.myAnim = [shell = Ref(ball.spriteRenderer->Object())] {
                    Tweens::RotateLocal(*shell, {0, 0, -1080}, 1.5f, Tweens::Turn::Beyond360)
                        .SetEase(Ease::InQuad)
                        .Unscaled();
                };
            }};
}

Template Shard() {
    return {"Shard", [](SceneObject& object) {
                object.Add<FlyingShard>();
                auto& line = object.Add<SpriteRenderer>();
                line.sprite = "breakables/shard";
                line.sortingLayer = SortingLayers::Effects;
                // Pulled down harder than a ball, 0.3 against 0.175, but the damping wears off its
                // speed, so it flies out fast and then drifts.
                auto& body = object.Add<Body>();
                body.gravityScale = 0.3f;
                body.linearDamping = 1.5f;
            }};
}
