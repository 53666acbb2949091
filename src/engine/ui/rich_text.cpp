/*
 * Turns tagged text into one StyledCharacter per decoded character. The text is split at each '<':
 * what stands before it is appended in the current style, and Apply() judges what follows. Colours
 * and sizes have a stack each, so their tags may overlap, while bold is a plain flag that one
 * closing tag ends.
 */
#include "engine/ui/rich_text.h"

#include <charconv>

#include "engine/ui/utf8.h"

namespace {

// "60", "+10" or "80%", as a factor of the font size.
std::optional<float> ParseSize(std::string_view value, float fontSize) {
    // At a font size of 40, "60" gives 1.5, "+10" gives 1.25, "-10" gives 0.75 and "80%" gives
    // 0.8. Only the plus is stripped, as from_chars reads a minus but not a plus.
    const bool relative = value.starts_with('+') || value.starts_with('-');
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    const auto [unit, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    const float factor = (value.ends_with('%') ? number / 100 : number / fontSize) + (relative ? 1 : 0);
    if (error != std::errc() || !std::isfinite(factor) || factor <= 0) return std::nullopt;
    return factor;
}

template <class T>
bool Open(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Close(std::vector<T>& stack) {
    // A closing tag with nothing to close is still taken as a tag, and so is not shown.
    if (!stack.empty()) stack.pop_back();
    return true;
}

struct Reader {
    void Append(std::string_view text) {
        StyledCharacter styled{.size = sizes.empty() ? 1 : sizes.back(), .bold = bold};
        if (!colors.empty()) styled.color = colors.back();
        for (char32_t character : Utf8::Decode(text)) {
            styled.character = character;
            characters.push_back(styled);
        }
    }

    // Takes what stands between the angle brackets. False if it is not a tag.
    bool Apply(std::string tag) {
        std::erase_if(tag, [](char c) { return c == '"' || c == ' '; });
        for (char& c : tag) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        // Without a '=', find() gives npos, and adding 1 wraps to 0: the value is then the whole
        // tag, and substr() stays in range.
        const std::string_view value = std::string_view(tag).substr(tag.find('=') + 1);

        if (tag.starts_with("color=")) return Open(colors, Color::Parse(value));
        if (tag.starts_with("size=")) return Open(sizes, ParseSize(value, fontSize));
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
            return true;
        }
        if (tag != "br" && tag != "br/") return false;
        Append("\n");
        return true;
    }

    float fontSize = 1;
    std::vector<StyledCharacter> characters;
    std::vector<Color> colors;
    std::vector<float> sizes;
    bool bold = false;
};

}  // namespace

std::vector<StyledCharacter> ReadRichText(std::string_view text, float fontSize) {
    Reader reader{.fontSize = fontSize};
    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<')) {
        reader.Append(text.substr(0, open));
        text.remove_prefix(open + 1);
        const std::size_t close = text.find('>');
        if (close != text.npos && reader.Apply(std::string(text.substr(0, close)))) {
            text.remove_prefix(close + 1);
        } else {
            // Only the bracket is put back. The search goes on right after it, so in "a < b <b>c"
            // the real tag is still found.
            reader.Append("<");
        }
    }
    reader.Append(text);
    // A member of a local is not moved on return by itself; without the move the vector would be
    // copied.
    return std::move(reader.characters);
}

std::vector<StyledCharacter> ReadPlainText(std::string_view text) {
    Reader reader;
    reader.Append(text);
    return std::move(reader.characters);
}
