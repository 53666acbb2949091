/*
 * Offers a skill card in exchange for a change to one of the plane's stats. OpenTradePanel decides
 * whether there is an offer, and TradePanelShow stops the run and stores the trade and the card,
 * which AcceptTrade then applies. Each way out must go through ClosePanel, since it starts time
 * again. Called alone, it closes the panel with neither price nor card.
 */
#include "skills/trade/devil_trade_manager.h"

#include "core/localization/localization.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "engine/math/random.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "loadout/abilities/ability_use.h"
#include "plane/control/plane_controller.h"
#include "plane/control/plane_locator.h"
#include "plane/stats/plane_stat_controller.h"
#include "skills/skill_manager.h"

namespace {
constexpr float kChance = 30;  // in percent, once the first trade has been offered
constexpr float kShowTime = 0.4f;
constexpr std::string_view kLineBreak = "<br>";

PlaneController& Player() {
    return *PlaneLocator::Instance()->playerPlaneController;
}
}  // namespace

void HoldRunForPanel() {
    if (auto ability = Player().Get<AbilityUse>()) ability->SkillPanelActive();
    Time::SetScale(0);
    Player().StopPlane();
}

void ReleaseRunFromPanel() {
    Time::SetScale(1);
    if (auto ability = Player().Get<AbilityUse>()) ability->SkillPanelDeactive();
    Player().StopPlane();
}

// "-10% Damage" for a ratio, "-1 Health" for a count; the sign as the number has it.
std::string DevilTrade::GetDescription() const {
    const StatType type = statToTrade.statType;
    const bool isCount = type == StatType::HEALTH || type == StatType::PROJECTILECOUNT;
    std::string line =
        isCount ? fmt::format("{} {} {}", ToText(statToTrade.value), Stat::GetStatName(type), kLineBreak)
                : fmt::format("{}% {} {}", ToText(statToTrade.value * 100), Stat::GetStatName(type), kLineBreak);
    // Both formats end with the break, which would leave an empty line below the text.
    if (line.ends_with(kLineBreak)) line.resize(line.size() - kLineBreak.size());
    return Localization::GetTranslation(baseDescription) + line;
}

// A run that has ended, or ends within the two seconds before this, gets no trade: it would stop time over the
// result panel.
void DevilTradeManager::OpenTradePanel() {
    if (GameManager::Instance()->gameStatus != GameStatus::GAME) return;
    if (LevelManager::Level() < unlockLevel) return;
    // The first trade ever skips the roll. After that a roll of 45 gives up and one of 12 goes on.
    if (Save::Has(kFirstTradeKey) && Random().Range(0, 100) > kChance) return;

    const SkillCards offer = SkillManager::Instance()->GetThreeRandomDifferentFamilyCards();
    if (offer.empty()) return;  // every family is used up: there is nothing to sell
    // Three cards are drawn, but only the first is for sale.
    TradePanelShow(offer.front());
    // Set only once a trade is on show, so a run with nothing to sell does not use up the certain
    // first one.
    Save::SetInt(kFirstTradeKey, 1);
}

void DevilTradeManager::TradePanelShow(std::shared_ptr<SkillCard> skillCard) {
    HoldRunForPanel();
    selectedDevilTrade = GetRandomTrade();
    selectedSkill = std::move(skillCard);
    skillImage->sprite = selectedSkill->skillIcon;
    SetShown(tradePanel, true);
    // Grows from the zero scale that ClosePanel leaves behind, unscaled because the run is already
    // stopped.
    Tweens::Scale(*tradePanel, 1, kShowTime).SetEase(Ease::OutBack).Unscaled();
    descriptionText->text = selectedDevilTrade.GetDescription();
    skillHeaderText->text = selectedSkill->GetSkillName();
    skillDescriptionText->text = selectedSkill->GetDescription();
}

const DevilTrade& DevilTradeManager::GetRandomTrade() const {
    return devilTrades.at(Random().Int(0, Count(devilTrades)));
}

// Relies on the trade and card that TradePanelShow stored. The value is added with its sign, so
// -0.1 lowers the stat.
void DevilTradeManager::AcceptTrade() {
    SceneObject& plane = *PlaneLocator::Instance()->playerPlaneTransform;
    plane.Get<PlaneStatController>()->AddStat(selectedDevilTrade.statToTrade.statType,
                                              selectedDevilTrade.statToTrade.value);
    SkillManager::Instance()->TakeCard(selectedSkill);
    ClosePanel();
}

void DevilTradeManager::ClosePanel() {
    SetShown(tradePanel, false);
    ReleaseRunFromPanel();
    // Reset for the next opening, which would otherwise start at full size and show no growth.
    tradePanel->SetLocalScale(0);
}
