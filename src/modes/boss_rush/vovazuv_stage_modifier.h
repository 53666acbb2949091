#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"
#include "modes/boss_rush/vovazuv_stage_data.h"

class Boss;

// Retunes the bosses of one boss-rush stage for the phase being fought, and names the lines that describe the phase.
// Each stage has its own, which knows its five bosses by their place in the stage.
class VovazuvStageModifierBase {
public:
    static constexpr char INFO_COLOR[] = "#cc1e2a";
    // Seconds of the player's fire in each boss's health, by phase and health column.
    static constexpr std::array<int, 5> easyHealths{13, 15, 18, 22, 27};
    static constexpr std::array<int, 5> mediumHealths{13, 20, 27, 31, 35};
    static constexpr std::array<int, 5> hardHealths{18, 27, 27, 35, 40};

    virtual ~VovazuvStageModifierBase() = default;

    // Right after the boss has been initialised; any other index changes nothing.
    virtual void ModifyBoss(Boss& boss, int bossIndex, VovazuvPhaseType phaseType) = 0;
    virtual int GetStageNumber() const = 0;  // 1 to 7
    std::vector<std::string> GetInfoKeyList(VovazuvPhaseType phaseType) const;
    // Each key with its default English line.
    std::vector<std::pair<std::string, std::string>> GetInfoKeys(VovazuvPhaseType phaseType) const;

    std::vector<std::string> GetPhaseInfoTexts(VovazuvPhaseType phaseType) const;  // translated
    static std::string MakeKey(int stageNumber, VovazuvPhaseType phaseType, int lineNumber);
    static std::string WrapWithColor(const std::string& text);

    // The boss's health from the table: column `column` of the phase's row.
    static void SetHealth(Boss& boss, VovazuvPhaseType phaseType, int column);

protected:
    // How many lines describe the phase; their texts, English first, are in the game's text tables.
    virtual int InfoLineCount(VovazuvPhaseType phaseType) const = 0;
};

// The stages' own, 1 to 7.
std::shared_ptr<VovazuvStageModifierBase> MakeVovazuvStageModifier(int stageNumber);
