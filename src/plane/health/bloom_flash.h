#pragma once

#include "engine/math/color.h"
#include "engine/scene/ref.h"

class BloomVolume;

// Tints the glow of the whole screen for a moment. Without a volume it does nothing.
void FlashBloom(Ref<BloomVolume> volume, Color tint);
void WarnIfBloomMissing(Ref<BloomVolume> volume);
