#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/run/game_type.h"

struct DifficultySO;
class LevelManager;

// One line of data/levels.json. After the last one, the lines from the eleventh on repeat.
struct LevelEntry {
    LevelType type;
    std::string typeName;
    std::shared_ptr<DifficultySO> difficulty;  // named in data/difficulty.json
    std::vector<std::string> bosses;           // of the boss catalogue, one for each stage; none for a snake or a wall
};

std::vector<LevelEntry> ReadLevels();
void FillLevels(LevelManager& manager, const std::vector<LevelEntry>& levels);
