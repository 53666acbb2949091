/*
 * Builds the templates for what abilities put on the plane and in the world, and stores one in
 * each ability. FitAbilityObjects picks a template by the ability's name; for the barrier and the
 * wingman that object carries a second template for the thing it places. Templates run their
 * builder later, when an object is made, so the builders hold the ability by a weak pointer and
 * lock it then. The same two placed objects can also be built as samples for the demonstrations.
 */
#include "content/loadout/ability_objects.h"

#include "content/plane/projectiles.h"
#include "content/widgets/kit.h"
#include "content/widgets/world_art.h"
#include "engine/physics/collider.h"
#include "engine/scene/idle_motion.h"
#include "loadout/abilities/ability_so.h"
#include "loadout/abilities/asistant_plane_ability.h"
#include "loadout/abilities/barrier_ability.h"
#include "loadout/abilities/ghost_ability.h"
#include "loadout/abilities/shockwave_ability.h"
#include "loadout/demos/move_samples.h"

namespace {

// The barrier is drawn at its own scale of 1 and shown at Barrier::kScale.
constexpr Vec2 kBarrierSize{2.4f / Barrier::kScale, 0.75f / Barrier::kScale};
constexpr float kWingmanSize = 0.6f;
// It is placed on the plane's nose, so it is drawn over the plane's picture and rank.
constexpr int kOverPlane = 4;

Template ShockWaveEffect() {
    return PooledEffect("DamageShockWave", 0.6f, [](SceneObject& object) {
        // A single particle that grows from a tenth of its size to the whole, so the ring widens
        // from 1.2 to 12 units in 0.45 seconds.
        ParticleSettings ring{.sprite = "loadout/shockwave_ring",
                              .burst = 1,
                              .duration = 0,
                              .lifetime = {0.45f, 0.45f},
                              .size = {12, 12},
                              .sizeOverLife = {{0, 0.1f}, {1, 1}}};
        AddParticles(object, "Ring", ring, {.color = Palette::Cyan});
        AddParticles(object, "Sparks", SparkBurst(30, 4), {.color = kWhite});
        AddParticles(object, "Flash", FlashBurst(2.5f), {.color = Palette::Cyan});
    });
}

// A gauge in the world that empties with the barrier's life.
Ref<Image> AddLifeGauge(SceneObject& parent, Vec2 at, float width) {
    SceneObject& holder = AddWorldCanvas(parent, "Gauge", SortingLayers::Effects, 5, Barrier::kScale);
    holder.SetLocalPosition(at);
    auto track = Picture(holder, "Track", "ui/pill", Palette::Track).Size(width, 22);
    auto fill = Picture(track, "Fill", "ui/pill", Palette::Cyan).Fill();
    // Lowering the fill amount shortens the bar along its width, while the track behind it stays
    // whole and shows how much is gone.
    fill->fill = Image::Fill::Horizontal;
    return fill;
}

}  // namespace

Template BarrierObject(std::shared_ptr<AbilitySO> ability, bool sample) {
    // The ability keeps this template, so the template must not keep the ability.
    return {"Barrier", [weak = std::weak_ptr(ability), sample](SceneObject& object) {
                // This runs for each object built, not when the template is made. The ability must
                // still be alive then, or the pointer is null and myAbilitySO is left empty.
                std::shared_ptr<AbilitySO> ability = weak.lock();
                // It starts with no size and so can't be seen until something raises the scale.
                object.SetLocalScale(0);
                object.SetLayer(Layers::Shield);
                // Both branches must give one reference type, so the two classes have to stay
                // related by inheritance. The wingman's pair is set up in separate branches
                // instead.
                auto& barrier = sample ? object.Add<BarrierSample>() : object.Add<Barrier>();
                barrier.myAbilitySO = ability;
                auto& trigger = object.Add<BoxCollider>();
                trigger.isTrigger = true;
                // A little smaller than the picture, so that a touch at its soft edge doesn't
                // count. At Barrier::kScale the wall is 2.4 by 0.75 and the trigger 2.28 by 0.525.
                trigger.SetSize({kBarrierSize.x * 0.95f, kBarrierSize.y * 0.7f});

                auto& wall = AddArt(object, "Wall", "loadout/barrier_wall", {.layer = SortingLayers::Effects});
                wall.size = kBarrierSize;
                wall.material.glow = 30;
                wall.material.glowColor = Palette::Cyan;
                // The pulse belongs to the wall's own object; on the root it would compete with
                // the scale that makes the barrier appear.
                wall.Object().Add<IdleMotion>().pulse = 0.03f;
                AddParticles(object, "Sparks",
                             {.sprite = "effects/spark",
                              .rate = 24,
                              .loop = true,
                              .lifetime = {0.3f, 0.6f},
                              .speed = {0.5f, 1.5f},
                              .size = {0.3f, 0.5f},
                              .area = {kBarrierSize.x * 0.8f, 0.4f}},
                             {.color = Palette::Cyan});
                // The wall's upper edge is at half its height, so 0.62 puts the gauge just above
                // it: 0.465 against 0.375 once the barrier is at full scale.
                barrier.fillAmountImage = AddLifeGauge(object, {0, kBarrierSize.y * 0.62f}, 160);
            }};
}

Template WingmanObject(std::shared_ptr<AbilitySO> ability, bool sample) {
    return {"Wingman", [weak = std::weak_ptr(ability), sample](SceneObject& object) {
                std::shared_ptr<AbilitySO> ability = weak.lock();
                object.SetLocalScale(0);
                auto& body =
                    AddArt(object, "Body", "loadout/wingman", {.layer = SortingLayers::Plane, .order = kOverPlane});
                body.size = Vec2{kWingmanSize, kWingmanSize};
                // The body alone bobs. The muzzle and the exhaust hang on the root, so the firing
                // point doesn't sway with the picture.
                body.Object().Add<IdleMotion>().bob = {0.03f, 0.05f};
                AddParticles(object, "Exhaust",
                             {.sprite = "effects/glow",
                              .rate = 30,
                              .loop = true,
                              .lifetime = {0.15f, 0.3f},
                              .speed = {1, 2},
                              .size = {0.12f, 0.2f},
                              .direction = -90,
                              .spread = 20},
                             {.color = Palette::Green, .at = {0, -0.3f}});
                SceneObject& muzzle = object.AddChild("Muzzle");
                // The body reaches 0.3 above the centre, half of kWingmanSize, so shots start just
                // past its nose. The exhaust starts at the opposite edge, at -0.3.
                muzzle.SetLocalPosition({0, 0.32f});
                if (sample) {
                    auto& wingman = object.Add<AsistantPlaneSample>();
                    wingman.myAbilitySO = ability;
                    wingman.projectilePoint = muzzle;
                } else {
                    auto& wingman = object.Add<AsistantPlane>();
                    wingman.myAbilitySO = ability;
                    wingman.projectilePoint = muzzle;
                }
            }};
}

namespace {

// The names compared here must match abilityName exactly. AbilityDemo chooses by the same names,
// so a renamed or added ability has to be changed in both places.
Template AbilityObject(std::shared_ptr<AbilitySO> ability) {
    const std::string& name = ability->abilityName;
    if (name == "Ghost") return {"GhostAbility", [](SceneObject& object) { object.Add<GhostAbility>(); }};
    if (name == "Shockwave") {
        return {"ShockwaveAbility", [weak = std::weak_ptr(ability)](SceneObject& object) {
                    object.Add<ShockwaveAbility>().myAbilitySO = weak.lock();
                }};
    }
    if (name == "Barrier") {
        return {"BarrierAbility", [weak = std::weak_ptr(ability)](SceneObject& object) {
                    std::shared_ptr<AbilitySO> ability = weak.lock();
                    // The inner template takes a weak pointer of its own from this one, so the
                    // locked pointer can end with the builder.
                    object.Add<BarrierAbility>().barrierPrefab = BarrierObject(ability, false);
                }};
    }
    // Every name not matched above ends up here and gets the wingman, so a new ability needs a
    // branch before this line.
    return {"AsistantPlaneAbility", [weak = std::weak_ptr(ability)](SceneObject& object) {
                std::shared_ptr<AbilitySO> ability = weak.lock();
                object.Add<AsistantPlaneAbility>().asistantPrefab = WingmanObject(ability, false);
            }};
}

}  // namespace

void FitAbilityObjects(MainScene& scene, const std::vector<std::shared_ptr<AbilitySO>>& abilities) {
    // From here the ability owns its template. A shared pointer to the ability inside it would
    // close a circle, and neither would ever be freed.
    for (const std::shared_ptr<AbilitySO>& ability : abilities) ability->abilityObjectPrefab = AbilityObject(ability);
    AddPool(scene, ShockWaveEffect(), 1);
}
