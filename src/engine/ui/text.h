#pragma once

#include <memory>
#include <string>

#include "engine/render/renderer.h"

// Text, in the UI or in the world. With a UiRect it wraps and shrinks to fit that; without, it is aligned on its
// object. It reads <color=...>, <size=...> and <br>. Setting it is cheap: it is laid out only when drawn or measured.
class Text : public Renderer {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    std::string text;
    float fontSize = 40;    // local units: canvas units in the UI, world units in the world
    float minFontSize = 0;  // above 0, it shrinks down to this before it overflows
    float maxWidth = 0;     // without a UiRect: above 0, it shrinks to this width, and at minFontSize runs wider
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool bold = true;
    bool wrap = true;
    bool richText = true;  // off: tags are shown as typed
    bool showCaret = false;
    bool rightToLeft = false;
    float letterSpacing = 0;      // fractions of the font size
    Color shadow = kTransparent;  // a dark rim, for text over a busy picture

    Vec2 PreferredSize() const;  // at the full font size, wrapped to the rectangle's width
    float UnwrappedWidth() const;
    float FittedFontSize() const;  // after shrinking
    int LineCount() const;
    bool Overflows() const;
    bool HasMissingGlyphs() const;
    std::string PlainText() const;  // without tags

    void Draw(DrawList& list) override;

private:
    struct Cache;

    Cache& Shaped() const;
    Cache& Fitted() const;

    mutable std::shared_ptr<Cache> cache;
};
