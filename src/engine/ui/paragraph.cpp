#include "engine/ui/paragraph.h"

#include "engine/math/numbers.h"

namespace {

constexpr float kLineGap = 0.2f;
constexpr float kSlack = 0.005f;  // so that a text fits a box that was sized to it

constexpr char32_t kMarkedBreak = U'\u200B';
constexpr std::u32string_view kSpaces = U" \t\u3000\u200B";
constexpr std::u32string_view kUnbreakableSpaces = U"\u00A0\u202F";
constexpr std::u32string_view kNeverFirst =
    U".,!?:;%)]、。，．！？：；％）」』】》…・ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([+（「『【《";

bool IsAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != set.npos;
}

bool HasNoWidth(char32_t character) {
    return (character < U' ' && character != U'\t') || (character >= 0x200B && character <= 0x200F) ||
           character == 0xFE0F || character == 0xFEFF;
}

// Chinese and Japanese. Korean has spaces between its words, and wraps at those.
bool IsWrittenWithoutSpaces(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsAmong(after, kSpaces) || IsAmong(after, kNeverFirst) || IsAmong(before, kNeverLast)) return false;
    if (before == U'-') return after > U'9';  // after a hyphen, but not after a minus sign
    return IsAmong(before, kSpaces) || IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

}  // namespace

bool Paragraph::Block::FitsIn(Vec2 box) const {
    return size.x <= box.x + kSlack && size.y <= box.y + kSlack;
}

Paragraph::Paragraph(const std::vector<StyledCharacter>& characters, bool bold, float letterSpacing)
    : spacing(letterSpacing) {
    letters.reserve(characters.size());
    for (const StyledCharacter& styled : characters) {
        const char32_t character = styled.character;
        Letter letter{styled};
        letter.blank = HasNoWidth(character) || IsAmong(character, kSpaces) || IsAmong(character, kUnbreakableSpaces);
        letter.glyph = Fonts::Find(letter.blank ? U' ' : character, bold || styled.bold);
        letter.advance = HasNoWidth(character) ? 0 : (letter.glyph.advance + spacing) * styled.size;
        letter.mayStartLine = !letters.empty() && MayBreakBetween(letters.back().character, character);
        letters.push_back(letter);
    }
}

Paragraph::Block Paragraph::Wrap(float width, LongWords longWords) const {
    Block block;
    for (int begin = 0; begin < Count(letters);) {
        const int end = WithoutOrphan(begin, LineEnd(begin, width, longWords), width);
        Line line = Measure(begin, end);
        line.top = block.lines.empty() ? 0 : block.size.y + kLineGap * std::min(line.height, block.lines.back().height);
        block.size = {std::max(block.size.x, line.width), line.top + line.height};
        block.lines.push_back(line);
        begin = end;
    }
    return block;
}

// A zero-width space marks where a word written without spaces would best be wrapped, such as between the parts of a
// Japanese compound name; a line ends there rather than at a later break inside a part.
int Paragraph::LineEnd(int begin, float width, LongWords longWords) const {
    int lastBreak = begin;
    int marked = begin;
    float pen = 0;
    for (int index = begin; index < Count(letters); ++index) {
        const Letter& letter = letters[index];
        if (letter.character == U'\n') return index + 1;
        if (letter.mayStartLine) lastBreak = index;
        if (letter.mayStartLine && letters[index - 1].character == kMarkedBreak) marked = index;
        pen += letter.advance;
        if (letter.blank || pen - spacing * letter.size <= width + kSlack) continue;
        if (marked > begin) return marked;
        if (lastBreak > begin) return lastBreak;
        if (longWords == LongWords::Split && index > begin) return index;
    }
    return Count(letters);
}

// Text without spaces would otherwise leave its last letter alone on a line, as in a name wrapped in a narrow tile.
// The line before gives up letters up to an earlier break that lets the last line hold them all.
int Paragraph::WithoutOrphan(int begin, int end, float width) const {
    if (end != Count(letters) - 1 || letters[end].blank || letters[end].character == U'\n') return end;
    if (!letters[end].mayStartLine || letters[end - 1].blank || letters[end - 1].character == U'\n') return end;
    float rest = letters[end].advance;
    for (int index = end - 1; index > begin; --index) {
        rest += letters[index].advance;
        if (rest - spacing * letters[end].size > width + kSlack) break;
        if (letters[index].mayStartLine) return index;
    }
    return end;
}

Paragraph::Line Paragraph::Measure(int begin, int end) const {
    Line line{.begin = begin, .end = end, .height = letters[begin].size};
    // The spaces at which it was wrapped do not count; those that end the text do, for a caret to follow them.
    if (end < Count(letters)) {
        while (line.end > begin && letters[line.end - 1].blank) --line.end;
    }
    for (int index = begin; index < line.end; ++index) {
        line.width += letters[index].advance;
        line.height = std::max(line.height, letters[index].size);
    }
    if (line.end > begin) line.width -= spacing * letters[line.end - 1].size;
    return line;
}
