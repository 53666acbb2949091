/*
 * Sends out the same pooled rocket in two rhythms: MissleBarrage from the plane on a volley count,
 * MissileDrone in pairs from its visual on a timer.
 */
#include "skills/rocket/rocket_skills.h"

#include "core/audio/audio_manager.h"
#include "core/run/game_manager.h"
#include "engine/math/random.h"
#include "skills/rocket/missile_drone_visual.h"
#include "skills/rocket/rocket_bullet.h"

namespace {
constexpr float kDamageFactor = 1;
constexpr float kLeastDroneAngle = 75;
constexpr float kMostDroneAngle = 90;
}  // namespace

void MissleBarrage::Fire() {
    AudioManager::Instance()->PlaySound(ClipType::MissileSpawn, false, false);
    Launch(RocketBullet::kPoolTag, Position(), Heading(RocketBullet::LaunchAngle()), Damage(kDamageFactor));
}

// On the first copy Get finds this very component, whose field is still empty, so it goes on to
// search. Later copies share the visual and add no handlers.
void MissileDrone::OnStarted() {
    // The visual leaves the plane once it is shown, so a later copy of this skill has it from the first.
    missileDroneVisual = Get<MissileDrone>()->missileDroneVisual;
    if (missileDroneVisual) return;

    missileDroneVisual = Object().GetInChildren<MissileDroneVisual>(Include::Inactive);
    SetShown(missileDroneVisual, true);
    auto hide = [this] { SetShown(missileDroneVisual, false); };
    // The detached body no longer goes dark with the plane, so it is hidden when the game ends
    // either way.
    GameManager::Instance()->OnGameFail.Add(this, hide);
    GameManager::Instance()->OnGameSuccess.Add(this, hide);
}

void MissileDrone::Fire() {
    AudioManager::Instance()->PlaySound(ClipType::MissileSpawn, false, false);
    for (float side : {-1.0f, 1.0f}) {
        // Each side draws its own angle, for example -80 and 88 degrees.
        const Quat rotation = Heading(side * Random().Range(kLeastDroneAngle, kMostDroneAngle));
        Launch(RocketBullet::kPoolTag, missileDroneVisual->Position(), rotation, Damage(kDamageFactor));
    }
}
