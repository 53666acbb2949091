#pragma once

#include <filesystem>

namespace synth {

// Writes every sound effect into `folder`, each named after its clip type.
void SaveClips(const std::filesystem::path& folder);

}  // namespace synth
