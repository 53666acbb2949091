/*
 * Shapes, fits and draws a text in stages. Shaped() reads the string into a Paragraph, Fitted()
 * finds the scale and line breaks for the room there is, and Draw() paints the outcome. The first
 * two keep their results in one Cache and redo them only when their inputs differ, so the queries
 * share work with the drawing. Lengths within the stages are in ems, and are multiplied by the
 * font size on the way out.
 */
#include "engine/ui/text.h"

#include "engine/render/flat_pose.h"
#include "engine/ui/paragraph.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/utf8.h"

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr int kShrinkSteps = 8;
// Relative to the pen on the baseline, so it reaches a little below the line's letters.
constexpr Bounds kCaret{{0.04f, -0.15f}, {0.11f, 0.8f}};  // ems
constexpr float kRimDrop = 0.03f;

using LongWords = Paragraph::LongWords;

// All that shaping depends on besides the string. The font size is among it because size tags are
// read as factors of it.
struct Style {
    float fontSize = 0;
    float letterSpacing = 0;
    bool bold = false;
    bool richText = false;

    bool operator==(const Style&) const = default;
};

// The room that a text has, in ems of its full size.
struct Room {
    Vec2 box;
    float smallestScale = 1;
    bool wrap = false;
    bool runsWider = false;  // at its smallest it is drawn wider than the box, which does not count as overflowing

    bool operator==(const Room&) const = default;
};

// The block is measured in ems of the scaled font, so its sizes must be multiplied by the scale
// before they are compared with a Room.
struct Fit {
    Paragraph::Block block;
    float scale = 1;
    bool fits = true;
};

Fit TryScale(const Paragraph& paragraph, const Room& room, float scale, LongWords longWords = LongWords::Keep) {
    // Shrinking the letters is the same as widening the box: a box of 10 ems at half scale wraps
    // at 20.
    Fit fit{paragraph.Wrap(room.wrap ? room.box.x / scale : kEndless, longWords), scale};
    fit.fits = fit.block.lines.empty() || fit.block.FitsIn(room.box / scale);
    return fit;
}

// The largest size that fits. Splitting a word is the last resort, after shrinking.
Fit BestFit(const Paragraph& paragraph, const Room& room) {
    Fit best = TryScale(paragraph, room, 1);
    if (best.fits) return best;

    // If even the smallest scale does not fit, there is nothing to search for between it and 1.
    best = TryScale(paragraph, room, room.smallestScale);
    if (!best.fits && room.runsWider) {
        best.fits = true;
        return best;
    }
    if (!best.fits) {
        // The split is used only if it makes the text fit; otherwise the words stay whole and the
        // text overflows.
        Fit split = TryScale(paragraph, room, room.smallestScale, LongWords::Split);
        return split.fits ? split : best;
    }
    // Halves the gap between a scale that fits and one that does not. From 0.5 to 1, eight steps
    // narrow it to about 0.002. The result is a scale that was itself tried and fitted, never a
    // midpoint left untested.
    float tooLarge = 1;
    for (int step = 0; step < kShrinkSteps; ++step) {
        Fit tried = TryScale(paragraph, room, (best.scale + tooLarge) / 2);
        if (tried.fits) {
            best = std::move(tried);
        } else {
            tooLarge = tried.scale;
        }
    }
    return best;
}

Room RoomOf(const Text& text) {
    // A minimum of 10 at a font size of 40 gives 0.25. A minimum above the font size is capped at
    // 1, so a text is never enlarged.
    const float smallest = std::min(text.minFontSize / text.fontSize, 1.0f);
    if (const Ref<UiRect> rect = text.Get<UiRect>()) {
        // A minimum size of zero turns shrinking off: the smallest scale is then 1.
        return {rect->Size() / text.fontSize, smallest > 0 ? smallest : 1, text.wrap};
    }
    // In the world nothing clips a text: at its minimum it stays readable and runs wider than its width.
    return {{text.maxWidth > 0 ? text.maxWidth / text.fontSize : kEndless, kEndless},
            std::max(smallest, 0.01f),
            false,
            smallest > 0};
}

// Draws a fitted paragraph in its text's rectangle.
class TextPainter {
public:
    // Keeps references to all but the pose, the em and the box, so the arguments must outlive the
    // painter.
    TextPainter(const Text& text, const Paragraph& paragraph, const Fit& fit, DrawList& list)
        : text(text),
          paragraph(paragraph),
          block(fit.block),
          em(text.fontSize * fit.scale),
          list(list),
          pose(text.Object()) {
        if (const Ref<UiRect> rect = text.Get<UiRect>()) box = rect->LocalBounds();
    }

    void PaintLetters(Fonts::Stroke stroke) const {
        for (const Paragraph::Line& line : block.lines) {
            Vec2 pen = StartOf(line, block.size.y);
            for (int step = 0; step < line.end - line.begin; ++step) {
                // A right-to-left line is still drawn from its left edge, but beginning with its
                // last letter; its width and start are the same either way.
                const auto& letter = paragraph.Letters()[text.rightToLeft ? line.end - 1 - step : line.begin + step];
                if (!letter.blank) Paint(letter, pen, stroke);
                pen.x += letter.advance * em;
            }
        }
    }

    void PaintCaret() const {
        // An empty text has no lines. The default Line, one em high, puts the caret where the
        // first letter's line would be.
        const Paragraph::Line line = block.lines.empty() ? Paragraph::Line() : block.lines.back();
        const Vec2 pen = StartOf(line, line.top + line.height) + Vec2(line.width * em, 0);
        list.Picture({}, pose.CornersOf({pen + kCaret.min * em, pen + kCaret.max * em}), text.color, text.material);
    }

private:
    // On the baseline, which lies so that capitals are in the middle of the line.
    Vec2 StartOf(const Paragraph::Line& line, float blockHeight) const {
        // The alignment values count halves of the spare room: with 6 units to spare, a value of 1
        // shifts the line by 3. Spare room is negative when the text overflows, and the same sum
        // then spreads the excess.
        const Vec2 spare = box.Size() - Vec2(line.width, blockHeight) * em;
        // With a cap height of 0.7 and a line height of 1, the baseline is 0.85 down, and capitals
        // reach from 0.15 to 0.85.
        const float baseline = line.top + line.height * (1 + Fonts::CapHeight()) / 2;
        return {box.min.x + spare.x * static_cast<int>(text.align) / 2,
                box.max.y - spare.y * static_cast<int>(text.verticalAlign) / 2 - baseline * em};
    }

    void Paint(const Paragraph::Letter& letter, Vec2 pen, Fonts::Stroke stroke) const {
        const float size = em * letter.size;
        // The picture is requested for the size in pixels, but its bounds are scaled by the size
        // in local units.
        const Fonts::GlyphPicture& picture = Fonts::Picture(letter.glyph, size * pixelsPerLocalUnit, stroke);
        if (!picture.bitmap.coverage) return;

        const bool rim = stroke == Fonts::Stroke::Rim;
        if (rim) pen.y -= kRimDrop * size;
        const Corners corners = pose.CornersOf({pen + picture.bounds.min * size, pen + picture.bounds.max * size});
        // A colour from a tag replaces the text's colour but is still multiplied by its alpha, so
        // fading the text fades tagged letters too.
        const Color ink = letter.color ? letter.color->WithAlpha(letter.color->a * text.color.a) : text.color;
        if (rim) {
            list.Glyph(picture.key, picture.bitmap, corners, text.shadow.WithAlpha(text.shadow.a * ink.a), rimMaterial);
        } else {
            list.Glyph(picture.key, picture.bitmap, corners, ink, text.material);
        }
    }

    const Text& text;
    const Paragraph& paragraph;
    const Paragraph::Block& block;
    const float em;
    DrawList& list;
    const FlatPose pose;
    // Members are initialised in the order of declaration, so list and pose must stay above this
    // one, which reads both.
    const float pixelsPerLocalUnit = list.PixelsPerUnit() * pose.scale;
    const Material rimMaterial{.tint = text.material.tint, .opacity = text.material.opacity};
    Bounds box;
};

}  // namespace

// Each stage remembers what it was made from, so that the public fields can be set freely.
struct Text::Cache {
    std::string text;
    Style style;
    Paragraph paragraph;
    Vec2 unwrappedSize;

    // Empty until the first fit, which makes it differ from any room.
    std::optional<Room> room;
    Fit fit;

    std::optional<float> wrapWidth;
    Vec2 wrappedSize;
};

Text::Cache& Text::Shaped() const {
    const Style style{fontSize, letterSpacing, bold, richText};
    if (!cache || cache->style != style || cache->text != text) {
        Paragraph paragraph(richText ? ReadRichText(text, fontSize) : ReadPlainText(text), bold, letterSpacing);
        const Vec2 unwrappedSize = paragraph.Wrap(kEndless, LongWords::Keep).size;
        // The new Cache has neither room nor wrapWidth, so the later stages are redone for the new
        // paragraph.
        cache = std::make_shared<Cache>(Cache{text, style, std::move(paragraph), unwrappedSize});
    }
    return *cache;
}

Text::Cache& Text::Fitted() const {
    Cache& shaped = Shaped();
    if (const Room room = RoomOf(*this); shaped.room != room) {
        shaped.fit = BestFit(shaped.paragraph, room);
        shaped.room = room;
    }
    return shaped;
}

Vec2 Text::PreferredSize() const {
    Cache& shaped = Shaped();
    const Room room = RoomOf(*this);
    // The size asked for is that at the full font size, before any shrinking.
    if (!room.wrap) return shaped.unwrappedSize * fontSize;
    // Only the box's width matters here, so a change of height alone does not wrap the text again.
    // Long words are split to keep the wish within that width.
    if (shaped.wrapWidth != room.box.x) {
        shaped.wrappedSize = shaped.paragraph.Wrap(room.box.x, LongWords::Split).size;
        shaped.wrapWidth = room.box.x;
    }
    return shaped.wrappedSize * fontSize;
}

float Text::UnwrappedWidth() const {
    return Shaped().unwrappedSize.x * fontSize;
}

float Text::FittedFontSize() const {
    return Fitted().fit.scale * fontSize;
}

int Text::LineCount() const {
    return Count(Fitted().fit.block.lines);
}

bool Text::Overflows() const {
    return !Fitted().fit.fits;
}

bool Text::HasMissingGlyphs() const {
    // Blank letters were given the glyph of a space, so a control character or zero-width mark is
    // not looked up itself.
    return std::ranges::any_of(Shaped().paragraph.Letters(),
                               [](const Paragraph::Letter& letter) { return letter.glyph.IsMissing(); });
}

std::string Text::PlainText() const {
    std::u32string characters;
    for (const Paragraph::Letter& letter : Shaped().paragraph.Letters()) characters += letter.character;
    return Utf8::Encode(characters);
}

void Text::Draw(DrawList& list) {
    // Returning at a font size of zero also keeps RoomOf() from dividing by it.
    if (color.a <= 0 || fontSize <= 0 || (text.empty() && !showCaret)) return;
    const Cache& fitted = Fitted();
    const TextPainter painter(*this, fitted.paragraph, fitted.fit, list);
    // The whole shadow is painted before any letter, so that no letter's rim covers its neighbour.
    if (shadow.a > 0) painter.PaintLetters(Fonts::Stroke::Rim);
    painter.PaintLetters(Fonts::Stroke::Plain);
    // The caret shows for the first 0.6 of each second, in unscaled time, so it blinks on while
    // the game is paused.
    if (showCaret && Repeat(Time::UnscaledNow(), 1) < 0.6f) painter.PaintCaret();
}
