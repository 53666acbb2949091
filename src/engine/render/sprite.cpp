/*
 * Sprites are only ids into the shared library, which holds their names and sizes. An empty name
 * gives id 0 without a lookup.
 */
#include "engine/render/sprite.h"

#include "engine/render/sprite_library.h"
#include "engine/storage/assets.h"

Sprite::Sprite(std::string_view name) : id(name.empty() ? 0 : SpriteLibrary::Shared().Named(name).id) {}

bool Sprite::Exists(std::string_view name) {
    // A known name spares the look at the files.
    return SpriteLibrary::Shared().Knows(name) || Assets::Exists(SpriteLibrary::FileOf(name));
}

const std::string& Sprite::Name() const {
    return SpriteLibrary::Shared().Info(*this).name;
}

Vec2 Sprite::Size() const {
    return SpriteLibrary::Shared().Info(*this).size;
}
