#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

// The number in a text field, if it holds a finite one and nothing else but blanks around it.
template <class Number>
std::optional<Number> TypedNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}
