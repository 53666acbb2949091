/*
 * Converts between UTF-8 bytes and whole code points, replacing malformed input instead of
 * failing.
 */
#include "engine/ui/utf8.h"

#include <bit>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

}  // namespace

namespace Utf8 {

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        // The count of leading ones is the sequence length, 0 for ASCII. For C3 A9, length 2
        // leaves 3 from the lead, then 3 << 6 | 0x29 gives U+00E9.
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        // A byte that does not continue the sequence is left unread, so decoding resumes with it.
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        // Length 1 is a stray continuation byte.
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
        characters += whole && character <= kLastCharacter ? character : kReplacement;
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The cast below keeps the low byte: one trailing byte gives 0x7FC0, hence 0xC0.
        const char32_t lead = trailing == 0 ? 0 : 0xFF80 >> trailing;
        text += static_cast<char>(lead | character >> 6 * trailing);
        for (int left = trailing - 1; left >= 0; --left)
            text += static_cast<char>(0x80 | (character >> 6 * left & 0x3F));
    }
    return text;
}

}  // namespace Utf8
