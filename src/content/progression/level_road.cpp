/*
 * Builds the scrolling road of levels on the fight page, the play button at its foot and the
 * scenery behind it. A spline gives the road its shape: it is sampled into dots for drawing and
 * handed to the progress manager, which also gets BuildBlock as the template for its level blocks.
 * The road is one object that slides vertically under the slider control, while the play button
 * hangs from the root and stays in place. Blocks and dots share one fade by screen height, so they
 * vanish together at both ends. The reward windows, the level manager and the menu controller must
 * already be in the scene.
 */
#include "content/progression/level_road.h"

#include "content/scenes/main_scene.h"
#include "content/widgets/flourishes.h"
#include "content/widgets/kit.h"
#include "content/widgets/world_art.h"
#include "core/menu/menu_button_controller.h"
#include "core/run/level_manager.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/idle_motion.h"
#include "engine/scene/spline_path.h"
#include "progression/cards/card_information_panel.h"
#include "progression/rewards/progression_reward_pop_up.h"
#include "progression/road/level_progress_block.h"
#include "progression/road/level_progress_manager.h"
#include "progression/road/level_progress_slider_control.h"
#include "progression/road/play_button.h"

namespace {

// World units.
constexpr float kRoadScale = 0.73f;
// Height of the first block while the road is at its start; the road object itself is placed here,
// because that block is at height 0 in road units.
constexpr float kFirstBlockY = -1.5f;
constexpr float kLastBlockY = 2;  // with the road scrolled to its end
constexpr float kPlayButtonY = -3.23f;

// The road's own units: it zigzags from one side to the other between two blocks.
constexpr float kSwing = 0.7f;
constexpr float kSpacing = LevelProgressManager::kBlockSpacing;
// Two neighbouring blocks are 2 * kSwing = 1.4 apart sideways, so this rise makes the slanted
// distance between them exactly kSpacing. The spacing must stay above 1.4, or there is no real
// root.
const float kRise = std::sqrt(kSpacing * kSpacing - 4 * kSwing * kSwing);

constexpr float kOutlineBrightness = 1.35f;  // so that the dimmed blocks ahead still shine

// Sorting orders within the road's layer: blocks cover the path, and the play button covers both.
enum Order { kPathOrder, kBlockOrder, kButtonOrder };

struct BlockLook {
    LevelType type;
    const char* name;
    Color color;
};

// BuildBlock makes one hexagon for each entry, and the name also picks the picture, as in
// "road/block_easy".
constexpr BlockLook kBlockLooks[] = {
    {LevelType::EASY, "easy", Palette::Cyan},    {LevelType::MEDIUM, "medium", Palette::Gold},
    {LevelType::HARD, "hard", Palette::Red},     {LevelType::BRIDGE, "bridge", Palette::Orange},
    {LevelType::SNAKE, "snake", Palette::Green}, {LevelType::WALL, "wall", Palette::Violet},
};

// The road fades out under the title and behind the play button.
float VisibilityAt(float y) {
    // The smaller of two ramps wins. The upper one falls from 1 at 3.12 to 0 at 3.6, so a height
    // of 3.36 gives a half; the lower one rises from 0 at -3.33 to 1 at -2.83.
    return std::min(InverseLerp(3.6f, 3.12f, y), InverseLerp(kPlayButtonY - 0.1f, kPlayButtonY + 0.4f, y));
}

class FadeAtRoadEnds : public Component {
    void LateUpdate() override {
        CanvasGroup& group = *Get<CanvasGroup>();
        group.alpha = VisibilityAt(Position().y);
        // A block that is half faded or more lets taps through, so that one sliding behind the
        // play button does not catch them.
        group.blocksTaps = group.alpha > 0.5f;
    }
};

// A stretch of the path as a row of dots; dense ones make a line.
class PathDots : public Renderer {
public:
    std::vector<Vec3> dots;
    float radius = 0;

    void Draw(DrawList& list) override {
        // The corners run round the square from the bottom left. The radius is added after the dot
        // is turned into world space, so the road's scale of 0.73 moves the dots closer together
        // but does not shrink them.
        const Vec2 across{radius, radius}, down{radius, -radius};
        for (Vec3 dot : dots) {
            const Vec2 at = Object().ToWorld(dot).Flat();
            const float alpha = VisibilityAt(at.y);
            if (alpha == 0) continue;
            list.Picture(disc, {at - across, at + down, at + across, at - down}, color.WithAlpha(alpha), material);
        }
    }

private:
    Sprite disc = "ui/disc";
};

// It curves from behind the play button to the first block, which stands at height 0.
Spline RoadSpline() {
    // The curve ends at the first block, on the left side; from there on even blocks stand left
    // and odd ones right.
    const Spline curve({{0, -1.9f}, {-0.12f, -1.4f}, {-0.52f, -0.75f}, {-kSwing, 0}});
    std::vector<Vec3> points = curve.Sample(0, curve.Length(), 0.05f);
    const float tail = LevelProgressManager::kFirstBlockDistance - curve.Length();
    // A straight tail under the curve makes up the missing length, so that the first block stands
    // at kFirstBlockDistance along the path. The curve has to be shorter than that distance, or
    // the tail would point upwards.
    points.insert(points.begin(), points.front() + kDown * tail);
    for (int block = 1; block <= LevelProgressManager::kBlockCount; ++block)
        points.push_back({block % 2 == 0 ? -kSwing : kSwing, block * kRise});
    // Straight pieces keep the length from block to block at kSpacing; a smooth curve through the
    // same points would be longer, and distances along the path would no longer match the blocks.
    return Spline::Straight(points);
}

PathDots& AddStretch(SceneObject& road, std::string name, std::vector<Vec3> dots, float radius) {
    PathDots& stretch = road.AddChild(std::move(name)).Add<PathDots>();
    stretch.sortingLayer = SortingLayers::Road;
    stretch.sortingOrder = kPathOrder;
    stretch.dots = std::move(dots);
    stretch.radius = radius;
    return stretch;
}

// Lets widgets stand on the road, at the size that they have in the menu.
void AddRoadCanvas(SceneObject& object, Order order, float parentScale) {
    // Dividing by the parent's scale cancels it: a block under the road at 0.73 ends up at the
    // same world size as the play button, which is passed a parent scale of 1.
    object.SetLocalScale(Canvas::kWorldUnitsPerCanvasUnit / parentScale);
    AsBox(object);
    Canvas& canvas = object.Add<Canvas>();
    canvas.sortingLayer = SortingLayers::Road;
    canvas.sortingOrder = order;
}

IdleMotion& AddMotion(SceneObject& object, float pulse, Vec2 bob, float period) {
    IdleMotion& motion = object.Add<IdleMotion>();
    motion.pulse = pulse;
    motion.bob = bob;
    motion.period = period;
    return motion;
}

// It runs once for each block that is made from the template, so it must not rely on a particular
// level. The number starts empty and the signal and the new skill start hidden, for
// LevelProgressBlock to fill in.
void BuildBlock(SceneObject& object) {
    AddRoadCanvas(object, kBlockOrder, kRoadScale);
    object.Add<CanvasGroup>();
    object.Add<SplinePositioner>();
    object.Add<FadeAtRoadEnds>();
    LevelProgressBlock& block = object.Add<LevelProgressBlock>();

    auto signal = Box(object, "CurrentLevel").Hidden();
    Halo(signal, 640, kWhite);
    AddMotion(Icon(signal, "Brackets", "road/signal", 385).At(0, -6), 0.04f, {}, 1.4f);
    block.currentLevelSignal = signal;

    auto button = TapArea(object, "LevelBlockButton").Size(190, 210);
    button.OnClick(button.Add<ConditionalButtonBlocker>(), &ConditionalButtonBlocker::ClickHandler);
    SceneObject& face = *button.face;
    for (const BlockLook& look : kBlockLooks) {
        auto hexagon = Icon(Box(face, look.name), "Hexagon", fmt::format("road/block_{}", look.name), 300,
                            look.color.Scaled(kOutlineBrightness));
        // The hexagon wears the brightened colour, while the list keeps the plain one beside it.
        block.levelProgressBlockSprites.push_back({look.type, {hexagon}, look.color});
    }
    block.levelText = Label(face, "Number", "", 66).Size(136, 90);

    auto chest = HexIcon(face, "Chest", "icons/chest", 76, Palette::Gold).At(72, -70);
    IdleMotion& hop = AddMotion(chest, 0.08f, {0, 5}, 0.9f);
    // The chest stands still at first; the block holds the motion in iconAnims to switch it on.
    hop.SetEnabled(false);
    block.iconAnims = {hop};

    auto newSkill = HexIcon(face, "NewSkill", {}, 112, Palette::Violet).At(92, 70).Hidden();
    block.newSkillNode = newSkill;
    block.newSkillIcon = newSkill.icon;
    block.newSkillIcon->color = Palette::Text;
}

void BuildPlayButton(MainScene& scene, LevelProgressManager& manager) {
    SceneObject& stand = manager.Object().AddChild("Foot");
    AddRoadCanvas(stand, kButtonOrder, 1);
    stand.SetLocalPosition({0, kPlayButtonY});

    auto root = Box(stand, "PlayButton").Size(540, 196);
    // Base and face are equally tall and 16 units apart, which gives the button its thickness.
    auto base = Picture(root, "Base", "ui/solid").Fill({.top = 16});
    auto face = Picture(root, "Face", "ui/solid").Fill({.bottom = 16});
    Picture(face, "Gloss", "ui/gloss").Fill();
    Label(face, "Label", Tr("Generic.Play"), 78, Palette::Space).Size(480, 100).At(0, 22);
    manager.levelText = Label(face, "Level", "", 34, Palette::Space.WithAlpha(0.75f)).Size(480, 48).At(0, -50);
    manager.playButton3DSprite = face;
    manager.playButtonBackgroundSprites = {base};
    AddShine(*base);
    AddShine(*face);

    PlayButton& button = root.Add<PlayButton>();
    button.face = face;
    // Pressed, the face comes down to the height of the base, a way of 16 units.
    button.pressedY = base.Object().LocalPosition().y;
    // Both windows are looked up here, which is why the level rewards have to be built first.
    button.blockersTransforms = {scene.The<ProgressionRewardPopUp>().Object(),
                                 scene.The<CardInformationPanel>().panelTransform};
}

// Bodies that pass as the campaign goes on: one in every `gap` world units, on alternating sides.
struct Scenery {
    const char* sprite;
    float slowness;
    Vec2 first;  // on the screen, at the first level
    float gap;
    float scale;
    int order;
};

constexpr Scenery kPlanets{"road/planet", 16, {1.75f, 2.85f}, 7.5f, 0.43f, -10};
constexpr Scenery kMoons{"road/moon", 30, {-1.55f, 3.2f}, 5.2f, 0.3f, -20};
constexpr std::array kSceneryColors{Palette::Violet, Palette::Blue, Palette::Magenta, Palette::Cyan, Palette::Orange};

SceneObject& AddScenery(SceneObject& parent, const Scenery& scenery, int level) {
    SceneObject& layer = parent.AddChild("Scenery");
    // The layer moves slowness times less than the road, so this is the index of the body that is
    // about level with the player. Its neighbours on both sides are made too, and the others are
    // left out.
    const int nearest = RoundToInt(level * kSpacing / scenery.slowness / scenery.gap);
    // Side, height and colour follow from the index alone, so a body looks the same from whichever
    // level it is built. With nearest = 4, planets 3, 4 and 5 stand left, right and left, in cyan,
    // orange and violet; at nearest = 0 there are just 0 and 1.
    for (int i = std::max(nearest - 1, 0); i <= nearest + 1; ++i) {
        const Vec2 at{i % 2 == 0 ? scenery.first.x : -scenery.first.x,
                      Camera::kHalfHeight + scenery.first.y + i * scenery.gap};
        const Color color = kSceneryColors[i % kSceneryColors.size()];
        AddArt(layer, "Body", scenery.sprite, {color, SortingLayers::Background, scenery.order, at, scenery.scale});
    }
    return layer;
}

Renderer& AddDust(SceneObject& parent) {
    const ArtStyle style{.color = Palette::Dim, .layer = SortingLayers::Background, .order = -30};
    SpriteRenderer& dust = AddArt(parent, "Dust", "road/dust", style);
    // The sprite covers the whole view, and the tiling repeats the picture once in 2.6 world
    // units, so its grain keeps its size on a wider view.
    dust.size = Vec2(Camera::kHalfWidth, Camera::kHalfHeight) * 2.0f;
    dust.material.tiling = *dust.size / 2.6f;
    return dust;
}

void BuildScrolling(SceneObject& root, SceneObject& slider, int level) {
    auto& control = root.Add<LevelProgressSliderControl>();
    control.sliderObject = slider;
    control.minY = kFirstBlockY;
    // The road slides down as the campaign goes on, so on a long road this end value is below
    // minY. It puts the last block, kBlockCount - 1 rises above the first, at kLastBlockY.
    control.maxY = kLastBlockY - (LevelProgressManager::kBlockCount - 1) * kRise * kRoadScale;
    control.sensivity = -1;
    control.parallaxSliderObject = AddScenery(root, kPlanets, level);
    control.parallaxSliderObject_2 = AddScenery(root, kMoons, level);
    // The amounts stand in the same order as the two scenery objects above: planets, then moons.
    control.parallaxAmount = {kPlanets.slowness, kMoons.slowness};
    control.parallaxLayers = {AddDust(root)};
    control.parallaxDefaultSpeedMultiplier = 40;
}

}  // namespace

void BuildLevelRoad(MainScene& scene) {
    SceneObject& root = scene.world.AddChild("LevelRoad");
    auto& manager = root.Add<LevelProgressManager>();

    SceneObject& road = root.AddChild("Road");
    road.SetLocalScale(kRoadScale);
    road.SetLocalPosition({0, kFirstBlockY});
    SplinePath& path = road.Add<SplinePath>();
    path.spline = RoadSpline();
    constexpr float kHere = LevelProgressManager::kFirstBlockDistance;
    // Dots 0.2 apart with a radius of 0.04 stay separate, while those of the completed stretch,
    // 0.02 apart, run into a solid line. At first that line ends at the first block.
    AddStretch(road, "Ahead", path.spline.Sample(kHere, path.Length(), 0.2f), 0.04f).color = Color::Hex(0x3F4A8F);
    manager.completedStretch = AddStretch(road, "Completed", path.spline.Sample(0, kHere, 0.02f), 0.036f);
    manager.path = path;
    manager.parentTransform = road;
    manager.blockTemplate = {"LevelBlock", BuildBlock};

    BuildPlayButton(scene, manager);
    BuildScrolling(root, road, scene.The<LevelManager>().Level());
    // The road lives in the world and not under the fight page, so the menu has to be told that it
    // belongs to that page.
    scene.The<MenuButtonController>().Entry(PanelType::FIGHT).extraObjects.push_back(root);
}
