#include "engine/render/painter.h"

#include "engine/math/numbers.h"
#include "engine/render/sprite_library.h"

namespace {

constexpr float kBrightnessPerEmission = 0.02f;
constexpr float kLightPerGlow = 0.02f;
constexpr float kGlowWhitening = 0.3f;  // the rest of a glow takes on the renderer's colour
constexpr glm::vec3 kGhostColor{0.35f, 0.42f, 0.5f};
constexpr float kGhostOpacity = 0.55f;
constexpr float kInvisible = 1.0f / 512;
// A stretched sprite is made for its longer side, but at most this much finer than its shorter side needs.
constexpr float kMostOversampling = 1.5f;
// When sparing the renderer, pictures that cover more pixels than this are drawn cell by cell, and pictures that
// repeat at most this many times a plain quad for each repeat.
constexpr float kAreaWorthCells = 20000;
constexpr float kMostPlainRepeats = 256;
// And plain quads without a picture that cover more than this are drawn without reading the white texel, in a call of
// their own: the tutorial's veil and the popups' dimmers.
constexpr float kAreaWorthASolidCall = 20000;
// Other quads are drawn only where their pictures hold anything, if that leaves out enough of them, and if they are
// parallelograms to within this many pixels.
constexpr float kMostKeptByATrim = 0.8f;
constexpr float kMostSkew = 1.0f / 64;

glm::vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

glm::vec4 Rgba(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// The value at a fraction of a quad, from the values at its corners.
template <class T>
T Within(const std::array<T, 4>& corners, Vec2 at) {
    return glm::mix(glm::mix(corners[0], corners[1], at.x), glm::mix(corners[3], corners[2], at.x), at.y);
}

bool IsUpright(const Corners& corners) {
    return corners[0].y == corners[1].y && corners[2].y == corners[3].y && corners[0].x == corners[3].x &&
           corners[1].x == corners[2].x;
}

// Whether a quad's values change evenly from side to side: then each half of it shows them as the whole does.
template <class T>
bool IsEven(const std::array<T, 4>& corners) {
    return corners[0] + corners[2] == corners[1] + corners[3];
}

Corners CornersOf(Bounds bounds) {
    return {bounds.min, Vec2(bounds.max.x, bounds.min.y), bounds.max, Vec2(bounds.min.x, bounds.max.y)};
}

Corners PartOf(const Corners& whole, Bounds fractions) {
    Corners part = CornersOf(fractions);
    for (Vec2& corner : part) corner = Within(whole, corner);
    return part;
}

Vec2 SideLengths(const Corners& corners) {
    return {std::max(glm::distance(corners[0], corners[1]), glm::distance(corners[3], corners[2])),
            std::max(glm::distance(corners[0], corners[3]), glm::distance(corners[1], corners[2]))};
}

bool Overlap(Bounds a, Bounds b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

// A material, boiled down to what the shaders take: texel * (colour * gain + lift) + add.
struct Painter::Shading {
    Shading(const Material& material, float groupAlpha) : material(material) {
        const float brightness =
            (material.glowOn ? material.glowGlobal : 1) * (1 + material.emission * kBrightnessPerEmission);
        const float ghost = Clamp01(material.ghostBlend), hit = Clamp01(material.hitBlend);
        const float kept = (1 - ghost / 2) * (1 - hit);
        gain = Rgb(material.tint) * brightness * kept;
        if (material.glowOn) {
            const glm::vec3 light = Rgb(material.glowColor) * material.glow * kLightPerGlow * brightness * kept;
            gain += light * (1 - kGlowWhitening);
            lift = light * kGlowWhitening;
        }
        add = glm::mix(kGhostColor * ghost, Rgb(material.hitColor), hit);
        opacity = material.tint.a * std::min(material.opacity, 1.0f) * groupAlpha * Lerp(1, kGhostOpacity, ghost);

        const float saturation = material.greyscale ? 0 : material.recolor ? -1 : material.saturation;
        effects = {saturation, std::max(material.opacity, 1.0f), material.radialFill, material.radialStartAngle / 360};
        if (material.shineOn) shine = {Rgb(material.shineColor) * material.shineColor.a, material.shineLocation};
        repeats = material.tiling != Vec2(1) || material.offset != Vec2(0);
        effectsBesidesRepeats = saturation != 1 || material.opacity > 1 || material.radialFill < 1 ||
                                (material.shineOn && material.shineLocation > 0 && material.shineLocation < 1);
        needsEffects = repeats || effectsBesidesRepeats;
    }

    const Material& material;
    glm::vec3 gain;
    glm::vec3 lift;
    glm::vec3 add;
    float opacity;
    glm::vec4 shine;
    glm::vec4 effects;
    bool repeats;
    bool effectsBesidesRepeats;
    bool needsEffects;
};

struct Painter::Point {
    Vec2 position;
    Vec2 local;   // a fraction of the shape as it is shown
    Vec2 source;  // a fraction of the picture; the two differ in a nine-slice
    glm::vec4 color;

    Point Towards(const Point& other, float t) const {
        return {glm::mix(position, other.position, t), glm::mix(local, other.local, t),
                glm::mix(source, other.source, t), glm::mix(color, other.color, t)};
    }

    // The part of a quad between two fractions of it, which is exact for a parallelogram. Each coordinate of a corner
    // of an upright quad comes from one fraction alone, so parts cut at the same fraction meet exactly; the fractions
    // 0 and 1 give the quad's own corners.
    static std::array<Point, 4> Part(const std::array<Point, 4>& quad, Vec2 from, Vec2 to) {
        const bool upright = IsUpright({quad[0].position, quad[1].position, quad[2].position, quad[3].position});
        const auto at = [&](Vec2 fraction) {
            const auto of = [&](auto member) {
                return Within(std::array{quad[0].*member, quad[1].*member, quad[2].*member, quad[3].*member}, fraction);
            };
            return Point{upright ? Vec2{glm::mix(quad[0].position.x, quad[1].position.x, fraction.x),
                                        glm::mix(quad[0].position.y, quad[3].position.y, fraction.y)}
                                 : of(&Point::position),
                         of(&Point::local), of(&Point::source), of(&Point::color)};
        };
        return {at(from), at({to.x, from.y}), at(to), at({from.x, to.y})};
    }
};

void Painter::Begin(Bounds newView, Pixels size) {
    view = steadyView = newView;
    pixelsPerUnit = size.y / view.Size().y;
}

bool Painter::CanBeSeen(const Corners& corners, float opacity) const {
    const Bounds bounds = BoundsOf(corners);
    return opacity * alpha > kInvisible && Overlap(bounds, view) && (!clip || Overlap(bounds, *clip));
}

Patch Painter::PatchOf(Sprite sprite, float scale) {
    if (!sprite) return atlas.White(batch.CurrentTexture());
    if (!SpriteLibrary::Shared().Info(sprite).isCameraPicture) return atlas.Of(sprite, scale);
    const auto picture = cameraPictures.find(sprite.Id());
    return {picture == cameraPictures.end() ? nullptr : picture->second, Vec2(0), Vec2(1)};
}

void Painter::Quad(Sprite sprite, const Corners& corners, const std::array<Color, 4>& colors, const Material& material,
                   Bounds region) {
    if (!CanBeSeen(corners, std::max({colors[0].a, colors[1].a, colors[2].a, colors[3].a}) * material.opacity)) return;
    const Vec2 pixels = SideLengths(corners) * pixelsPerUnit;
    if (!(pixels.x * pixels.y > 0)) return;

    const Vec2 scale = pixels / glm::max(glm::abs(sprite.Size() * region.Size() * material.tiling), 1e-6f);
    const float sharpest = std::min(std::max(scale.x, scale.y), std::min(scale.x, scale.y) * kMostOversampling);
    Piece(PatchOf(sprite, sharpest), Shading(material, alpha), corners, colors, region, region);
}

void Painter::Sliced(Sprite sprite, const Corners& corners, float borderScale, Color color, const Material& material) {
    const SpriteInfo& info = SpriteLibrary::Shared().Info(sprite);
    if (!info.IsSliced()) return Picture(sprite, corners, color, material);
    const Vec2 size = SideLengths(corners);
    if (!CanBeSeen(corners, color.a * material.opacity) || !(size.x * size.y * borderScale > 0)) return;

    // Borders that do not fit shrink together, so that corners keep their shape.
    const Vec2 room = size / (info.lowBorder + info.highBorder);
    const float scale = std::min({borderScale, room.x, room.y});
    const Vec2 shown[] = {Vec2(0), info.lowBorder * scale / size, 1.0f - info.highBorder * scale / size, Vec2(1)};
    const Vec2 source[] = {Vec2(0), info.lowBorder / info.size, 1.0f - info.highBorder / info.size, Vec2(1)};

    const Patch patch = PatchOf(sprite, borderScale * pixelsPerUnit);
    const Shading shading(material, alpha);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Bounds{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            const Bounds local = cell(shown);
            if (local.min.x < local.max.x && local.min.y < local.max.y)
                Piece(patch, shading, PartOf(corners, local), {color, color, color, color}, local, cell(source));
        }
    }
}

void Painter::Glyph(std::uint64_t key, const Bitmap& bitmap, const Corners& corners, Color color,
                    const Material& material) {
    if (bitmap.width <= 0 || bitmap.height <= 0 || !CanBeSeen(corners, color.a * material.opacity)) return;
    // Half a texel more on each side lets the edges fade out wherever they fall between pixels.
    const Vec2 margin = 0.5f / Vec2(bitmap.width, bitmap.height);
    const Bounds padded{-margin, 1.0f + margin};
    Piece(atlas.OfGlyph(key, bitmap), Shading(material, alpha), PartOf(corners, padded), {color, color, color, color},
          {Vec2(0), Vec2(1)}, padded);
}

void Painter::Piece(const Patch& patch, const Shading& shading, const Corners& corners,
                    const std::array<Color, 4>& colors, Bounds local, Bounds source) {
    if (!patch.texture) return;
    const Corners locals = CornersOf(local), sources = CornersOf(source);
    const std::array<glm::vec4, 4> tints{Rgba(colors[0]), Rgba(colors[1]), Rgba(colors[2]), Rgba(colors[3])};
    std::array<Point, 4> points;
    for (int i = 0; i < 4; ++i) points[i] = {corners[i], locals[i], sources[i], tints[i]};

    const Material& material = shading.material;
    const Bounds uncut{{material.clipLeft, material.clipDown}, {1 - material.clipRight, 1 - material.clipUp}};
    if (!uncut.Contains(local.min) || !uncut.Contains(local.max)) {
        if (uncut.min.x >= uncut.max.x || uncut.min.y >= uncut.max.y || !Overlap(uncut, local)) return;
        const Corners kept = CornersOf({glm::max(uncut.min, local.min), glm::min(uncut.max, local.max)});
        for (int i = 0; i < 4; ++i) {
            const Vec2 at = (kept[i] - local.min) / local.Size();
            points[i] = {Within(corners, at), kept[i], Within(sources, at), Within(tints, at)};
        }
    }

    if (clip && !std::ranges::all_of(points, [this](const Point& point) { return clip->Contains(point.position); })) {
        EmitClipped(patch, shading, points);
    } else if (sparing) {
        EmitSparingly(patch, shading, points);
    } else {
        Emit(patch, shading, points);
    }
}

Vec2 Painter::PixelSize(const std::array<Point, 4>& upright) const {
    return glm::abs(upright[2].position - upright[0].position) * pixelsPerUnit;
}

// Only a large upright quad is worth cutting into pieces, and its parts meet without a seam. Others are trimmed.
void Painter::EmitSparingly(const Patch& patch, const Shading& shading, const std::array<Point, 4>& points) {
    const Vec2 pixels = PixelSize(points);
    const bool large = pixels.x * pixels.y > kAreaWorthCells;
    if (!large || !IsUpright({points[0].position, points[1].position, points[2].position, points[3].position})) {
        EmitTrimmed(patch, shading, points);
    } else if (!shading.repeats) {
        EmitFilled(patch, shading, points);
    } else if (!shading.effectsBesidesRepeats && patch.extent.x != 0) {
        EmitRepeats(patch, shading, points);
    } else {
        Emit(patch, shading, points);
    }
}

// Each repeat of the picture as the plain shader draws it: the effects shader's only task would be to wrap the
// texture around, at several times the price of a pixel.
void Painter::EmitRepeats(const Patch& patch, const Shading& shading, const std::array<Point, 4>& points) {
    const Material& material = shading.material;
    const Vec2 low = points[0].source * material.tiling + material.offset;
    const Vec2 high = points[2].source * material.tiling + material.offset;
    const Vec2 repeats = glm::ceil(high) - glm::floor(low);
    if (!(low.x < high.x && low.y < high.y && repeats.x * repeats.y <= kMostPlainRepeats))
        return Emit(patch, shading, points);

    const Pixels first(glm::floor(low)), end(glm::ceil(high));
    const auto fraction = [&](int axis, int line) {
        return line == first[axis] ? 0.0f
               : line == end[axis] ? 1.0f
                                   : (static_cast<float>(line) - low[axis]) / (high[axis] - low[axis]);
    };
    Shading plain = shading;
    plain.repeats = plain.needsEffects = false;
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            std::array<Point, 4> repeat =
                Point::Part(points, {fraction(0, x), fraction(1, y)}, {fraction(0, x + 1), fraction(1, y + 1)});
            const Vec2 from{x == first.x ? low.x - x : 0, y == first.y ? low.y - y : 0};
            const Vec2 to{x + 1 == end.x ? high.x - x : 1, y + 1 == end.y ? high.y - y : 1};
            const Corners source = CornersOf({from, to});
            for (int i = 0; i < 4; ++i) repeat[i].source = source[i];
            EmitFilled(patch, plain, repeat);
        }
    }
}

// Only the cells of the picture that hold anything, in a few pieces.
void Painter::EmitFilled(const Patch& patch, const Shading& shading, const std::array<Point, 4>& points) {
    const Occupancy* occupancy = patch.occupancy;
    const Vec2 low = points[0].source, high = points[2].source;
    const Vec2 pixels = PixelSize(points);
    if (!occupancy || !(pixels.x * pixels.y > kAreaWorthCells) ||
        !(low.x >= 0 && low.y >= 0 && low.x < high.x && low.y < high.y && high.x <= 1 && high.y <= 1))
        return Emit(patch, shading, points);

    Occupancy::Box range;
    Vec2 cellPixels;
    for (int axis = 0; axis < 2; ++axis) {
        const float cellsPerFraction = static_cast<float>(occupancy->Texels()[axis]) / Occupancy::kCell;
        const int cells = occupancy->Cells()[axis];
        const int first = range.min[axis] = ClampInt(FloorToInt(low[axis] * cellsPerFraction), 0, cells - 1);
        const int end = range.max[axis] = ClampInt(CeilToInt(high[axis] * cellsPerFraction), first + 1, cells);
        cellPixels[axis] = pixels[axis] / ((high[axis] - low[axis]) * cellsPerFraction);
        lines[axis].clear();
        for (int line = first; line <= end; ++line) {
            const float at = (static_cast<float>(line) / cellsPerFraction - low[axis]) / (high[axis] - low[axis]);
            lines[axis].push_back(line == first ? 0.0f : line == end ? 1.0f : at);
        }
    }

    const std::vector<Occupancy::Box>& boxes = occupancy->Cover(range, cellPixels);
    if (boxes.size() == 1 && boxes[0] == range) return Emit(patch, shading, points);
    for (const Occupancy::Box& box : boxes) {
        const Pixels from = box.min - range.min, to = box.max - range.min;
        Emit(patch, shading,
             Point::Part(points, {lines[0][from.x], lines[1][from.y]}, {lines[0][to.x], lines[1][to.y]}));
    }
}

// Only the part of a parallelogram that samples the texels of its picture that hold anything, or their neighbours:
// sparks and streaks are thin, and the rest of their quads would add nothing.
void Painter::EmitTrimmed(const Patch& patch, const Shading& shading, const std::array<Point, 4>& points) {
    const Occupancy* occupancy = patch.occupancy;
    if (!occupancy || shading.repeats) return Emit(patch, shading, points);
    const auto all = [&](auto member) {
        return std::array{points[0].*member, points[1].*member, points[2].*member, points[3].*member};
    };
    // Each side of the picture runs along one side of the quad, within the picture, and nothing else changes unevenly.
    const Corners sources = all(&Point::source);
    const Vec2 low = sources[0], high = sources[2];
    if (!(sources[1].y == low.y && sources[3].x == low.x && sources[1].x == high.x && sources[3].y == high.y &&
          low.x != high.x && low.y != high.y && glm::all(glm::greaterThanEqual(glm::min(low, high), Vec2(0))) &&
          glm::all(glm::lessThanEqual(glm::max(low, high), Vec2(1))) && IsEven(all(&Point::local)) &&
          IsEven(all(&Point::color))))
        return Emit(patch, shading, points);
    const Corners positions = all(&Point::position);
    const Vec2 skew = (positions[0] + positions[2] - positions[1] - positions[3]) * pixelsPerUnit;
    if (!(glm::dot(skew, skew) <= kMostSkew * kMostSkew)) return Emit(patch, shading, points);

    const Occupancy::Box used = occupancy->Used();
    if (used.min.x >= used.max.x) return;  // a clear picture
    Vec2 from, to;
    for (int axis = 0; axis < 2; ++axis) {
        const float texels = static_cast<float>(occupancy->Texels()[axis]);
        const float a = (used.min[axis] / texels - low[axis]) / (high[axis] - low[axis]);
        const float b = (used.max[axis] / texels - low[axis]) / (high[axis] - low[axis]);
        from[axis] = Clamp01(std::min(a, b));
        to[axis] = Clamp01(std::max(a, b));
    }
    const Vec2 kept = to - from;
    if (!(kept.x > 0 && kept.y > 0)) return;  // only clear texels
    if (kept.x * kept.y > kMostKeptByATrim) return Emit(patch, shading, points);
    Emit(patch, shading, Point::Part(points, from, to));
}

void Painter::EmitClipped(const Patch& patch, const Shading& shading, const std::array<Point, 4>& points) {
    // Each of the four cuts adds at most half as many points again, even to a twisted quad.
    std::array<Point, 20> polygon, cut;
    std::ranges::copy(points, polygon.begin());
    int count = 4;
    for (int side = 0; side < 4; ++side) {
        const int axis = side % 2;
        const auto depth = [&](const Point& point) {
            return side < 2 ? point.position[axis] - clip->min[axis] : clip->max[axis] - point.position[axis];
        };
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const Point &from = polygon[i], &to = polygon[(i + 1) % count];
            if (depth(from) >= 0) cut[kept++] = from;
            if ((depth(from) >= 0) != (depth(to) >= 0))
                cut[kept++] = from.Towards(to, depth(from) / (depth(from) - depth(to)));
        }
        std::copy_n(cut.begin(), count = kept, polygon.begin());
    }
    for (int i = 1; i + 1 < count; i += 2)
        Emit(patch, shading, {polygon[0], polygon[i], polygon[i + 1], polygon[std::min(i + 2, count - 1)]});
}

void Painter::Emit(const Patch& patch, const Shading& shading, const std::array<Point, 4>& points) {
    const Material& material = shading.material;
    const Vec2 rising = points[2].position - points[0].position, falling = points[3].position - points[1].position;
    const float area = std::abs(rising.x * falling.y - rising.y * falling.x) / 2 * pixelsPerUnit * pixelsPerUnit;
    const bool repeats = shading.repeats && patch.extent.x != 0;
    const Vec2 center = view.Center(), toTarget = 1.0f / view.Extents();

    // Only the atlas's white has no extent.
    const bool solid = sparing && patch.extent == Vec2(0) && !shading.needsEffects && area > kAreaWorthASolidCall;
    const QuadBatch::Slot slot =
        solid ? QuadBatch::Slot{batch.AddSolid(area), nullptr} : batch.Add(*patch.texture, shading.needsEffects, area);
    for (int i = 0; i < 4; ++i) {
        const Point& point = points[i];
        const float opacity = Clamp01(point.color.a * shading.opacity);
        slot.vertices[i] = {
            .position = (point.position - center) * toTarget,
            .uv =
                repeats ? point.source * material.tiling + material.offset : patch.corner + point.source * patch.extent,
            .multiply = glm::vec4(glm::vec3(point.color) * shading.gain + shading.lift, !material.additive) * opacity,
            .add = shading.add * opacity,
        };
        if (!slot.effects) continue;
        slot.effects[i] = {
            .local = point.local,
            .tile = repeats ? glm::vec4(patch.corner, patch.extent) : glm::vec4(0),
            .shine = shading.shine * glm::vec4(opacity, opacity, opacity, 1),
            .effects = shading.effects,
        };
    }
}
