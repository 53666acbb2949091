/*
 * Connects the level track in passData with the progress kept by SessionPassSaveManager. XP enters
 * through AddXP, and the level is derived from the stored total instead of being stored itself.
 * Claims of either side pass through ClaimSide, which checks, pays, records and then signals. Card
 * rewards are spread over a shuffled list of features, and a store purchase of the pass leads to
 * premium. The level queries dereference passData directly, so it must be set before they run.
 */
#include "liveops/pass/session_pass_controller.h"

#include <algorithm>
#include <numeric>

#include "core/economy/currency_drop_manager.h"
#include "core/economy/economy_manager.h"
#include "core/run/level_manager.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "liveops/daily/daily_free_reward_frame.h"
#include "liveops/pass/session_pass_save_manager.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/drones/drone_manager.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "monetization/store/iap_manager.h"
#include "plane/modules/module_manager.h"
#include "progression/cards/card_information_panel.h"

namespace {

using Features = std::vector<std::shared_ptr<Feature>>;

// A template because the ultimates, abilities and modules come in lists of different types. A
// feature whose unlockedLevel equals `level` is included.
template <class List>
void AppendUnlocked(Features& features, const List& list, int level) {
    for (const auto& feature : list) {
        if (feature->unlockedLevel <= level) features.push_back(feature);
    }
}

// Cards go to what the player can use: the drones owned, then what the campaign has opened.
Features CardCandidates() {
    Features features;
    const auto& drones = DroneManager::Instance()->droneSOs;
    for (const auto& drone : drones) {
        if (drone->IsPurchased()) features.push_back(drone);
    }
    const int level = LevelManager::Level();
    AppendUnlocked(features, UltimateManager::Instance()->allUltimates, level);
    AppendUnlocked(features, AbilityManager::Instance()->allAbilities, level);
    AppendUnlocked(features, ModuleManager::Instance()->allPlaneModules, level);
    // Drones not yet owned are offered only when nothing else qualifies, so that the cards still
    // have somewhere to go.
    if (features.empty()) {
        for (const auto& drone : drones) {
            if (!drone->IsPurchased()) features.push_back(drone);
        }
    }
    return features;
}

}  // namespace

// Counts of 5, 3 and 2 over two features give 7 and 3, as the third count wraps round to the first
// feature. Counts of 5 and 3 over four features give just two shares, and the last two features
// get none.
std::vector<int> CardShares(const std::vector<int>& cardCounts, int featureCount) {
    if (featureCount <= 0) return {};
    if (featureCount == 1) return {std::accumulate(cardCounts.begin(), cardCounts.end(), 0)};
    // Never longer than the feature list, which lets GiveCardReward use a share's index on its
    // features. The wrapped index below also stays inside this size: it wraps only when there are
    // more counts than features.
    std::vector<int> shares(static_cast<std::size_t>(std::min(featureCount, Count(cardCounts))), 0);
    for (std::size_t entry = 0; entry < cardCounts.size(); ++entry)
        shares.at(entry % static_cast<std::size_t>(featureCount)) += cardCounts[entry];
    return shares;
}

void SessionPassController::OnCreated() {
    if (IsPremium()) Initialize();
    // From the start, premium or not: a purchase that completes late or in a later scene still grants premium.
    IAPManager::Instance()->OnPurchaseCompleted.Add(this, &SessionPassController::OnStorePurchaseCompleted);
}

void SessionPassController::OnDisabled() {
    if (auto store = Scenes::Find<IAPManager>()) store->OnPurchaseCompleted.RemoveAll(this);
}

void SessionPassController::Initialize() {
    // Runs before the log line, which would otherwise report the season that has just ended.
    CheckSeasonExpiry();
    Log::Info("[SessionPass] Initialized - Season: {}, XP: {}, Level: {}, Premium: {}", CurrentSeason(), CurrentXP(),
              CurrentLevel(), IsPremium());
}

void SessionPassController::CheckSeasonExpiry() {
    if (!SessionPassSaveManager::IsSeasonExpired(passData->seasonDurationDays)) return;
    Log::Info("[SessionPass] Season expired! Starting new season...");
    SessionPassSaveManager::StartNewSeason();
    // Signalled after the save is reset, so listeners that read XP, premium or claims get the new
    // season's values.
    OnNewSeasonStarted(CurrentSeason());
}

bool SessionPassController::IsPremium() {
    return SessionPassSaveManager::IsPremium();
}

int SessionPassController::CurrentXP() const {
    return SessionPassSaveManager::GetXP();
}

int SessionPassController::CurrentSeason() const {
    return SessionPassSaveManager::GetCurrentSeason();
}

int SessionPassController::CurrentLevel() const {
    return passData->GetLevelForXP(CurrentXP());
}

int SessionPassController::TotalLevels() const {
    return passData->TotalLevels();
}

int SessionPassController::RemainingDays() const {
    return SessionPassSaveManager::GetRemainingDays(passData->seasonDurationDays);
}

// The number of levels reached is also the index of the next one: with 2 reached, levels[2] is
// next. The result is that level's cumulative threshold, not the XP still missing, and 0 once the
// track is complete.
int SessionPassController::GetXPForNextLevel() const {
    const int level = CurrentLevel();
    return level < TotalLevels() ? passData->levels.at(static_cast<std::size_t>(level)).requiredXP : 0;
}

// The threshold of the last level reached, hence the index one below the count: with 2 reached it
// reads levels[1]. Before the first level it is 0.
int SessionPassController::GetCurrentLevelXP() const {
    const int level = CurrentLevel();
    if (level <= 0) return 0;
    return passData->levels.at(static_cast<std::size_t>(std::min(level, TotalLevels()) - 1)).requiredXP;
}

float SessionPassController::GetLevelProgress(int level) const {
    return passData->GetProgressForLevel(CurrentXP(), level);
}

// Measures the way to the next level, whose index equals the count reached. At the end of the
// track there is no such level, so the bar is full.
float SessionPassController::GetCurrentLevelProgress() const {
    const int level = std::max(CurrentLevel(), 0);
    return level < TotalLevels() ? GetLevelProgress(level) : 1;
}

void SessionPassController::AddXP(int amount) {
    // Zero and negative amounts are dropped without a signal, so XP cannot be taken away through
    // here.
    if (amount <= 0) return;
    // Has to be read before the save changes, as the level follows from the stored XP.
    const int before = CurrentLevel();
    SessionPassSaveManager::AddXP(amount);
    const int after = CurrentLevel();
    OnXPChanged(CurrentXP(), after);
    // A gain that lifts the player from 2 levels to 4 signals 3 and then 4. These are counts of
    // levels reached; the matching reward indices are 2 and 3.
    for (int level = before + 1; level <= after; ++level) OnLevelUp(level);
    Log::Info("[SessionPass] XP added: +{}. Total: {}, Level: {}", amount, CurrentXP(), after);
}

// `level` is an index from 0. The pointer leads into passData's vector, so it must not be kept
// across a change to the levels.
const SessionPassLevel* SessionPassController::GetLevelData(int level) const {
    if (level < 0 || level >= TotalLevels()) return nullptr;
    return &passData->levels.at(static_cast<std::size_t>(level));
}

bool SessionPassController::CanClaimFreeReward(int level) const {
    const SessionPassLevel* data = GetLevelData(level);
    // An index is claimable once the count has passed it: with 3 levels reached, indices 0 to 2
    // qualify.
    return data && level < CurrentLevel() && !SessionPassSaveManager::IsFreeClaimed(level) &&
           !data->freeReward.IsEmpty();
}

bool SessionPassController::CanClaimPremiumReward(int level) const {
    const SessionPassLevel* data = GetLevelData(level);
    // Premium is asked for at the time of the claim, so levels reached before the purchase can be
    // claimed after it.
    return IsPremium() && data && level < CurrentLevel() && !SessionPassSaveManager::IsPremiumClaimed(level) &&
           !data->premiumReward.IsEmpty();
}

bool SessionPassController::ClaimFreeReward(int level, Ref<DailyFreeRewardFrame> rewardFrame) {
    return ClaimSide(level, false, rewardFrame);
}

bool SessionPassController::ClaimPremiumReward(int level, Ref<DailyFreeRewardFrame> rewardFrame) {
    return ClaimSide(level, true, rewardFrame);
}

// The reward and its claim are stored in the same frame, so a quit between them can neither lose nor repeat it.
bool SessionPassController::ClaimSide(int level, bool premium, const Ref<DailyFreeRewardFrame>& rewardFrame) {
    // Repeats the full check even if the caller has made it, so a second call for the same side
    // pays nothing and returns false.
    if (!(premium ? CanClaimPremiumReward(level) : CanClaimFreeReward(level))) return false;
    // Cannot be null here, as both checks above fail for an index without data.
    const SessionPassLevel& data = *GetLevelData(level);
    GiveReward(premium ? data.premiumReward : data.freeReward, rewardFrame);
    if (premium) {
        SessionPassSaveManager::ClaimPremiumReward(level);
    } else {
        SessionPassSaveManager::ClaimFreeReward(level);
    }
    // Sent after the claim is stored, so a listener that asks again whether the reward can be
    // claimed gets false.
    OnRewardClaimed(level, premium);
    Log::Info("[SessionPass] {} reward claimed for level {}", premium ? "Premium" : "Free", level);
    return true;
}

int SessionPassController::ClaimAllFreeRewards() {
    int claimed = 0;
    // A successful claim adds 1 and a refused one 0. No frame is passed, so currency goes straight
    // to the balance without pickups.
    for (int level = 0; level < std::min(CurrentLevel(), TotalLevels()); ++level) claimed += ClaimFreeReward(level);
    return claimed;
}

int SessionPassController::ClaimAllPremiumRewards() {
    // A shortcut: without premium or a reached level, no claim in the loop could succeed.
    if (!IsPremium() || CurrentLevel() == 0) return 0;
    int claimed = 0;
    for (int level = 0; level < std::min(CurrentLevel(), TotalLevels()); ++level) claimed += ClaimPremiumReward(level);
    return claimed;
}

// Counts the two sides separately: 3 levels reached with nothing claimed and no empty reward give
// 6 with premium and 3 without.
int SessionPassController::GetPendingRewardCount() const {
    int pending = 0;
    for (int level = 0; level < std::min(CurrentLevel(), TotalLevels()); ++level)
        pending += static_cast<int>(CanClaimFreeReward(level)) + static_cast<int>(CanClaimPremiumReward(level));
    return pending;
}

// From a slot the currency flies off its icon and is reported as the pass's earning when it lands; the pickups are
// owed in the save from this frame on, the frame that also stores the claim. Without a slot it is paid at once.
void SessionPassController::GiveReward(const SessionPassReward& reward, const Ref<DailyFreeRewardFrame>& frame) {
    // Cards take precedence: a reward with card counts ignores its amount.
    if (!reward.cardCounts.empty()) return GiveCardReward(reward.cardCounts);
    if (reward.amount <= 0) return;
    const auto amount = static_cast<float>(reward.amount);
    if (frame && frame->icon) {
        CurrencyDropManager::Instance()->SpawnCurrency(frame->icon->Object().Position(), reward.itemType, amount, false,
                                                       true, TransactionPlacement::season_pass);
    } else {
        EconomyManager::Instance()->GetItem(reward.itemType).Change(amount, true);
    }
}

void SessionPassController::GiveCardReward(const std::vector<int>& cardCounts) {
    Features features = CardCandidates();
    if (features.empty()) {
        Log::Error("[SessionPass] No available features to give card reward!");
        return;
    }
    // The shares go out in list order, so the shuffle is what makes the choice random. It reorders
    // this function's own list, not those of the managers.
    Random().Shuffle(features);
    const std::vector<int> shares = CardShares(cardCounts, Count(features));
    CardRewards grants;
    for (std::size_t index = 0; index < shares.size(); ++index) {
        Feature& feature = *features.at(index);
        // Adds the whole share in one call; the same pair of key and share is collected for the
        // panel that shows all grants together.
        feature.AddCard(shares[index]);
        grants.push_back({feature.CardKey(), shares[index]});
    }
    if (!grants.empty()) CardInformationPanel::Instance()->Initiliaze(grants, "REWARDS");
}

// The store reports every completed product here, so the others have to be filtered out.
void SessionPassController::OnStorePurchaseCompleted(const std::string& productId) {
    if (productId == IAPProductExtensions::GetId(IAPProduct::SeasonPass)) OnPremiumPurchaseComplete();
}

void SessionPassController::OnPremiumPurchaseComplete() {
    CheckSeasonExpiry();
    SessionPassSaveManager::SetPremium(true);
    OnPremiumPurchased();
    Log::Info("[SessionPass] Premium purchased!");
}

// An index outside the track gives nullopt, which lets a caller tell a missing level from one with
// an empty reward.
std::optional<DailyFreeRewardData> SessionPassController::GetFreeRewardData(int level) const {
    const SessionPassLevel* data = GetLevelData(level);
    if (!data) return std::nullopt;
    return data->freeReward.ToDailyFreeRewardData(SessionPassSaveManager::IsFreeClaimed(level));
}

std::optional<DailyFreeRewardData> SessionPassController::GetPremiumRewardData(int level) const {
    const SessionPassLevel* data = GetLevelData(level);
    if (!data) return std::nullopt;
    return data->premiumReward.ToDailyFreeRewardData(SessionPassSaveManager::IsPremiumClaimed(level));
}
