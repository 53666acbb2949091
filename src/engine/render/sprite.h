#pragma once

#include <string>
#include <string_view>

#include "engine/math/vectors.h"

// A picture, named after its file: "planes/dart" is art/planes/dart.svg. It is a small value, loaded when first drawn,
// and rasterised at the size at which it is seen. Naming a file that does not exist throws.
//
// 100 SVG units are one world unit; under a canvas one SVG unit is one canvas unit. A root attribute
// data-slice="left top right bottom" makes a nine-slice. Art in greys takes the colour of its renderer.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    Sprite(const char* name) : Sprite(std::string_view(name)) {}

    static bool Exists(std::string_view name);

    explicit operator bool() const { return id != 0; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    Vec2 Size() const;  // in SVG units
    int Id() const { return id; }

private:
    friend class SpriteLibrary;

    int id = 0;
};
