/*
 * Tweens a bloom volume's tint to a colour and then to white, and logs an error when the volume is
 * missing.
 */
#include "plane/health/bloom_flash.h"

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kFadeTime = 0.15f;
}

void FlashBloom(Ref<BloomVolume> volume, Color tint) {
    if (!volume) return;
    Tweens::Sequence(volume.Get())
        .Append(Tweens::Field(*volume, volume->tint, tint, kFadeTime))
        .Append(Tweens::Field(*volume, volume->tint, kWhite, kFadeTime));
}

void WarnIfBloomMissing(Ref<BloomVolume> volume) {
    if (!volume) Log::Error("Bloom efekti bulunamadı! Volume'a eklediğinizden emin olun.");
}
