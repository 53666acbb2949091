#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/storage/save.h"

using SaveEntries = std::map<std::string, Save::Value, std::less<>>;
using SaveChanges = std::map<std::string, std::optional<Save::Value>>;  // no value: deleted

// The side of `Save` that only SaveFile uses.
namespace SaveMemory {

void Reset(SaveEntries loaded);
SaveChanges TakeChanges();  // since the last call

}  // namespace SaveMemory
