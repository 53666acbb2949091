/*
 * Starts a 0.75 second wobble at each enabling and keeps its handle, so that OnDisabled can
 * complete it.
 */
#include "core/effects/punch_rotate.h"

#include "engine/tween/tweens.h"

namespace {
constexpr Vec3 kPunchDegrees{0, 0, 5};
constexpr float kWobbleTime = 0.75f;
constexpr int kVibrato = 8;
}  // namespace

void PunchRotate::OnEnabled() {
    wobble = Tweens::PunchRotation(Object(), kPunchDegrees, kWobbleTime, kVibrato).SetEase(Ease::OutSine);
}
