#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

// One character of a text, with what the tags around it say.
struct StyledCharacter {
    char32_t character = 0;
    float size = 1;  // a factor of the font size
    std::optional<Color> color;
    bool bold = false;
};

// Reads <color>, <size>, <b> and <br>. A tag may be left unclosed; whatever is not one of them stays as it was typed.
std::vector<StyledCharacter> ReadRichText(std::string_view text, float fontSize);
std::vector<StyledCharacter> ReadPlainText(std::string_view text);
