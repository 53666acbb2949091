/*
 * Keeps the list of level rewards, stored as JSON, and builds the page that shows it. On creation
 * the stored list is loaded over the authored one, saved back and turned into elements, unclaimed
 * rewards first. An element finds its reward by its place in the page's list; a claim pays, marks
 * that reward and saves, which also refreshes the exclamation mark.
 */
#include "progression/menu_rewards/reward_page.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/economy/currency_drop_manager.h"
#include "core/localization/localization.h"
#include "core/run/level_manager.h"
#include "engine/storage/json.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace {

constexpr float kFadeSeconds = 0.1f;

// The item type is stored as its number, so renumbering ItemType would change the meaning of saved
// lists. The field names must match those that FromJson reads.
Json ToJson(const MainMenuReward& reward) {
    return Json::Object({{"rewardNeedLevel", reward.rewardNeedLevel},
                         {"rewardAmount", reward.rewardAmount},
                         {"rewardItemType", static_cast<int>(reward.rewardItemType)},
                         {"isClaimed", reward.isClaimed},
                         {"description", reward.description},
                         {"rewardId", reward.rewardId}});
}

// A missing field takes its default, so an entry without "isClaimed" counts as unclaimed.
MainMenuReward FromJson(const Json& entry) {
    return {.rewardNeedLevel = entry["rewardNeedLevel"].Int(0),
            .rewardAmount = entry["rewardAmount"].Int(0),
            .rewardItemType = static_cast<ItemType>(entry["rewardItemType"].Int(0)),
            .isClaimed = entry["isClaimed"].Bool(false),
            .description = entry["description"].String(""),
            .rewardId = entry["rewardId"].Int(0)};
}

}  // namespace

std::string MainMenuRewardData::ToJson() const {
    Json list = Json::Array();
    // The leading :: picks the free function; the plain name would find this member, which takes
    // no argument.
    for (const MainMenuReward& reward : mainMenuRewards) list.Push(::ToJson(reward));
    return Json::Object({{"mainMenuRewards", std::move(list)}}).Dump();
}

std::optional<MainMenuRewardData> MainMenuRewardData::FromJson(std::string_view text) {
    std::optional<Json> record = Json::TryParse(text);
    // Readable JSON without the array is refused as well, while an empty array is accepted and
    // gives an empty list.
    if (!record || !(*record)["mainMenuRewards"].IsArray()) return std::nullopt;
    MainMenuRewardData data;
    for (const Json& entry : (*record)["mainMenuRewards"].Items()) data.mainMenuRewards.push_back(::FromJson(entry));
    return data;
}

void RewardPage::OnCreated() {
    SetShown(exclamationTransform, false);
    // Must come before the save, or the authored list would overwrite the stored claims, and
    // before CreatePanel, which shows the loaded list.
    LoadMainMenuRewardData();
    SaveMainMenuRewardData();
    panelCanvas->Object().SetActive(false);
    CreatePanel();
}

// A stored list that cannot be read is taken as missing: the authored list takes its place.
void RewardPage::LoadMainMenuRewardData() {
    if (!Save::Has(kSaveKey)) return;
    if (auto stored = MainMenuRewardData::FromJson(Save::GetString(kSaveKey))) {
        mainMenuRewards = std::move(stored->mainMenuRewards);
    }
}

bool RewardPage::IsClaimable(const MainMenuReward& reward) const {
    return !reward.isClaimed && LevelManager::Level() >= reward.rewardNeedLevel;
}

void RewardPage::SaveMainMenuRewardData() {
    Save::SetString(kSaveKey, MainMenuRewardData{mainMenuRewards}.ToJson());
    // The mark is worked out anew at each save, so claiming the last claimable reward hides it.
    SetShown(exclamationTransform,
             std::ranges::any_of(mainMenuRewards, [this](const auto& reward) { return IsClaimable(reward); }));
}

void RewardPage::CreatePanel() {
    // Going from the last child down keeps the remaining indexes valid as children go.
    for (int child = contentParent->ChildCount() - 1; child >= 0; --child) contentParent->Child(child).Destroy();

    std::vector<int> order(mainMenuRewards.size());
    for (int index = 0; index < Count(order); ++index) order[index] = index;
    // Sorts indexes and leaves the rewards in place, because elements refer to them by position.
    // Unclaimed comes before claimed, then lower levels first: an unclaimed 5, a claimed 2 and an
    // unclaimed 3 give the order 2, 0, 1.
    std::ranges::stable_sort(order, {}, [this](int index) {
        const MainMenuReward& reward = mainMenuRewards[index];
        return std::pair{reward.isClaimed, reward.rewardNeedLevel};
    });
    for (int index : order) {
        SceneObject& element = Instantiate(rewardElementPrefab, contentParent);
        Ref<RewardElement> entry = element.Get<RewardElement>();
        if (!entry) continue;
        entry->Initiliaze(mainMenuRewards[index], index + 1);
        if (IsClaimable(mainMenuRewards[index])) SetShown(exclamationTransform, true);
    }
}

void RewardPage::OpenPanel() {
    CanvasGroup& group = *panelCanvas;
    // Stops a closing fade, whose completion would otherwise switch off the panel just opened.
    Tweens::Kill(group);
    group.Object().SetActive(true);
    group.alpha = 0;
    group.interactable = false;
    Tweens::Fade(group, 1, kFadeSeconds).SetEase(Ease::InOutSine).OnComplete(this, [this] {
        panelCanvas->interactable = true;
    });
}

void RewardPage::ClosePanel() {
    CanvasGroup& group = *panelCanvas;
    // Stops an opening fade, whose completion would make the closing panel interactable again.
    Tweens::Kill(group);
    group.interactable = false;
    Tweens::Fade(group, 0, kFadeSeconds).SetEase(Ease::InOutSine).OnComplete(this, [this] {
        panelCanvas->Object().SetActive(false);
    });
}

void RewardElement::OnCreated() {
    claimButton->OnClick.Add(this, &RewardElement::Claim);
}

void RewardElement::Initiliaze(const MainMenuReward& reward, int id) {
    rewardId = id;
    // The stored level is an index from 0, so 4 is shown as 5.
    unlockLevelText->text =
        Localization::GetTranslation("Generic.Level") + " " + std::to_string(SaturatingAdd(reward.rewardNeedLevel, 1));
    descriptionText->text = Localization::GetTranslation(fmt::format("Reward_{}", id));
    rewardAmountText->text = "x" + std::to_string(reward.rewardAmount);
    // All three states are hidden first, so exactly one shows afterwards, even if the element is
    // filled again.
    SetShown(claimButton, false);
    SetShown(notAvaibleClaimButton, false);
    SetShown(claimDoneTransform, false);
    if (reward.isClaimed) {
        SetShown(claimDoneTransform, true);
    } else if (LevelManager::Level() >= reward.rewardNeedLevel) {
        SetShown(claimButton, true);
    } else {
        SetShown(notAvaibleClaimButton, true);
    }
}

void RewardElement::Claim() {
    RewardPage& page = *RewardPage::Instance();
    // Id 1 is index 0. The reference matters: the claim has to be marked in the page's own list,
    // which is what gets saved.
    MainMenuReward& reward = page.mainMenuRewards.at(rewardId - 1);
    // Keeps a second press from paying again.
    if (reward.isClaimed) return;
    CurrencyDropManager::Instance()->SpawnCurrency(rewardAmountText->Position(), ItemType::Coin,
                                                   static_cast<float>(reward.rewardAmount), false, true,
                                                   TransactionPlacement::feature_reward);
    SetShown(claimButton, false);
    SetShown(claimDoneTransform, true);
    // Has to be set before the save, which writes the list and judges the exclamation mark by it.
    reward.isClaimed = true;
    page.SaveMainMenuRewardData();
    AudioManager::Instance()->PlaySound(ClipType::Reward, false, false);
}
