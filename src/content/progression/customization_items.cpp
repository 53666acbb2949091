/*
 * Creates the data objects for all the looks a plane can wear. Item fills the fields that every
 * kind shares, and ColorPack, Pattern and Trail then add their own payload: a material, a list of
 * sprites or a template. Nothing is placed in a scene here; a trail's particles come into being
 * when its template is run. Each call of CustomizationItems makes new objects, so code that
 * compares items by pointer must share one list.
 */
#include "content/progression/customization_items.h"

#include "content/plane/plane_models.h"
#include "content/widgets/palette.h"
#include "content/widgets/world_art.h"
#include "core/effects/trail_cleaner.h"
#include "engine/render/trail_renderer.h"

namespace {

template <class T>
std::shared_ptr<T> Item(UnlockableItemType type, const std::string& id) {
    // The text key and the icon path both derive from the ID: "color_solar" gives
    // "Customization.color_solar" and "customization/color_solar". Changing an ID therefore means
    // changing the text and the picture too.
    auto item = std::make_shared<T>();
    item->itemType = type;
    item->itemId = id;
    item->itemDescription = "Customization." + id;
    item->itemIcon = "customization/" + id;
    return item;
}

std::shared_ptr<UnlockableItemData> ColorPack(const std::string& name, Color color) {
    auto pack = Item<ColorPackItemData>(UnlockableItemType::ColorPack, "color_" + name);
    pack->colorMaterial = Material{.tint = color, .recolor = true};
    return pack;
}

std::shared_ptr<UnlockableItemData> Pattern(const std::string& name, const std::vector<PlaneModel>& models) {
    auto pattern = Item<PatternItemData>(UnlockableItemType::Pattern, "pattern_" + name);
    // Sprites are added in the order of `models`, so a plane's index there is also the index of
    // its picture here. The path joins the pattern's name and the plane's name with an underscore,
    // and a new plane needs one picture for each pattern.
    for (const PlaneModel& model : models) {
        pattern->patternSprites.push_back(fmt::format("planes/patterns/{}_{}", name, model.profile->planeName));
    }
    return pattern;
}

std::shared_ptr<UnlockableItemData> Trail(const std::string& name, void (*build)(SceneObject&)) {
    auto trail = Item<TrailItemData>(UnlockableItemType::Trail, "trail_" + name);
    // The template takes the item's ID as its name and captures just a plain function pointer, so
    // it does not depend on the item staying alive.
    trail->trailPrefab = {trail->itemId, [build](SceneObject& object) {
                              // A trail is attached tipped over; this stands it up in the screen's plane again.
                              SceneObject& upright = object.AddChild("Upright");
                              upright.SetLocalRotation(RotationFromEuler({90, 0, 0}));
                              build(upright);
                          }};
    return trail;
}

// Shared by the particle trails. It overrides the caller's loop and direction, so that a stream
// never ends and always flows downwards, away from the plane's nose; everything else is the
// caller's choice.
void AddStream(SceneObject& parent, ParticleSettings settings) {
    settings.loop = true;
    settings.direction = -90;
    AddParticles(parent, "Stream", std::move(settings), {.layer = SortingLayers::Plane, .order = -4});
}

// This one is a ribbon and not particles, so it bypasses AddStream and sets the same layer and
// order by hand. Its drift points down, as the streams do.
void Comet(SceneObject& parent) {
    auto& ribbon = parent.Add<TrailRenderer>();
    ribbon.sortingLayer = SortingLayers::Plane;
    ribbon.sortingOrder = -4;
    ribbon.sprite = "effects/beam";
    ribbon.color = Palette::Cyan;
    ribbon.material.additive = true;
    ribbon.time = 0.5f;
    ribbon.width = 0.5f;
    ribbon.drift = {0, -3};
    parent.Add<TrailCleaner>();
}

void Embers(SceneObject& parent) {
    AddStream(parent, {.sprite = "effects/shard",
                       .rate = 36,
                       .lifetime = {0.5f, 0.8f},
                       .speed = {1.2f, 2.4f},
                       .size = {0.08f, 0.18f},
                       .spin = {-300, 300},
                       .spread = 36,
                       .palette = {Palette::Gold, Palette::Orange}});
}

void Stardust(SceneObject& parent) {
    AddStream(parent, {.sprite = "effects/star",
                       .rate = 26,
                       .lifetime = {0.6f, 1},
                       .speed = {1, 1.8f},
                       .size = {0.14f, 0.32f},
                       .spread = 20,
                       .area = {0.5f, 0},
                       .palette = {Palette::Violet, Palette::Magenta, kWhite}});
}

void Ripples(SceneObject& parent) {
    // Both ends of each range are equal, so the rings are identical and evenly spaced. Each grows
    // from a quarter of its size to the whole, 0.175 to 0.7, and at 7 a second with a life of 0.75
    // about five are alive at once.
    AddStream(parent, {.sprite = "effects/ring",
                       .rate = 7,
                       .lifetime = {0.75f, 0.75f},
                       .speed = {2, 2},
                       .size = {0.7f, 0.7f},
                       .spread = 0,
                       .sizeOverLife = {{0, 0.25f}, {1, 1}},
                       .palette = {Palette::Green}});
}

}  // namespace

UnlockableItems CustomizationItems() {
    // Loaded once and passed to all four patterns, so their sprite lists share one order.
    std::vector<PlaneModel> models = LoadPlaneModels();
    return {
        ColorPack("solar", Palette::Gold),
        ColorPack("toxic", Palette::Green),
        ColorPack("nebula", Palette::Violet),
        ColorPack("rose", Palette::Magenta),
        Pattern("stripes", models),
        Pattern("waves", models),
        Pattern("lattice", models),
        Pattern("stars", models),
        Trail("comet", Comet),
        Trail("embers", Embers),
        Trail("stardust", Stardust),
        Trail("ripples", Ripples),
    };
}
