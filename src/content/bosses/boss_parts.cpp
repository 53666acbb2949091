/*
 * Builds what bosses throw, fire and leave in the field. Most functions return a named template
 * whose lambda later fits out an empty scene object, while the Add functions put a beam or warning
 * line straight under a parent. A few helpers supply what the parts share: Shootable for things
 * the player can shoot, Harmful for things that hurt on touch, Line and BuildBeam for lasers.
 * BuildBosses comes last and registers the pools whose tags the moves and bombs ask for.
 */
#include "content/bosses/boss_parts.h"

#include "bosses/lasers/enemy_laser.h"
#include "bosses/moves/lasers/boss_laser_bombs.h"
#include "bosses/moves/lasers/boss_laser_patterns.h"
#include "bosses/moves/lasers/boss_laser_sprays.h"
#include "bosses/moves/specials/boss_reflecting_orbs.h"
#include "bosses/moves/specials/boss_sniper_turrets.h"
#include "bosses/moves/throwers/boss_side_screen_bomber.h"
#include "bosses/projectiles/boss_crystals.h"
#include "breakables/balls/normal_breakable.h"
#include "breakables/brekable_effect_controller.h"
#include "content/breakables/ball_templates.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/world_art.h"
#include "core/pool/object_pooler.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/feedback_player.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/idle_motion.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace BossParts {

namespace {

constexpr float kDummyRadius = 0.36f;
constexpr float kNumberSize = 0.26f;
constexpr Color kBeamRed = Palette::Red.Scaled(1.6f);
// Translucent, so that a warning is told apart from the strong red of a live beam.
constexpr Color kWarningRed = Palette::Red.WithAlpha(0.55f);
// Has to match the lists in LaserPattern: one list more does not compile, and one fewer leaves a
// variant without lines.
constexpr int kPatternVariants = 3;

// Counted on from -1: the shell is 0 and the number 3, so the number stays readable above the
// rest.
enum Order { kInside = -1, kShell, kIce, kCracks, kNumber };

// Corners lie at equal angles, counted down from the first. With six they are at 90, 30, -30, -90,
// -150 and -210 degrees. The float 360 keeps the division exact enough for counts that do not
// divide it, such as 7.
std::vector<Vec2> Polygon(float radius, int corners, float firstAngle = 90) {
    std::vector<Vec2> points;
    for (int corner = 0; corner < corners; ++corner)
        points.push_back(DirectionAt(firstAngle - 360.0f * corner / corners).Flat() * radius);
    return points;
}

// Takes half sizes: {0.12, 0.4} makes a box 0.24 wide and 0.8 high around the object's origin.
std::vector<Vec2> Box(Vec2 half) {
    return {{-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
}

// What every projectile is: shootable, with its outline to shatter and its body.
void Shootable(BossProjectile& projectile, std::vector<Vec2> outline, Color shards, float gravity = 0) {
    SceneObject& object = projectile.Object();
    object.SetLayer(Layers::Breakable);
    auto& body = object.Add<Body>();
    // Zero by default, so a projectile does not fall by itself; the pomegranate passes a small
    // pull.
    body.gravityScale = gravity;
    auto& collider = object.Add<PolygonCollider>();
    collider.SetPoints(std::move(outline));
    collider.isTrigger = true;
    // The shards' colour is given on its own, because the outline knows nothing of the pictures
    // laid over it.
    object.Add<ShardTint>().color = shards;
}

Text& Number(SceneObject& object, BossProjectile& projectile, float size = kNumberSize) {
    Text& number = AddWorldText(object, "Health", size, {.color = Palette::Text, .order = kNumber});
    number.maxWidth = 0.6f;
    // The projectile keeps the text in its list, which is how it can show its health there. Those
    // with cracks are not given a number.
    projectile.healthTexts.push_back(number);
    return number;
}

// Takes finished renderers, so it has to be called after the art has been added. The number is
// left out and stays legible while the shell flashes.
void Flash(BossProjectile& projectile, std::vector<Ref<Renderer>> renderers) {
    auto& flash = projectile.Object().Add<FeedbackPlayer>();
    flash.flash = {.renderers = std::move(renderers), .strength = 0.35f};
    projectile.hitEffects.push_back(flash);
}

// Touching it costs the plane a heart.
void Harmful(SceneObject& object, Sprite art, float scale, Collider& shape) {
    // The caller adds and sizes the collider beforehand, since the shape differs from part to
    // part; here it gets the layer and the trigger flag that make it a hazard.
    object.SetLayer(Layers::PlaneDamager);
    shape.isTrigger = true;
    AddArt(object, "Art", std::move(art), {.color = Palette::Red, .layer = SortingLayers::Danger, .scale = scale});
    // Lies behind the art and is 1.6 times as large: a bullet of scale 0.8 gets a glow of 1.28.
    AddArt(
        object, "Glow", "effects/glow",
        {.color = Palette::Red.WithAlpha(0.35f), .layer = SortingLayers::Danger, .order = -1, .scale = scale * 1.6f});
}

LineRenderer& Line(SceneObject& object, Color color, float width) {
    auto& line = object.Add<LineRenderer>();
    line.color = color;
    line.width = width;
    // Right for beams and warnings. The crystals' tethers, which merely show a link, are moved to
    // the boss's layer afterwards.
    line.sortingLayer = SortingLayers::Danger;
    return line;
}

}  // namespace

// Shootable projectiles.

Template Dummy(Color color) {
    // The colour is part of the name, so dummies of different colours do not pass for the same
    // template.
    return {"BossDummy" + color.ToHex(), [color](SceneObject& object) {
                auto& dummy = object.Add<BossDummyBrekable>();
                dummy.breakableSizeType = BreakableSizeType::MEDIUM;
                Shootable(dummy, Polygon(kDummyRadius, 12), color);
                dummy.ring =
                    AddArt(object, "Ring", "bosses/parts/dummy", {.color = color, .order = kShell, .scale = 0.66f});
                dummy.insideSprite = AddArt(object, "Inside", "bosses/parts/dummy_inside",
                                            {.color = color.Darkened(0.75f), .order = kInside, .scale = 0.66f});
                // Gold at the low end, the dummy's own colour at the high end.
                dummy.healthColorGradient = {{0, Palette::Gold}, {1, color}};
                Number(object, dummy);
                AddIce(object, kDummyRadius, SortingLayers::MEDIUM);
                Flash(dummy, {dummy.ring, dummy.insideSprite});
            }};
}

Template LaserObstacle() {
    return {"LaserObstacle", [](SceneObject& object) {
                auto& laser = object.Add<LaserBrekableProjectile>();
                laser.breakableSizeType = BreakableSizeType::MEDIUM;
                // Set for this obstacle but not for WideLaser, which is built on the same
                // component.
                laser.turn = true;
                Shootable(laser, Box({0.12f, 0.4f}), Palette::Red);
                Ref<SpriteRenderer> bar = AddArt(object, "Bar", "bosses/parts/laser_bar",
                                                 {.color = Palette::Red, .order = kShell, .scale = 0.62f});
                laser.insideSprite = bar;
                Number(object, laser, 0.22f);
                AddIce(object, 0.3f, SortingLayers::MEDIUM);
                Flash(laser, {bar});
            }};
}

// The hit box is 2.04 wide and 0.36 high. Between the edges at about -2.56 and 2.56 the field is
// some 5.13 wide, which leaves about 3.09 beside it.
Template WideLaser() {
    return {"WideLaser", [](SceneObject& object) {
                auto& laser = object.Add<LaserBrekableProjectile>();
                laser.breakableSizeType = BreakableSizeType::BIG;
                // Wide, yet with room for the plane beside it at either edge of the field.
                Shootable(laser, Box({1.02f, 0.18f}), Palette::Red);
                Ref<SpriteRenderer> bar = AddArt(object, "Bar", "bosses/parts/wide_laser",
                                                 {.color = Palette::Red, .order = kShell, .scale = 0.82f});
                laser.insideSprite = bar;
                Number(object, laser, 0.3f);
                AddIce(object, 0.4f, SortingLayers::BIG);
                Flash(laser, {bar});
            }};
}

Template Bomb(BreakableSizeType burstInto) {
    return {fmt::format("BossBomb{}", static_cast<int>(burstInto)), [burstInto](SceneObject& object) {
                auto& bomb = object.Add<BossBombBreakable>();
                // The bomb's own size. What it bursts into is set apart from it on the next line,
                // so a big bomb can release small balls.
                bomb.breakableSizeType = BreakableSizeType::BIG;
                bomb.bombSizeTypes = burstInto;
                bomb.splitPower = 3;
                bomb.movementSpeed = 2.5f;
                Shootable(bomb, Polygon(0.3f, 8), Palette::Orange);
                Ref<SpriteRenderer> shell = AddArt(object, "Shell", "bosses/parts/bomb",
                                                   {.color = Palette::Orange, .order = kShell, .scale = 0.55f});
                Number(object, bomb, 0.22f);
                AddIce(object, 0.32f, SortingLayers::BIG);
                Flash(bomb, {shell});
            }};
}

Template Pomegranate() {
    return {"BossPomegranate", [](SceneObject& object) {
                auto& fruit = object.Add<BossPomegranateBrekable>();
                fruit.splitPower = 3;
                // The one projectile here with gravity. At 0.175 it drops slowly instead of
                // hanging where it was thrown.
                Shootable(fruit, Polygon(0.28f, 10), Palette::Magenta, 0.175f);
                fruit.insideSprite = AddArt(object, "Fruit", "bosses/parts/pomegranate",
                                            {.color = Palette::Magenta, .order = kShell, .scale = 0.55f});
                // Cracks take the place of the number, so there is no health text to fill.
                fruit.cracks = AddCracks(object, 0.28f, SortingLayers::SMALL);
            }};
}

Template ShieldCrystal() {
    return {"ShieldCrystal", [](SceneObject& object) {
                auto& crystal = object.Add<BossShieldProjectile>();
                // A kite with its widest part at x = -0.1 and its long tip at 0.28: the crystal
                // points along its own x axis, and whatever turns it has to reckon from there.
                Shootable(crystal, {{-0.3f, 0}, {-0.1f, -0.17f}, {0.28f, 0}, {-0.1f, 0.17f}}, Palette::Cyan);
                crystal.insideSprite = AddArt(object, "Crystal", "bosses/parts/crystal",
                                              {.color = Palette::Blue, .order = kShell, .scale = 0.5f});
                crystal.cracks = AddCracks(object, 0.26f, SortingLayers::SMALL);
                // The line sits on a child of its own and has no collider, so the tether neither
                // stops shots nor hurts the plane.
                SceneObject& tether = object.AddChild("Tether");
                LineRenderer& line = Line(tether, Palette::Blue.WithAlpha(0.6f), 0.05f);
                line.sortingLayer = SortingLayers::Boss;
                crystal.tether = line;
            }};
}

Template HealerCrystal() {
    return {"HealerCrystal", [](SceneObject& object) {
                auto& crystal = object.Add<BossHealerBrekable>();
                crystal.healDelay = 2;
                Shootable(crystal, Polygon(0.28f, 6), Palette::Green);
                crystal.insideSprite = AddArt(object, "Crystal", "bosses/parts/healer",
                                              {.color = Palette::Green, .order = kShell, .scale = 0.52f});
                crystal.cracks = AddCracks(object, 0.28f, SortingLayers::SMALL);
                SceneObject& tether = object.AddChild("Tether");
                LineRenderer& line = Line(tether, Palette::Green.WithAlpha(0.6f), 0.06f);
                line.sortingLayer = SortingLayers::Boss;
                crystal.tether = line;
                // Eight motes a second that live 0.9 seconds at most make about seven at a time,
                // enough to mark the healer without hiding it.
                ParticleSettings motes{.sprite = "effects/spark",
                                       .rate = 8,
                                       .loop = true,
                                       .lifetime = {0.5f, 0.9f},
                                       .speed = {0.4f, 0.9f},
                                       .size = {0.06f, 0.12f},
                                       .radius = 0.2f};
                // Handed to the crystal, which thereby decides when the motes show.
                crystal.healParticle = AddParticles(object, "Heal", motes, {.color = Palette::Green});
            }};
}

Template BlackHole() {
    return {"BlackHole", [](SceneObject& object) {
                object.Add<BlackHoleSpawner>();
                SceneObject& swirl = AddArt(object, "Swirl", "bosses/parts/black_hole",
                                            {.color = Palette::Violet, .layer = SortingLayers::Boss, .scale = 0.8f})
                                         .Object();
                swirl.Add<IdleMotion>().spin = -120;
                // Has to come before the tween, which grows from the scale it finds. OutBack
                // swings a little past full size and then settles.
                object.SetLocalScale(0);
                Tweens::Scale(object, 1, 0.3f).SetEase(Ease::OutBack);
            }};
}

// Harmful things.

Template Bullet() {
    // Carries no body, so whatever fires it has to move it; FastBullet has one for shots that are
    // driven by a velocity.
    return {"BossBullet", [](SceneObject& object) {
                auto& shape = object.Add<CircleCollider>();
                shape.SetRadius(0.13f);
                Harmful(object, "bosses/parts/bullet", 0.8f, shape);
            }};
}

Template FastBullet() {
    return {"BossFastBullet", [](SceneObject& object) {
                auto& shape = object.Add<CircleCollider>();
                shape.SetRadius(0.12f);
                Harmful(object, "bosses/parts/bullet", 0.7f, shape);
                auto& body = object.Add<Body>();
                // Kinematic, so neither gravity nor a push bends its course.
                body.type = BodyType::Kinematic;
            }};
}

Template Shockwave() {
    return {"BossShockwave", [](SceneObject& object) {
                auto& shape = object.Add<BoxCollider>();
                shape.SetSize({0.5f, 0.14f});
                Harmful(object, "bosses/parts/shockwave", 0.6f, shape);
            }};
}

// Lays out a few sets of lines ahead of time and hands them to the pattern component. They start
// hidden and without effect, so an instance does nothing until that component picks a variant and
// wakes its lines.
Template LaserPattern() {
    return {"LaserPattern", [](SceneObject& object) {
                auto& pattern = object.Add<SpawnedBossLaserPatern>();
                // Each variant: lines through the field, given by a point and an angle.
                const std::array<std::vector<std::pair<Vec2, float>>, kPatternVariants> variants{{
                    {{{0, -1}, 35}, {{0, -1}, -35}},
                    {{{-0.9f, 0}, 70}, {{0.9f, -2}, 70}, {{0, -3.2f}, 0}},
                    {{{0, -0.5f}, 0}, {{0, -2.6f}, 20}, {{0, 1.2f}, -20}},
                }};
                for (const auto& lines : variants) {
                    // One parent per variant, so that a whole set is switched on or off at once.
                    // The first is a cross of two lines through (0, -1), at 35 and -35 degrees.
                    SceneObject& variant = object.AddChild("Variant");
                    for (const auto& [at, angle] : lines) {
                        SceneObject& line = variant.AddChild("Line");
                        line.SetLayer(Layers::PlaneDamager);
                        line.SetLocalPosition(at);
                        line.SetAngle(angle);
                        // No length at first: the line has to be stretched along x before it can
                        // be seen. The y scale makes it thin, and shrinks the collider's height of
                        // 0.6 to about 0.04.
                        line.SetLocalScale({0, 0.0727f, 1});
                        auto& art = line.Add<SpriteRenderer>();
                        art.sprite = "effects/beam";
                        // A dull, dark red for the warning stage, unlike the bright one of the
                        // beams.
                        art.color = Color(0.45f, 0.12f, 0.2f, 0.9f);
                        art.sortingLayer = SortingLayers::Danger;
                        auto& solid = line.Add<BoxCollider>();
                        solid.SetSize({1.28f, 0.6f});
                        solid.isTrigger = true;
                        // Off at first, so that the plane can cross a line while it is still a
                        // warning.
                        solid.SetEnabled(false);
                    }
                    variant.SetActive(false);
                    // Kept in the order of the list above, so an index into the patterns picks the
                    // same set of lines.
                    pattern.laserPatterns.push_back(variant);
                }
            }};
}

// Beams.

namespace {

// The common core of AddBeam and Beam, so that a beam fixed to a boss and one spawned alone look
// and hit alike.
void BuildBeam(SceneObject& object, float length) {
    // The beam points along the object's forward direction, so turning the object aims it. Down is
    // the default, towards the player's side; the bombs replace it for their own beams.
    object.SetRotation(LookRotation(kDown));
    LineRenderer& line = Line(object, kBeamRed, 0.2f);
    line.sprite = "effects/beam";
    // Not drawn until whoever owns the beam fires it.
    line.SetEnabled(false);
    auto& beam = object.Add<EnemyLaser>();
    beam.MaxLength = length;
    // Balls and other parts of the fight do not block the beam, since it looks for the plane's
    // layer alone.
    beam.layerMask = Layers::Plane;
    beam.MainTextureLength = 0.5f;
}

}  // namespace

// Adds the beam at once as a child, at a place relative to the parent, so it moves along with the
// boss or bomb that carries it.
SceneObject& AddBeam(SceneObject& parent, std::string name, Vec3 at, float length) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetLocalPosition(at);
    BuildBeam(object, length);
    return object;
}

Template Beam(float length) {
    // The length goes into the name, so beams of different lengths stay different templates.
    return {fmt::format("BossBeam{}", length), [length](SceneObject& object) { BuildBeam(object, length); }};
}

// Less than a third as wide as a beam and without a laser component, so it marks where one will
// strike and does no harm itself.
SceneObject& AddWarningLine(SceneObject& parent, std::string name) {
    SceneObject& object = parent.AddChild(std::move(name));
    Line(object, kWarningRed, 0.06f);
    return object;
}

Template WarningLine() {
    // The same line as AddWarningLine draws, for warnings that are spawned alone and not tied to a
    // parent.
    return {"BossWarningLine", [](SceneObject& object) { Line(object, kWarningRed, 0.06f); }};
}

Template Portal() {
    return {"BossPortal", [](SceneObject& object) {
                SceneObject& ring = AddArt(object, "Ring", "bosses/parts/portal",
                                           {.color = Palette::Magenta, .layer = SortingLayers::Boss, .scale = 0.6f})
                                        .Object();
                ring.Add<IdleMotion>().spin = 160;
            }};
}

Template LaserBomb(int beams) {
    // Named by its number of beams, for that number is fixed once the bomb is built.
    return {fmt::format("LaserBomb{}", beams), [beams](SceneObject& object) {
                auto& bomb = object.Add<BossLaserBomb>();
                AddArt(object, "Hub", "bosses/parts/laser_bomb",
                       {.color = Palette::Red, .layer = SortingLayers::Boss, .scale = 0.6f});
                for (int i = 0; i < beams; ++i) {
                    // From corner to corner the field measures about 11.2, so a beam of 12 reaches
                    // its edge from wherever the bomb lies.
                    SceneObject& beam = AddBeam(object, "Beam", {}, 12);
                    // Replaces the downward default and spreads the beams evenly: four of them
                    // point at 0, 90, 180 and 270 degrees.
                    beam.SetRotation(LookRotation(DirectionAt(360.0f * i / beams)));
                    bomb.lasers.push_back(beam);
                    // Beams and warnings are added in pairs, so an index means the same direction
                    // in both lists. Adding to one alone would shift the pairs.
                    bomb.warningLines.push_back(AddWarningLine(object, "Warning").Get<LineRenderer>());
                }
            }};
}

Template SweepingLaserBomb() {
    return {"SweepingLaserBomb", [](SceneObject& object) {
                auto& bomb = object.Add<BossLaserBombRotate>();
                // In degrees per second. As the two beams lie opposite each other, a half turn,
                // which takes 1.5 seconds, sweeps the full circle.
                bomb.rotateSpeed = 120;
                AddArt(object, "Hub", "bosses/parts/laser_bomb",
                       {.color = Palette::Orange, .layer = SortingLayers::Boss, .scale = 0.7f});
                // Opposite directions, so the two beams form one straight line through the hub.
                for (float angle : {0.0f, 180.0f}) {
                    SceneObject& beam = AddBeam(object, "Beam", {}, 12);
                    beam.SetRotation(LookRotation(DirectionAt(angle)));
                    bomb.lasers.push_back(beam);
                    // Added in step with the beam, as in LaserBomb, so that both lists share their
                    // indices.
                    bomb.warningLines.push_back(AddWarningLine(object, "Warning").Get<LineRenderer>());
                }
            }};
}

// Six corners around a hub, with a laser for each. The corners are plain children left at the
// centre; the bomb has the radius and the list it needs to move them.
Template PulsingLaserBomb() {
    return {"PulsingLaserBomb", [](SceneObject& object) {
                auto& bomb = object.Add<LaserRotateBomb>();
                bomb.radius = 1.2f;
                AddArt(object, "Hub", "bosses/parts/pulse_bomb",
                       {.color = Palette::Red, .layer = SortingLayers::Boss, .scale = 0.6f});
                for (int corner = 0; corner < 6; ++corner) {
                    // Added before the laser, which takes the corner just added as its hit point.
                    bomb.corners.push_back(object.AddChild("Corner"));
                    SceneObject& beam = object.AddChild("Beam");
                    LineRenderer& line = Line(beam, kBeamRed, 0.14f);
                    line.sprite = "effects/beam";
                    // Hidden at first, like the other beams.
                    line.SetEnabled(false);
                    auto& laser = beam.Add<BasicBossLaser>();
                    laser.layerMask = Layers::Plane;
                    // Starts without reach, so the laser cannot touch the plane before the bomb
                    // lets it grow.
                    laser.MaxLength = 0;
                    // Ties laser and corner together, so laser 0 marks its hit with corner 0, and
                    // so on up to 5.
                    laser.hitTransform = bomb.corners.back();
                    bomb.lasers.push_back(laser);
                }
            }};
}

}  // namespace BossParts

namespace {

Template SpiralObstacle() {
    return {BossSpiralLaserSequence::laserPoolTag, [](SceneObject& object) {
                // Borrows the ordinary obstacle's whole build, so a change to LaserObstacle shows
                // up in the spiral as well. It has to run first, because the next line fetches the
                // component it adds.
                BossParts::LaserObstacle().build(object);
                // Names the spiral's own pool, the one under which BuildBosses registers this
                // obstacle.
                object.Get<LaserBrekableProjectile>()->poolTag = BossSpiralLaserSequence::laserPoolTag;
            }};
}

Template DangerZone() {
    // Carries just a picture: with neither collider nor damage layer, the mark points at the
    // danger without being one.
    return {BossBombBreakable::kDangerZoneTag, [](SceneObject& object) {
                SceneObject& mark = AddArt(object, "Mark", "bosses/parts/danger_zone",
                                           {.color = Palette::Red, .layer = SortingLayers::Boss, .scale = 0.8f})
                                        .Object();
                mark.Add<IdleMotion>().pulse = 0.08f;
            }};
}

// A medium ball of its own pool, with a mark that tells what it does.
Template SpecialBall(const char* tag, Sprite mark, Color color) {
    return {tag, [tag, mark, color](SceneObject& object) {
                auto& ball = object.Add<NormalBreakable>();
                // Gives the ball the looks and number of an ordinary medium one; what sets it
                // apart is added after it.
                BuildNumberedBall(ball, BreakableSizeType::MEDIUM);
                // Without its own tag the ball would not be told apart from ordinary medium balls
                // when it goes back to a pool. It must be the tag the pool was added with.
                ball.poolTag = tag;
                // One step above the default order, so the mark is not covered by the ball's own
                // shell.
                AddArt(object, "Mark", mark, {.color = color, .order = 1, .scale = 0.6f});
            }};
}

}  // namespace

// Has to run while the scene is being built, before a boss spawns something by tag. The same
// constant names the pool here and is used by the class that owns it, so the two cannot drift
// apart.
void BuildBosses(MainScene& scene) {
    ObjectPooler& pooler = scene.The<ObjectPooler>();
    // The largest of these pools, 12 against 3 and 5, because a spiral puts out many obstacles in
    // a row.
    pooler.AddPool(BossSpiralLaserSequence::laserPoolTag, SpiralObstacle(), 12);
    pooler.AddPool(BossBombBreakable::kDangerZoneTag, DangerZone(), 3);
    pooler.AddPool(BossReflectingOrbsSequence::specialOrbTag,
                   SpecialBall(BossReflectingOrbsSequence::specialOrbTag, "bosses/parts/orb", Palette::Cyan), 5);
    pooler.AddPool(BossSniperTurretsSequence::turretPrefabTag,
                   SpecialBall(BossSniperTurretsSequence::turretPrefabTag, "bosses/parts/turret", Palette::Red), 5);
}
