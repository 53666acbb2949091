/*
 * Copies the text from left to right, replacing placeholders as it meets them. Inserted values are
 * not scanned again, so braces inside a value stay as they are. ValueFor resolves what stands
 * between two braces, and Reject ends the whole fill with an exception.
 */
#include "core/localization/placeholders.h"

#include <charconv>
#include <stdexcept>

namespace {

[[noreturn]] void Reject(std::string_view text) {
    throw std::invalid_argument(fmt::format("Malformed placeholder in \"{}\"", text));
}

// `placeholder` is what stands between the braces.
std::string ValueFor(std::string_view placeholder, const std::vector<std::string>& values, std::string_view text) {
    if (placeholder == "x") placeholder = "0";
    const std::string_view number = placeholder.substr(0, placeholder.find(':'));
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(number.begin(), number.end(), index);
    // Stops signs, spaces, an empty number and trailing letters, as well as an index past the last
    // value.
    if (error != std::errc() || end != number.end() || index >= values.size()) Reject(text);

    // The min keeps substr in range when there is no colon: "0" has size 1, but number.size() + 1
    // is 2.
    const std::string_view zeros = placeholder.substr(std::min(number.size() + 1, placeholder.size()));
    // "{1:00}" with the value 7 gives 07, and 123 stays whole; a format with characters other than
    // zeros pads nothing.
    const bool pads = zeros.find_first_not_of('0') == std::string_view::npos && zeros.size() > values[index].size();
    return std::string(pads ? zeros.size() - values[index].size() : 0, '0') + values[index];
}

}  // namespace

std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values) {
    std::string filled;
    for (std::string_view rest = text; !rest.empty();) {
        std::size_t used = 1;
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            filled += rest.front();
            used = 2;
        } else if (rest.starts_with("(x)") && !values.empty()) {
            filled += values.front();
            used = 3;
        } else if (rest.front() == '{' || rest.front() == '}') {
            const std::size_t close = rest.find('}');
            // A close of 0 is a lone closing brace; npos is an opening one that never ends.
            if (close == 0 || close == std::string_view::npos) Reject(text);
            filled += ValueFor(rest.substr(1, close - 1), values, text);
            used = close + 1;
        } else {
            filled += rest.front();
        }
        rest.remove_prefix(used);
    }
    return filled;
}
