// The panel in which the player chooses among an offer's cards. Time stands still meanwhile, so it runs in real time.
#include "core/events/event_bus.h"
#include "core/localization/localization.h"
#include "core/menu/background_controller.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "core/ui/modal_manager.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "loadout/abilities/ability_use.h"
#include "monetization/ads/ads_control_manager.h"
#include "plane/control/plane_controller.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_health_controller.h"
#include "publisher_sdk/pellory.h"
#include "services/ad_frequency_configuration.h"
#include "skills/panel/skill_button.h"
#include "skills/panel/skill_information_panel.h"
#include "skills/skill_manager.h"

namespace {

// The fades and blends here run on unscaled time, because the time scale is 0 while the panel is
// open.
constexpr float kFadeInTime = 0.1f;
constexpr float kFadeOutTime = 0.15f;
constexpr float kBlendTime = 0.1f;
// With three cards, the last starts to grow after 2 * 0.075 = 0.15 s and is full size at 0.3 s,
// just when the panel begins to take input.
constexpr float kCardStagger = 0.075f;
constexpr float kCardPopTime = 0.15f;
// The finger was flying the plane a moment ago, and must not choose by accident.
constexpr float kInteractableDelay = 0.3f;
// Counted from the opening, like kInteractableDelay, so the take button starts to work 0.2 s after
// the cards can be picked.
constexpr float kTakeDelay = 0.5f;
constexpr float kShieldTime = 1.5f;

constexpr int kFreeSkillFirstLevel = 2;
constexpr int kFreeSkillFirstAttempt = 4;
constexpr float kFreeSkillDelay = 0.1f;
constexpr float kSkipButtonDelay = 1;
constexpr std::array<std::string_view, 4> kFreeSkillFamilies{"DoubleShoot", "Bullet", "Rocket", "Power"};

constexpr const char* kTakeAllAd = "TakeAll";
constexpr const char* kReRollAd = "ReRoll";
constexpr const char* kFreeSkillAd = "FreeSkill";

GameType RunType() {
    return GameManager::Instance()->gameType;
}

PlaneController& Player() {
    return *PlaneLocator::Instance()->playerPlaneController;
}

// Gives null for a card that has no entry yet. The pointer leads into the vector, so it holds only
// until an entry is added.
SkillUsageData* FindUsage(std::vector<SkillUsageData>& usages, const SkillCard& card) {
    auto found = std::ranges::find(usages, card.name, &SkillUsageData::skillId);
    return found == usages.end() ? nullptr : &*found;
}

}  // namespace

// Without a panel in the scene nothing is wired, not even the free skill check at the start of a
// run.
void SkillManager::OnCreated() {
    if (!upgradePanel) return;
    ShowOrdinaryLabels();
    takeButton->OnClick.Add(this, &SkillManager::ExecuteSelectedSkillCard);
    skipItButton->OnClick.Add(this, [this] {
        CloseSkillPanel(true);
        ShowOrdinaryLabels();
    });
    SellForAd(*takeAllButton, kTakeAllAd, [this] {
        TakeAllSkills();
        ++takeAllButtonCount;
    });
    SellForAd(*reRollButton, kReRollAd, [this] {
        ReRollSkills();
        ++rerollButtonCount;
    });
    GameManager::Instance()->OnGameStart.Add(this, &SkillManager::CheckFreeSkill);
}

// The click comes long after this call has returned, so the handler keeps its own copies of the
// reward and the ad type.
void SkillManager::SellForAd(Button& button, std::string adType, Action reward) {
    button.OnClick.Add(this, [=, this] { AdsControlManager::Instance()->ShowRewarded(this, reward, {}, adType); });
}

void SkillManager::GainLevelUpSkill(SkillPanelConfig config) {
    Start(OpenWhenTimeRuns(std::move(config)));
}

// Takes the config by value, since the routine may wait for many frames after the caller's config
// is gone.
Routine SkillManager::OpenWhenTimeRuns(SkillPanelConfig config) {
    while (Time::Scale() < 1) co_await NextFrame();
    OpenSkillPanel(config);
}

void SkillManager::OpenSkillPanel(const SkillPanelConfig& config) {
    if (GameManager::Instance()->gameStatus != GameStatus::GAME) return;
    // Drawn before time is stopped, so an empty offer leaves the run untouched. OnPanelClosed
    // still fires then, so whoever waits for the panel can go on.
    selectedSkillCards = GetThreeRandomDifferentFamilyCards(config);
    if (selectedSkillCards.empty()) return OnPanelClosed();

    SetShown(winStreakReward, winStreak);
    ShowOrdinaryLabels();
    StopTimeAndShow();
    ShowOffer();
    CountDisplays();
    CalculateAdsButton();
}

// Shared by the ordinary offer and the free one. From the moment the scale is 0, whatever must
// still move or fire here has to be unscaled or in real time, or it would wait for a run that
// waits for the panel.
void SkillManager::StopTimeAndShow() {
    if (auto ability = Player().Get<AbilityUse>()) ability->SkillPanelActive();
    planeHealthController->skillSelectShield = true;
    Time::SetScale(0);
    Player().StopPlane();

    BlendLook(true);
    SetShown(upgradePanel, true);
    OnPanelOpened();
    Tweens::Fade(*upgradePanel, 1, kFadeInTime).Unscaled();
    BackgroundController::Instance()->EnableBackground(true);

    upgradePanel->interactable = false;
    AfterRealtime(kInteractableDelay, [this] { upgradePanel->interactable = true; });
    AfterRealtime(kTakeDelay, [this] { skillSelectDelay = true; });
}

// Fills the buttons in slot order and hides those left over: with three buttons and an offer of
// two, the third goes dark. It is also used by a reroll on a panel that is already open, so it
// must not touch time or the fade.
void SkillManager::ShowOffer() {
    for (int slot = 0; slot < Count(skillButtons); ++slot) {
        SkillButton& button = *skillButtons[slot];
        button.Object().SetActive(slot < Count(selectedSkillCards));
        if (!button.Object().ActiveSelf()) continue;
        button.Initiliaze(selectedSkillCards[slot]);
        button.Object().SetLocalScale(0);
        Tweens::Scale(button.Object(), 1, kCardPopTime).SetEase(Ease::OutBack).SetDelay(slot * kCardStagger).Unscaled();
    }
    // Comes after the loop, when the first button has its new card. Each caller has made sure of
    // at least one card, so slot 0 is filled.
    skillButtons.at(0)->Selected();
}

void SkillManager::CountDisplays() {
    for (const auto& card : selectedSkillCards) {
        SkillUsageData* usage = FindUsage(skillUsageDatas, *card);
        // A card gets its entry at its first display, with both counts at zero. Shown twice and
        // taken once, it ends at 2 and 1.
        if (!usage) usage = &skillUsageDatas.emplace_back(SkillUsageData{card->name});
        ++usage->displayCount;
    }
}

void SkillManager::CalculateAdsButton() {
    // Hidden first, so that the early return below leaves no button over from an earlier offer.
    HideAdsButtons();
    AdsControlManager& ads = *AdsControlManager::Instance();
    if (RunType() == GameType::PVP || !ads.IsRewardedReady()) return;
    if (!takeAllClaim) {
        ads.RewardedVideoButtonShown(kTakeAllAd);
        SetShown(takeAllButton, true);
        SetShown(takeAllParticle, true);
    }
    // The reroll is not sold on level 0, and neither button comes back while its claim flag is
    // set.
    if (!reRollClaim && LevelManager::Level() > 0) {
        ads.RewardedVideoButtonShown(kReRollAd);
        SetShown(reRollButton, true);
    }
}

void SkillManager::HideAdsButtons() {
    SetShown(takeAllButton, false);
    SetShown(takeAllParticle, false);
    SetShown(reRollButton, false);
}

// Cross-fades the two volumes with weights that add up to 1: at a panel weight of 0.25 the game
// keeps 0.75. The panel's volume is switched on before either blend, and goes off only after the
// way back, so the look does not jump.
void SkillManager::BlendLook(bool toPanel) {
    SetShown(upgradePanelVolume, true);
    auto blend = [this](float panelWeight) {
        gameVolume->weight = 1 - panelWeight;
        upgradePanelVolume->weight = panelWeight;
    };
    Tweens::Value(this, toPanel ? 0 : 1, toPanel ? 1 : 0, kBlendTime, blend).Unscaled().OnComplete(this, [=, this] {
        SetShown(upgradePanelVolume, toPanel);
    });
}

void SkillManager::SelectCard(std::shared_ptr<SkillCard> skillCard) {
    currentSelectedSkillCard = skillCard;
    skillInformationPanel->Initiliaze(skillCard);
    for (const auto& button : skillButtons) {
        // Cards are compared by pointer, so the button that holds this very card is left alone and
        // the others are cleared.
        if (button->currentSkillCard != skillCard) button->UnSelect();
    }
}

void SkillManager::ExecuteSelectedSkillCard() {
    if (!skillSelectDelay) return;
    // The ad icon doubles as the mark of a free offer: OfferFreeSkill shows it and
    // ShowOrdinaryLabels hides it. While it is up, the card is taken only in the reward callback.
    if (takeAdIcon->ActiveSelf()) {
        AdsControlManager::Instance()->ShowRewarded(
            this, [this] { TakeFreeSkill(); }, {}, kFreeSkillAd);
        return;
    }

    // Locked before the card is taken, so a second tap during the ad or the fade cannot take it
    // again.
    upgradePanel->interactable = false;
    if (SkillUsageData* usage = FindUsage(skillUsageDatas, *currentSelectedSkillCard)) ++usage->clickCount;
    TakeCard(currentSelectedSkillCard);
    if (RunType() != GameType::PVP && Pellory::GetItemOrDefault<AdFrequencyConfiguration>().AllowsInterstitials()) {
        // The panel closes whatever the ad reports. Until the callback comes, time stays stopped.
        AdsControlManager::Instance()->ShowInterstitial(this, [this](bool) { CloseSkillPanel(true); });
    } else {
        CloseSkillPanel(true);
    }
}

void SkillManager::TakeAllSkills() {
    EventBus::Publish(GameEvents::UseTakeAllEvent{RunType()});
    takeAllClaim = true;
    SetShown(takeAllButton, false);
    // Locks the panel as in ExecuteSelectedSkillCard, since the selected card is among those taken
    // here.
    upgradePanel->interactable = false;
    for (const auto& card : selectedSkillCards) TakeCard(card);
    CloseSkillPanel(true);
}

void SkillManager::ReRollSkills() {
    // The cards on show count as taken just for this draw. The list is cleared at once, or later
    // offers would lack them too.
    tempTakenSkillCards = selectedSkillCards;
    // The new offer is drawn from every family, whatever the mode kept out of the first.
    SkillCards newOffer = GetThreeRandomDifferentFamilyCards();
    tempTakenSkillCards.clear();
    // With nothing else to draw, the old offer stays on show and the claim is not used up.
    if (newOffer.empty()) return;

    EventBus::Publish(GameEvents::UseRerollEvent{RunType()});
    reRollClaim = true;
    SetShown(reRollButton, false);
    selectedSkillCards = std::move(newOffer);
    ShowOffer();
}

// Only starts the closing: time runs again in ResumeRun, when the fade is over after 0.15 s.
// Clearing skillSelectDelay turns the take button off for that while.
void SkillManager::CloseSkillPanel(bool isSelectCard) {
    skillSelectDelay = false;
    // Closing within the first second would otherwise let the pending delay bring up the skip
    // button after the panel has gone.
    skipButtonDelay.Kill();
    BlendLook(false);
    Tweens::Fade(*upgradePanel, 0, kFadeOutTime).Unscaled().OnComplete(this, [=, this] { ResumeRun(isSelectCard); });
}

// Undoes StopTimeAndShow. isSelectCard decides whether the plane also levels up; the free skill
// passes false.
void SkillManager::ResumeRun(bool isSelectCard) {
    winStreak = false;
    SetShown(winStreakReward, false);
    SetShown(upgradePanel, false);
    // Listeners run while the scale is still 0, so a further panel asked for through
    // GainLevelUpSkill waits until this one has let time go.
    OnPanelClosed();

    Time::SetScale(1);
    // The shield outlasts the panel by 1.5 s, so the player has a moment to take the controls
    // again.
    After(kShieldTime, [this] { planeHealthController->skillSelectShield = false; });
    Player().StopPlane();
    if (isSelectCard) Player().LevelUp();
    BackgroundController::Instance()->EnableBackground(false);
    if (auto ability = Player().Get<AbilityUse>()) ability->SkillPanelDeactive();
}

void SkillManager::CheckFreeSkill() {
    const LevelManager& levels = *LevelManager::Instance();
    // Both limits must be met: level 5 at the third attempt gets no offer, level 2 at the fourth
    // does.
    bool isStuck = levels.Level() >= kFreeSkillFirstLevel && levels.attempCount >= kFreeSkillFirstAttempt;
    if (!IsCampaign(RunType()) || !isStuck || !AdsControlManager::Instance()->IsRewardedReady()) return;
    ModalManager::Instance()->RequestModal({.Open = [this] { Start(OfferFreeSkillSoon()); }, .Name = "FreeSkill"});
}

Routine SkillManager::OfferFreeSkillSoon() {
    co_await Realtime(kFreeSkillDelay);
    co_await NextFrame();
    OfferFreeSkill();
}

// Offers one first-level card of a random family from the list, for an ad. If that family has no
// such card, it returns before anything has changed.
void SkillManager::OfferFreeSkill() {
    std::string_view family = Random().Pick(kFreeSkillFamilies);
    auto basicCard = std::ranges::find_if(
        allSkillCards, [&](const auto& card) { return card->family == family && card->Level() == 1; });
    if (basicCard == allSkillCards.end()) return;
    selectedSkillCards = {*basicCard};

    headerText->text = Localization::GetTranslation("SkillPanel_ThisMayHelp");
    selectButtonText->text = Localization::GetTranslation("SkillPanel_SelectFree");
    SetShown(takeAdIcon, true);
    HideAdsButtons();
    AdsControlManager::Instance()->RewardedVideoButtonShown(kFreeSkillAd);

    StopTimeAndShow();
    ShowOffer();
    // The handle is kept so that CloseSkillPanel can cancel the delay.
    skipButtonDelay = AfterRealtime(kSkipButtonDelay, [this] { SetShown(skipItButton, true); });
}

void SkillManager::TakeFreeSkill() {
    upgradePanel->interactable = false;
    TakeCard(currentSelectedSkillCard);
    // Passes false because this card came on top of the run's own level-ups, so ResumeRun must not
    // call LevelUp.
    CloseSkillPanel(false);
    // Also hides the ad icon, without which the next ordinary card would ask for an ad.
    ShowOrdinaryLabels();
}

void SkillManager::ShowOrdinaryLabels() {
    headerText->text = Localization::GetTranslation("SkillPanel_Choose");
    selectButtonText->text = Localization::GetTranslation("SkillPanel_Select");
    SetShown(takeAdIcon, false);
    SetShown(skipItButton, false);
}

void SkillManager::OpenSpinner(float delay) {
    // Waits in real time, since the run may be stopped when this is called.
    AfterRealtime(delay, [this] {
        if (skillSpinner) return SetShown(skillSpinner, true);
        // A scene without a wheel would otherwise stay stopped for good.
        Time::SetScale(1);
        if (auto ability = Player().Get<AbilityUse>()) ability->SkillPanelDeactive();
    });
}
