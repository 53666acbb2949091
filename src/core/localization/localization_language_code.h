#pragma once

#include <string>

namespace Kestrix::Distribution {

struct LocalizationSet;

// Picks a language column from the device's language.
namespace LocalizationLanguageCode {

inline constexpr char kEnglish[] = "EN";
inline constexpr char kHebrew[] = "HE";

std::string SystemLanguageToLanguageCode();
std::string GetLanguageCode(const LocalizationSet& set);

}  // namespace LocalizationLanguageCode
}  // namespace Kestrix::Distribution
