/*
 * Settles a finished campaign run: works out its coins, trophies, gems and cards, shows them, and
 * pays coins and gems when the player leaves. EolPanelActivate measures the run once and keeps the
 * results in the members that DisplayUI and Pay read later. Two exits lead to Pay, the plain claim
 * and the doubled one after a rewarded video, and TakeExit lets just the first through. Pay then
 * changes the balances, reports them and hands over to the league or the scene restart. OnEnabled
 * has to come before EolPanelActivate, since it sets the buttons' first state.
 */
#include "monetization/results/eol_panel.h"

#include "core/economy/currency_drop_manager.h"
#include "core/economy/economy_manager.h"
#include "core/numbers/format_number.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "core/run/run_progress.h"
#include "engine/math/random.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "liveops/league/leaderboard_manager.h"
#include "liveops/tasks/task_manager.h"
#include "monetization/ads/ads_control_manager.h"
#include "monetization/results/level_earnings.h"
#include "plane/control/plane_locator.h"
#include "plane/stats/plane_stat_controller.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"
#include "progression/cards/card_information_panel.h"
#include "progression/features/feature_shown_manager.h"
#include "progression/rewards/level_reward_loader_manager.h"

namespace {

constexpr const char* kGivenGemsKey = "CurrentGivenGemCount";
constexpr const char* kHandHintKey = "EOLCardHandTutorial";
constexpr const char* kAdPlacement = "Multiplier";

constexpr float kBeginnerCoins = 150;
constexpr float kBeginnerGrowth = 1.08f;
constexpr float kLeastUpgradesPerWin = 1.1f;
constexpr float kMostUpgradesPerWin = 1.3f;
constexpr float kMostCoinsForTasks = 10000;

constexpr float kGrowTime = 0.2f;
constexpr float kClaimDelay = 1.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.2f;
constexpr float kCountUpTime = 1.6f;
constexpr float kPauseAfterCountUp = 0.5f;

int LevelIndex() {
    return LevelManager::Level();
}

// Beginner levels grow by 8% each, won or lost: 150 coins at level 0, 162 at level 1, about 175 at
// level 2. Later a loss uses a fixed base, and a win follows the upgrade prices: with a dearest
// upgrade of 1000 the result lies between 1100 and 1300.
float MaxCoinForLevel(bool won) {
    if (LevelIndex() < LevelEarnings::kBeginnerLevels) return kBeginnerCoins * std::pow(kBeginnerGrowth, LevelIndex());
    if (!won) return EconomyManager::Instance()->baseLevelCoin;
    return PlaneUpgradeControllerABV::Instance()->GetMaxCost() *
           Random().Range(kLeastUpgradesPerWin, kMostUpgradesPerWin);
}

// Clamping comes before the conversion to int, so a coin sum too large for an int cannot overflow
// it. The cap of 10000 holds for each call, not for the run as a whole.
void CountTowardsTasks(float coins) {
    TaskManager::Instance()->TaskProgress(TaskType::EARN, TruncateToInt(Clamp(coins, 0, kMostCoinsForTasks)));
}

// Leaving the panel shows what the next level brings first, then the league when trophies were won, then reloads.
void HandOverTrophiesAndRestart(int trophies) {
    // Captures nothing of the panel, because FinalizePanel switches the panel off while this may
    // still be waiting to run.
    auto restart = [] { GameManager::Instance()->RestartScene(); };
    if (trophies > 0) {
        FeatureShownManager::Instance()->CalculateIsNewFeatureUnlocted(
            [trophies, restart] { LeaderboardManager::Instance()->OpenWithEOL(trophies, restart); });
    } else {
        FeatureShownManager::Instance()->CalculateIsNewFeatureUnlocted(restart);
    }
}

// A gain of zero or less hides its whole row.
void ShowGain(SceneObject& row, Text& text, float amount, std::string_view sign = "+") {
    row.SetActive(amount > 0);
    text.text = fmt::format("{}{}", sign, ToText(amount));
}

}  // namespace

void EOLPanel::OnEnabled() {
    SetShown(doubleIncomeButton, false);
    // With no video ready there is nothing to wait for, so the claim button shows at once.
    // Otherwise it stays hidden until the delay in EolPanelActivate has passed.
    SetShown(claimButton, !AdsControlManager::Instance()->IsRewardedReady());
    window->SetLocalScale(0);
    Tweens::Scale(*window, 1, kGrowTime).SetEase(Ease::OutBack).OnComplete(this, [this] { OfferDoubleIncome(); });
}

void EOLPanel::OfferDoubleIncome() {
    AdsControlManager& ads = *AdsControlManager::Instance();
    // Readiness is asked again here because it can change while the window grows, and the player
    // may already have claimed in that time.
    if (exitTaken || !ads.IsRewardedReady()) return;
    ads.RewardedVideoButtonShown(kAdPlacement);
    SetShown(doubleIncomeButton, true);
}

void EOLPanel::EolPanelActivate(bool win) {
    // Must be set first: MeasureRun, the gem and card rewards and the later events all read it.
    isWin = win;
    const LevelEarnings earnings = MeasureRun();
    sessionCoins = earnings.Coins();
    gainedNewTrophy = LeaderboardManager::Instance()->CheckLeagueDone() ? 0 : earnings.Trophies();
    CalculateGemAndCardRewards();
    DisplayUI();
    // Coins picked up during the run count here, and the payout counts in Pay. Coins() has already
    // taken the picked-up ones off the payout, so the two calls cover different coins.
    CountTowardsTasks(earnings.droppedCoins);

    // The delay gives the double offer a head start. The check on exitTaken keeps the button from
    // coming back after the player has left by the other way.
    AfterRealtime(kClaimDelay, [this] { SetShown(claimButton, !exitTaken); });
    claimButton->OnClick.Add(this, &EOLPanel::ProcessClaim);
    doubleIncomeButton->OnClick.Add(this, [this] {
        AdsControlManager::Instance()->ShowRewarded(
            this, [this] { ProcessDoubleIncome(); }, {}, kAdPlacement);
    });
}

// After the beginner levels a win draws a random number here, so a second call could give other
// coins. Take one measurement per run and reuse it.
LevelEarnings EOLPanel::MeasureRun() const {
    return {.won = isWin,
            .level = LevelIndex(),
            .progress = RunProgress::FractionOf(GameManager::Instance()->gameType),
            .maxCoinForLevel = MaxCoinForLevel(isWin),
            .droppedCoins = CurrencyDropManager::Instance()->spawnedCoinCurrency,
            .incomeLevel = Save::GetInt("PlaneUpgrade_income"),
            .coinMultiplier = PlaneLocator::Instance()->playerStatController->GetStat(StatType::COINMULTIPLIER),
            .firstEnter = Save::GetInt("FirstEnter") != 0};
}

// Losses on a level pay part of its closing gems ahead, and the saved count remembers how much.
// With 80 closing gems and losses that gave 7 and 6, the win pays 67 and sets the count back to 0
// for the next level. A loss grants no cards, so cardCount stays 0.
void EOLPanel::CalculateGemAndCardRewards() {
    const LevelReward reward = LevelRewardLoaderManager::Instance()->GetEOLRewards(LevelIndex());
    const int givenGemCount = std::max(Save::GetInt(kGivenGemsKey), 0);
    if (isWin) {
        gemCount = std::max(reward.gemAmount - givenGemCount, 0);
        Save::SetInt(kGivenGemsKey, 0);
        cardCount = TotalCards(reward.cardRewardInformations);
        GrantCards(reward.cardRewardInformations);
    } else {
        gemCount = DrawConsolationGems(reward.gemAmount, givenGemCount);
        Save::SetInt(kGivenGemsKey, givenGemCount + gemCount);
    }
}

// The beaten bosses' rewards are counted in, although it is the scene's restart that pays them.
void EOLPanel::DisplayUI() {
    const LevelRewardLoaderManager& rewards = *LevelRewardLoaderManager::Instance();
    ShowCoins(sessionCoins);
    ShowGain(*trophyTransform, *trophyText, gainedNewTrophy);
    ShowGain(*gemTransform, *gemText, gemCount + rewards.CalculateGemProgressionRewardsInLevel(LevelIndex()));
    ShowGain(*cardTransform, *cardText, cardCount + rewards.CalculateCardProgressionRewardsInLevel(LevelIndex()), "");
    ShowGain(*bossCellTransform, *bossCellText, CurrencyDropManager::Instance()->spawnedBCCurrency);
    // The hint points at the cards until OpenCardInformationPanel has been used once, which stores
    // the key for good. It looks at this win's own cards, not at those owed for bosses.
    SetShown(cardHandTransform, cardCount > 0 && !Save::Has(kHandHintKey));
}

void EOLPanel::ShowCoins(float coins) {
    coinText->text = "+" + FormatNumber::FormatLargeNumber(coins);
}

void EOLPanel::OpenCardInformationPanel() {
    const LevelRewardLoaderManager& rewards = *LevelRewardLoaderManager::Instance();
    // After a loss the list starts empty and holds just the owed cards. This only displays cards;
    // the win's own were granted when the panel opened.
    CardRewards cards = isWin ? rewards.GetEOLRewards(LevelIndex()).cardRewardInformations : CardRewards();
    std::ranges::copy(rewards.GetOwedRewards(LevelIndex()).cardRewardInformations, std::back_inserter(cards));
    CardInformationPanel::Instance()->Initiliaze(MergedByKey(cards));
    SetShown(cardHandTransform, false);
    Save::SetInt(kHandHintKey, 1);
}

bool EOLPanel::TakeExit() {
    SetShown(claimButton, false);
    SetShown(doubleIncomeButton, false);
    // exchange sets the flag and returns its old value, so the first call gives true and later
    // ones false. Nothing here sets it back, so one panel pays for one run.
    return !std::exchange(exitTaken, true);
}

void EOLPanel::ProcessClaim() {
    if (TakeExit()) Pay(sessionCoins, false);
}

void EOLPanel::ProcessDoubleIncome() {
    // Taking the exit before the count-up starts keeps a claim from paying as well while the
    // numbers run.
    if (!TakeExit()) return;
    const float doubled = std::floor(2 * sessionCoins);
    Tweens::Scale(coinText->Object(), kPulseScale, kPulseTime).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
    Tween countUp = Tweens::Value(this, sessionCoins, doubled, kCountUpTime, [this](float coins) { ShowCoins(coins); });
    // Payment waits for the animation: 1.6 seconds of counting, then half a second of rest. A run
    // worth 120 counts from 120 up to 240, and 240 is what Pay receives.
    countUp.SetEase(Ease::InSine).OnComplete(this, [this, doubled] {
        AfterRealtime(kPauseAfterCountUp, [this, doubled] { Pay(doubled, true); });
    });
}

void EOLPanel::Pay(float coins, bool doubleIncome) {
    EconomyManager& economy = *EconomyManager::Instance();
    economy.GetItem(ItemType::Coin).Change(coins, true);
    economy.GetItem(ItemType::Gem).Change(gemCount, true);
    CountTowardsTasks(coins);
    // Has to follow the balance changes above, because the coin event for a doubled payout reads
    // the new balance.
    FireEconomyEvents(coins, doubleIncome);
    FinalizePanel();
}

void EOLPanel::FireEconomyEvents(float coins, bool doubleIncome) const {
    EconomyManager& economy = *EconomyManager::Instance();
    const auto placement = isWin ? TransactionPlacement::winning_earnings : TransactionPlacement::losing_earnings;
    if (gemCount > 0) economy.EarnGemEvent(gemCount, placement);

    const int amount = std::max(TruncateToInt(coins), 0);
    if (!doubleIncome) return economy.EarnCoinEvent(amount, placement);

    // A doubled payout is reported as two equal earnings, one for the run and one for the video.
    // If 240 coins brought the balance to 1240, the first event carries 120 with a balance of
    // 1120, as it stood before the second half.
    const int half = amount / 2;
    const int balance = std::max(TruncateToInt(economy.GetItem(ItemType::Coin).Amount()), 0);
    economy.EarnCoinEvent(half, placement, balance - half);
    economy.EarnCoinEvent(half, TransactionPlacement::rv_multiplier_earnings);
}

void EOLPanel::FinalizePanel() {
    CurrencyDropManager::ClearUnsentEarnings();
    HandOverTrophiesAndRestart(gainedNewTrophy);
    Object().SetActive(false);
}
