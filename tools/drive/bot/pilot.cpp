#include "drive/bot/pilot.h"

#include <algorithm>

#include "drive/bot/flight_plan.h"
#include "drive/driver.h"
#include "engine/render/camera.h"
#include "loadout/abilities/ability_use.h"
#include "plane/control/plane_gameplay_area.h"

namespace {

constexpr int kFramesForEachGlance = 3;
constexpr float kEdgeMargin = 0.45f;  // a little more than the plane's own, or the drag would run on without it
constexpr float kCorrection = 0.35f;  // the share of the way left that the finger goes in a frame

// A press lifts the plane, so the finger comes down above it, though never among the buttons at the top.
constexpr Vec2 kGripOffset{0, 0.8f};
constexpr Bounds kGripArea{{-2, -4}, {2, 3}};
constexpr Bounds kGlass{{-Camera::kHalfWidth, -Camera::kHalfHeight}, {Camera::kHalfWidth, Camera::kHalfHeight}};

bool IsAbilityCharged(const SceneObject& plane) {
    Ref<AbilityUse> ability = plane.Get<AbilityUse>();
    return ability && ability->chargeReady && ability->chargeReady->ActiveSelf();
}

}  // namespace

void Pilot::Fly(SceneObject& plane) {
    const Vec2 place = plane.Position().Flat();
    if (frame++ % kFramesForEachGlance == 0) {
        sight.Look();
        const Bounds area = plane.Get<PlaneGameplayArea>()->Bounds();
        goal = ChooseGoal(sight, place, {area.min + kEdgeMargin, area.max - kEdgeMargin});

        const bool seesTarget = std::ranges::count(sight.Noticed(), Sighting::Kind::Target, &Sighting::kind) > 0;
        if (finger && seesTarget && IsAbilityCharged(plane)) return LetGo();
    }
    Steer(place);
}

void Pilot::Hover(SceneObject& plane) {
    if (!goal) goal = plane.Position().Flat();
    Steer(plane.Position().Flat());
}

void Pilot::Steer(Vec2 plane) {
    if (finger) {
        *finger += ClampLength((*goal - plane) * kCorrection, kHandSpeed / Driver::kFramesPerSecond).Flat();
        if (!kGlass.Contains(*finger)) return LetGo();
    } else {
        finger = glm::clamp(plane + kGripOffset, kGripArea.min, kGripArea.max);
    }
    game.Touch(Screen::ToViewport(*finger));
}

void Pilot::LetGo() {
    if (std::exchange(finger, {})) game.Release();
}
