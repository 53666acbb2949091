#pragma once

#include <array>
#include <map>

#include "core/singleton.h"
#include "engine/math/color.h"
#include "skills/cards/skill_card.h"
#include "skills/cards/skill_panel_config.h"

class BloomVolume;
class Button;
class CanvasGroup;
class PlaneHealthController;
class SkillButton;
class SkillInformationPanel;
class Text;

// How often a card was offered and chosen since the last level report.
struct SkillUsageData {
    std::string skillId;
    int displayCount = 0;
    int clickCount = 0;
};

// Holds the run's cards, draws offers from them, and stops time for the player to choose.
class SkillManager : public Singleton<SkillManager> {
public:
    static constexpr std::array<Color, 4> skillColors{
        {{1, 0.784f, 0, 1}, {0, 0.6f, 1, 1}, {0.749f, 0, 1, 1}, {1, 0.122f, 0.122f, 1}}};

    SkillCards allSkillCards;
    SkillCards takenSkillCards;
    SkillCards selectedSkillCards;  // the offer on show
    std::shared_ptr<SkillCard> currentSelectedSkillCard;

    std::vector<Ref<SkillButton>> skillButtons;
    Ref<CanvasGroup> upgradePanel;
    Ref<SkillInformationPanel> skillInformationPanel;
    Ref<BloomVolume> gameVolume;
    Ref<BloomVolume> upgradePanelVolume;
    Ref<Text> headerText;
    Ref<Text> selectButtonText;
    Ref<SceneObject> takeAdIcon;
    Ref<PlaneHealthController> planeHealthController;
    Ref<SceneObject> winStreakReward;
    Ref<SceneObject> skillSpinner;
    Ref<Button> takeButton;
    Ref<Button> skipItButton;
    Ref<Button> takeAllButton;
    Ref<Button> reRollButton;
    Ref<SceneObject> takeAllParticle;

    bool winStreak = false;  // the next panel is the reward for a winning streak
    int rerollButtonCount = 0;
    int takeAllButtonCount = 0;
    std::vector<SkillUsageData> skillUsageDatas;

    Signal<> OnPanelOpened;
    Signal<> OnPanelClosed;  // also when there was nothing left to offer

    // The cards.
    static int GetLevelOfCard(const SkillCard& card) { return card.Level(); }
    static Color ColorOf(const SkillCard& card) { return skillColors.at(card.Level() - 1); }
    std::shared_ptr<SkillCard> FindCard(std::string_view name) const;  // empty for an unknown name
    bool IsTaken(const std::shared_ptr<SkillCard>& card) const;
    SkillCards GetAvailableSkillCards() const;
    // Fewer than three when fewer families are left.
    SkillCards GetThreeRandomDifferentFamilyCards(const SkillPanelConfig& config = {}) const;
    SkillCards GetFamilyHierarchy(const SkillCard& card) const;
    SkillCards GetUnlockedeableSkillCards() const;   // the first cards of the families that the campaign unlocks
    void TakeCard(std::shared_ptr<SkillCard> card);  // enters it as taken, and applies it to the player's plane

    // A family's visual level is the number of its cards applied in this run, on any plane, less one. It has no upper
    // limit: read look tables with LookAtLevel.
    void SkillLevelIncreaseForVisualChanges(const SkillCard& skillCard);
    int GetSkillLevel(std::string_view family) const;

    // The panel.
    void GainLevelUpSkill(SkillPanelConfig config = {});  // opens it as soon as time runs normally
    void OpenSkillPanel(const SkillPanelConfig& config = {});
    void SelectCard(std::shared_ptr<SkillCard> skillCard);
    void ExecuteSelectedSkillCard();
    void TakeAllSkills();
    void ReRollSkills();
    void CloseSkillPanel(bool isSelectCard);
    void OfferFreeSkill();
    void OpenSpinner(float delay);  // the skill wheel, which starts the run again when it closes

private:
    void OnCreated() override;

    void SellForAd(Button& button, std::string adType, Action reward);
    Routine OpenWhenTimeRuns(SkillPanelConfig config);
    void StopTimeAndShow();
    void ShowOffer();
    void CountDisplays();
    void CalculateAdsButton();
    void HideAdsButtons();
    void BlendLook(bool toPanel);
    void ResumeRun(bool isSelectCard);

    void CheckFreeSkill();
    Routine OfferFreeSkillSoon();
    void TakeFreeSkill();
    void ShowOrdinaryLabels();

    SkillCards tempTakenSkillCards;  // kept out of a reroll's draw
    std::map<std::string, int, std::less<>> skillLevelDatas;
    bool skillSelectDelay = false;  // the take button works
    bool takeAllClaim = false;
    bool reRollClaim = false;
    Tween skipButtonDelay;
};
