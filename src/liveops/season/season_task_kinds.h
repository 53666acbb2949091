#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "liveops/season/season_task.h"

namespace SeasonPass::Tasks {

// The names of the 23 kinds of season task, as the pools' data names them.
const std::vector<std::string_view>& SeasonTaskKindNames();
// A fresh asset of that kind, or none for a name that is not one.
std::shared_ptr<SeasonTaskBaseSO> MakeSeasonTask(std::string_view kind);

}  // namespace SeasonPass::Tasks
