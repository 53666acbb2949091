#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/numbers.h"

// Fills "{0}", "{1}" and so on; "(x)" and "{x}" take the first value, "{1:00}" pads with zeros, and "{{" is a brace.
// Throws for a malformed text or a number without a value.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values);

// The same for texts and numbers: `FillIn(Localization::GetTranslation("New_Offers_In"), timeLeft)`.
template <class... Values>
std::string FillIn(std::string_view text, const Values&... values) {
    [[maybe_unused]] auto asText = []<class T>(const T& value) {
        if constexpr (std::is_floating_point_v<T>) {
            return ToText(static_cast<float>(value));
        } else {
            return fmt::format("{}", value);
        }
    };
    return FillPlaceholders(text, {asText(values)...});
}
