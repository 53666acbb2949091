#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

std::u32string Decode(std::string_view text);  // a malformed sequence becomes U+FFFD
std::string Encode(std::u32string_view characters);

}  // namespace Utf8
