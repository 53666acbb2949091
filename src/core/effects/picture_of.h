#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

// What an effect works on: its object's image, or else its sprite. Without either, an effect does nothing.
inline Ref<Renderer> PictureOf(const Component& effect) {
    if (Ref<Image> image = effect.Get<Image>()) return image;
    return effect.Get<SpriteRenderer>();
}
