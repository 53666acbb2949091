#pragma once

#include <vector>

#include "engine/ui/fonts.h"
#include "engine/ui/rich_text.h"

// A text as measured glyphs, ready to be broken into lines. Lengths are in ems, so shrinking it only widens its box.
class Paragraph {
public:
    struct Letter : StyledCharacter {
        Fonts::Glyph glyph;
        float advance = 0;
        bool blank = false;
        bool mayStartLine = false;
    };
    struct Line {
        int begin = 0;
        int end = 0;
        float width = 0;
        float height = 1;  // that of its largest letter
        float top = 0;     // down from the top of the block
    };
    struct Block {
        std::vector<Line> lines;
        Vec2 size;

        bool FitsIn(Vec2 box) const;
    };
    enum class LongWords { Keep, Split };

    Paragraph() = default;
    Paragraph(const std::vector<StyledCharacter>& characters, bool bold, float letterSpacing);

    const std::vector<Letter>& Letters() const { return letters; }
    Block Wrap(float width, LongWords longWords) const;

private:
    int LineEnd(int begin, float width, LongWords longWords) const;
    int WithoutOrphan(int begin, int end, float width) const;
    Line Measure(int begin, int end) const;

    std::vector<Letter> letters;
    float spacing = 0;
};
