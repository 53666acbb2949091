/*
 * Turns the authored boss rush data into stage objects. BossRushStages walks the stages in file
 * order, and PhaseOf and RewardOf convert the parts nested in them. An entry's place in the file
 * gives the stage both its index and its modifier.
 */
#include "content/bosses/boss_catalogue.h"
#include "content/modes/boss_rush.h"
#include "engine/math/numbers.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "modes/boss_rush/vovazuv_stage_modifier.h"

namespace {

DailyFreeRewardData RewardOf(const Json& reward) {
    // The first key found decides, so a reward that named both coins and gems would give coins
    // only. Without any of the three currencies, it is read as cards.
    if (reward.Has("coins")) return DailyFreeRewardData::Of(ItemType::Coin, reward.At("coins").Float());
    if (reward.Has("gems")) return DailyFreeRewardData::Of(ItemType::Gem, reward.At("gems").Float());
    if (reward.Has("bossCells")) return DailyFreeRewardData::Of(ItemType::BossCell, reward.At("bossCells").Float());
    CardRewards cards;
    for (const auto& [key, amount] : reward.At("cards").Members()) cards.push_back({key, amount.Int()});
    return DailyFreeRewardData::Of(cards);
}

VovazuvPhaseData PhaseOf(const Json& phase, VovazuvPhaseType type) {
    VovazuvPhaseData data{.phaseType = type, .entryCostGem = phase.At("fee").Int()};
    for (const Json& reward : phase.At("rewards").Items()) data.rewards.push_back(RewardOf(reward));
    return data;
}

}  // namespace

std::vector<std::shared_ptr<const VovazuvStageDataSO>> BossRushStages() {
    std::vector<std::shared_ptr<const VovazuvStageDataSO>> stages;
    const std::vector<Json>& authored = Assets::Data("boss_rush").At("stages").Items();
    for (int index = 0; index < Count(authored); ++index) {
        const Json& entry = authored[index];
        auto stage = std::make_shared<VovazuvStageDataSO>();
        stage->stageName = entry.At("name").String();
        stage->stageArt = Sprite(entry.At("art").String());
        stage->stageIndex = index;
        stage->requiredLevel = entry.At("requiredLevel").Int();
        for (const std::string& boss : entry.At("bosses").Strings()) stage->bossPrefabs.push_back(BossNamed(boss));
        // Modifiers are numbered from 1 and stages from 0: the first stage has index 0 and
        // modifier 1. Moving a stage in the data therefore changes its modifier too.
        stage->stageModifier = MakeVovazuvStageModifier(index + 1);
        // The phases are stored in the order of kVovazuvPhases, whatever their order in the data,
        // where each is found by its number.
        for (VovazuvPhaseType phase : kVovazuvPhases)
            stage->phases.push_back(PhaseOf(entry.At("phases").At(PhaseNumber(phase)), phase));
        stages.push_back(std::move(stage));
    }
    return stages;
}
