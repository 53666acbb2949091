/*
 * Builds the translated, one-based level heading that the road and the stage pop-up share.
 */
#pragma once

#include "core/localization/localization.h"
#include "engine/math/numbers.h"

// "Level 12" for the index 11.
inline std::string LevelTitle(int levelIndex) {
    return fmt::format("{} {}", Localization::GetTranslation("Menu_Level"), SaturatingAdd(levelIndex, 1));
}
