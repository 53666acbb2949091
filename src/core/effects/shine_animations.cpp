/*
 * Drives a float of the picture's material from 0 to 1 in an endless sequence, by default with a
 * pause between sweeps. The first component builds its sequence once and keeps no handle; the
 * second keeps both the handle and the picture, so that it can be restarted and switched. Its
 * public calls go through HasMaterial, which looks for the picture again if there is none yet.
 */
#include "core/effects/shine_animations.h"

#include "core/effects/picture_of.h"
#include "engine/platform/log.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kSweepTime = 1;
constexpr float kRestTime = 1;
}  // namespace

// A tween, since a routine would end for good the first time that the picture's screen is closed.
void ShineLocationAnimation::OnStarted() {
    Ref<Renderer> picture = PictureOf(*this);
    if (!picture) return;
    // The tween is linear because SmoothStep does the easing: a share of 0.25 gives about 0.156.
    auto show = [picture](float share) { picture->material.shineLocation = SmoothStep(0, 1, share); };
    Tweens::Sequence(this)
        .Append(Tweens::Value(this, 0, 1, kSweepTime, show).SetEase(Ease::Linear))
        .AppendInterval(kRestTime)
        .SetLoops(kForever)
        .Unscaled();
}

void ShineAnimationWithIndepentTimeScale::OnStarted() {
    if (playOnStart) BuildAndPlay();
}

void ShineAnimationWithIndepentTimeScale::PrepareMaterial() {
    // Set even when the search fails, so that EnableKeyword doesn't repeat this first search;
    // HasMaterial still retries.
    prepared = true;
    picture = PictureOf(*this);
    if (picture) return;
    Log::Error("No Image or SpriteRenderer component found on {}", Object().name);
    Log::Error("Failed to get material on {}. matInstance: False, wasActive: {}", Object().name,
               Object().ActiveSelf() ? "True" : "False");
}

bool ShineAnimationWithIndepentTimeScale::HasMaterial(const char* warningStart, const char* errorStart) {
    if (picture) return true;
    Log::Warning("{} on {}, trying to reinitialize...", warningStart, Object().name);
    PrepareMaterial();
    if (!picture) Log::Error("{} on {}", errorStart, Object().name);
    return static_cast<bool>(picture);
}

void ShineAnimationWithIndepentTimeScale::BuildAndPlay() {
    if (!HasMaterial("Material is null in BuildAndPlay", "Cannot start shine animation, material is still null"))
        return;

    auto show = [this](float location) { picture->material.*propertyName = location; };
    // Two live sequences would write the same value, so a restart ends the old one.
    sequence.Kill();
    sequence = Tweens::Sequence(this).SetLoops(kForever).Unscaled();
    if (restartFromZeroEachLoop) sequence.AppendCallback([show] { show(0); });
    sequence.Append(Tweens::Value(this, 0, 1, sweepDuration, show).SetEase(Ease::InOutSine));
    // With the default values a loop takes 0.75 + 0.35 = 1.1 seconds.
    if (cooldown > 0) sequence.AppendInterval(cooldown);
}

void ShineAnimationWithIndepentTimeScale::EnableKeyword(bool enable) {
    // A card built in a closed menu asks before its object has first been shown.
    if (!prepared) PrepareMaterial();
    if (!HasMaterial("Material is null", "Material is still null in ShineAnimationWithIndepentTimeScale")) return;
    picture->material.shineOn = enabledShine = enable;
}
