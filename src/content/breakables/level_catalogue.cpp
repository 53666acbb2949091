/*
 * Turns the level and difficulty data into LevelEntry records and then into the level manager's
 * lists. ReadLevels checks each entry while reading and rejects bad data there, so FillLevels can
 * take the records as they are. The position in the data is the level's index throughout.
 */
#include "content/breakables/level_catalogue.h"

#include "breakables/spawning/difficulty_so.h"
#include "content/bosses/boss_catalogue.h"
#include "core/run/level.h"
#include "core/run/level_manager.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"

namespace {

// Counted from zero, so this is the eleventh level. With 12 levels, indices 10 and 11 repeat; with
// 10 or fewer, the repeat list stays empty.
constexpr int kFirstRepeatedLevel = 10;
constexpr float kShortestStage = 5;  // its boss is called this long before its end

LevelType ReadLevelType(const Json& name) {
    constexpr std::array<std::string_view, 6> kNames{"EASY", "MEDIUM", "HARD", "BRIDGE", "SNAKE", "WALL"};
    const auto found = std::ranges::find(kNames, name.String());
    if (found == kNames.end()) name.Reject("no such level type");
    // The position in kNames becomes the enum value, SNAKE being 4, so the names must keep the
    // order of LevelType. A new type needs its name at the matching place.
    return static_cast<LevelType>(found - kNames.begin());
}

std::shared_ptr<DifficultySO> ReadDifficulty(const Json& data) {
    auto difficulty = std::make_shared<DifficultySO>();
    for (const Json& stage : data.At("stages").Items()) {
        // Exactly 5 seconds is refused too, as the warning would then start with the stage.
        if (stage.At("seconds").Float() <= kShortestStage) stage.Reject("too short for the boss's warning");
        // Timers and spawn curves grow together: entry i of both belongs to stage i.
        difficulty->stageTimers.push_back(stage.At("seconds").Float());
        difficulty->spawnRateMultiplier.push_back(Assets::ReadCurve(stage.At("spawnRate")));
    }
    difficulty->healthIncreaseMultiplierCurve = Assets::ReadCurve(data.At("health"));
    difficulty->healthIncreaseMultiplierPerStage = data.At("healthPerStage").Float();
    difficulty->spawnRateIncreaseValuePerStage = data.At("spawnRatePerStage").Float();
    difficulty->isLoopAvaible = data.At("loop").Bool();
    return difficulty;
}

// A bridge level meets the bridge's own bosses, and snake and wall levels end without one.
std::vector<std::string> BossesOf(const Json& data, LevelType type) {
    // The level's own boss list is not read here. BuildBridgeDefence hands the same names to the
    // level manager.
    if (type == LevelType::BRIDGE) return Assets::Data("variants").At("bridge").At("bosses").Strings();
    if (type == LevelType::SNAKE || type == LevelType::WALL) return {};
    return data.At("bosses").Strings();
}

LevelEntry ReadLevel(const Json& data) {
    const Json& difficulties = Assets::Data("difficulty").At("difficulties");
    const LevelType type = ReadLevelType(data.At("type"));
    // Each level gets its own difficulty object, even when two levels name the same difficulty.
    LevelEntry level{type, data.At("type").String(), ReadDifficulty(difficulties.At(data.At("difficulty").String())),
                     BossesOf(data, type)};
    const bool hasBosses = type != LevelType::SNAKE && type != LevelType::WALL;
    // The set drops repeats: bosses A, B, A for three stages count as two and are rejected. More
    // bosses than stages are accepted.
    if (hasBosses && std::set(level.bosses.begin(), level.bosses.end()).size() < level.difficulty->stageTimers.size())
        data.Reject("a level needs a different boss for each stage");
    return level;
}

Template LevelTemplate(int index, const LevelEntry& level) {
    std::vector<Template> bosses;
    for (const std::string& name : level.bosses) bosses.push_back(BossNamed(name));
    return {fmt::format("Level {}", index + 1), [bosses](SceneObject& object) { object.Add<Level>().bosses = bosses; }};
}

}  // namespace

std::vector<LevelEntry> ReadLevels() {
    std::vector<LevelEntry> levels;
    for (const Json& level : Assets::Data("levels").Items()) levels.push_back(ReadLevel(level));
    return levels;
}

// Appends to the lists, so call it once. The levels and their types stay in step by index.
void FillLevels(LevelManager& manager, const std::vector<LevelEntry>& levels) {
    for (int index = 0; index < Count(levels); ++index) {
        manager.levels.push_back(LevelTemplate(index, levels[index]));
        manager.customBossesIncludedLevelTypes.push_back(levels[index].type);
        if (index >= kFirstRepeatedLevel) manager.randomLevelList.push_back(manager.levels.back());
    }
}
