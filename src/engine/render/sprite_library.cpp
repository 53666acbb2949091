/*
 * Gives each sprite name an id and keeps what the root tag of its SVG file says about size and
 * borders. Named reads a file's header the first time and answers from byName afterwards. Ids are
 * indices into sprites, so entries are only ever added.
 */
#include "engine/render/sprite_library.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/storage/assets.h"

namespace {

// The result points into the text given, which must outlive it. Without a closing bracket it runs
// to the end.
std::string_view RootTag(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    return start == svg.npos ? std::string_view() : svg.substr(start, svg.find('>', start) - start);
}

// The numbers that an attribute's value begins with.
std::vector<float> Numbers(std::string_view tag, const std::string& attribute) {
    const std::string key = attribute + '=';
    // The name must follow a space, or "width" would also be found inside "stroke-width".
    std::size_t at = tag.find(key);
    while (at != tag.npos && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) at = tag.find(key, at + 1);
    if (at == tag.npos) return {};

    std::string value(tag.substr(at + key.size()));
    // Commas and spaces both separate, so "0,0 64 32" gives four numbers. Reading stops at the
    // first thing that is not a number.
    std::ranges::replace(value, ',', ' ');
    std::istringstream stream(value);
    stream.ignore();  // the opening quote
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

SpriteInfo ReadHeader(std::string_view name) {
    const std::string file = SpriteLibrary::FileOf(name);
    const std::string svg = Assets::Text(file);
    const std::string_view root = RootTag(svg);
    const std::vector<float> width = Numbers(root, "width"), height = Numbers(root, "height"),
                             viewBox = Numbers(root, "viewBox"), slice = Numbers(root, "data-slice");

    SpriteInfo info{.name = std::string(name)};
    if (!width.empty() && !height.empty()) {
        info.size = {width[0], height[0]};
    } else if (viewBox.size() == 4) {
        // A viewBox of "0 0 64 32" makes the sprite 64 by 32.
        info.size = {viewBox[2], viewBox[3]};
    }
    if (info.size.x <= 0 || info.size.y <= 0)
        throw std::runtime_error(fmt::format("{}: <svg> needs a width and a height, or a viewBox", file));

    if (slice.size() == 4) {
        // The attribute goes left, top, right, bottom: "10 20 30 40" gives a low border of (10,
        // 40) and a high one of (30, 20).
        info.lowBorder = {slice[0], slice[3]};
        info.highBorder = {slice[2], slice[1]};
    } else if (!slice.empty()) {
        throw std::runtime_error(fmt::format("{}: data-slice of <svg> needs four numbers", file));
    }
    return info;
}

}  // namespace

SpriteLibrary& SpriteLibrary::Shared() {
    static SpriteLibrary library;
    return library;
}

std::string SpriteLibrary::FileOf(std::string_view name) {
    return fmt::format("art/{}.svg", name);
}

Sprite SpriteLibrary::Named(std::string_view name) {
    if (const auto known = byName.find(name); known != byName.end()) return known->second;
    // A file that is missing or malformed throws before anything is added, so no half-made entry
    // stays behind.
    const Sprite sprite = Add(ReadHeader(name));
    // The key is a view of the stored name, not of the argument. A deque doesn't move its elements
    // when it grows at the end, so the view stays valid.
    byName.emplace(Info(sprite).name, sprite);
    return sprite;
}

// It is not entered in byName, so each call makes a new sprite that no name finds.
Sprite SpriteLibrary::AddCameraPicture(Vec2 size) {
    return Add({.name = "camera picture", .size = size, .isCameraPicture = true});
}

Sprite SpriteLibrary::Add(SpriteInfo info) {
    Sprite sprite;
    sprite.id = static_cast<int>(sprites.size());
    sprites.push_back(std::move(info));
    return sprite;
}
