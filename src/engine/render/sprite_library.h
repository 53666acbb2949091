#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/sprite.h"

// What is known of a sprite without drawing it. Lengths are in SVG units.
struct SpriteInfo {
    std::string name;
    Vec2 size;
    Vec2 lowBorder;   // left and bottom
    Vec2 highBorder;  // right and top
    bool isCameraPicture = false;

    bool IsSliced() const { return lowBorder + highBorder != Vec2(0); }
};

// Every sprite that has been named in this process. Main thread only.
class SpriteLibrary {
public:
    static SpriteLibrary& Shared();
    static std::string FileOf(std::string_view name);

    Sprite Named(std::string_view name);
    Sprite AddCameraPicture(Vec2 size);
    bool Knows(std::string_view name) const { return byName.contains(name); }
    const SpriteInfo& Info(Sprite sprite) const { return sprites[sprite.id]; }

private:
    Sprite Add(SpriteInfo info);

    std::deque<SpriteInfo> sprites{1};  // the first is the empty sprite
    std::unordered_map<std::string_view, Sprite> byName;
};
