/*
 * Announces a newly unlocked feature after a won level, then carries on with whatever was to come
 * next. The manager looks for an unannounced feature; if there is none, the given action runs at
 * once, otherwise the panel holds it until the player claims. While the panel is open, the manager
 * also owns the demo shown for abilities and ultimates, and Claim has it removed. Saved keys keep
 * an announcement from being repeated.
 */
#include "progression/features/feature_shown_manager.h"

#include "core/localization/localization.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/cards/ability_description_frame.h"

namespace {

constexpr const char* kShownKeyPrefix = "FeatureShown_Unlocked";
constexpr float kFadeTime = 0.35f;
constexpr float kClaimDelay = 1.5f;

std::string ShownKey(const Feature& feature) {
    // Built on the card key, so renaming that key would make a feature count as not yet announced.
    return kShownKeyPrefix + feature.CardKey();
}

const char* KindWord(CardType type) {
    switch (type) {
        case CardType::MODULE: return "Module";
        case CardType::ABILITY: return "Ability";
        case CardType::ULTIMATE: return "Ultimate";
        case CardType::DRONE: return "Drone";
    }
    return "";
}

int PanelSpriteIndex(CardType type) {
    switch (type) {
        case CardType::MODULE: return 0;
        case CardType::ABILITY: return 1;
        case CardType::ULTIMATE: return 2;
        case CardType::DRONE: break;
    }
    return 3;  // drones are never announced
}

}  // namespace

void FeatureShownManager::OnCreated() {
    SetShown(parent, false);
}

void FeatureShownManager::CalculateIsNewFeatureUnlocted(Action action) {
    // The action has to go on in every case: it is run here, run below when nothing is found, or
    // handed to the panel.
    if (GameManager::Instance()->gameStatus != GameStatus::SUCCESS) return action();
    // With Level() at 4, the search is for features whose unlockedLevel is exactly 5; one from an
    // earlier level is not caught up on.
    int next = LevelManager::Level() + 1;
    std::shared_ptr<Feature> found;
    // Abilities come first, then ultimates, then modules; drones are bought, not announced.
    for (CardType kind : {CardType::ABILITY, CardType::ULTIMATE, CardType::MODULE}) {
        for (const std::shared_ptr<Feature>& feature : AllFeatures()) {
            // Once something is found the rest is passed over, so the first match of the earliest
            // kind wins and one call announces a single feature.
            if (found || feature->Type() != kind || feature->unlockedLevel != next) continue;
            if (!Save::Has(ShownKey(*feature))) found = feature;
        }
    }
    if (!found) return action();
    // Saved before the panel opens, so the feature counts as announced even if the player never
    // claims.
    Save::SetInt(ShownKey(*found), 1);
    newFeaturePanelController->ShowNewFeature(*found, std::move(action));
}

void FeatureShownManager::Initiliaze(const Feature& feature) {
    parent->SetActive(true);
    if (activeDemoInstance) activeDemoInstance->Destroy();
    auto entry = std::ranges::find_if(featureAndDemos,
                                      [&](const FeatureAndDemo& demo) { return demo.feature.get() == &feature; });
    if (entry == featureAndDemos.end()) return;
    activeDemoInstance = Instantiate(entry->demoTransform, parent);
}

void FeatureShownManager::Close() {
    SetShown(parent, false);
    if (activeDemoInstance) activeDemoInstance->Destroy();
    activeDemoInstance = {};
}

void NewFeaturePanelController::OnCreated() {
    claimButton->OnClick.Add(this, &NewFeaturePanelController::Claim);
}

void NewFeaturePanelController::ShowNewFeature(const Feature& feature, Action action) {
    // Stored until Claim, which may come much later, so the panel takes the action over.
    continuation = std::move(action);
    OpenPanel();
    // What depends on the kind is hidden first, so that nothing stays from the feature shown
    // before; the branches below then show what this kind needs.
    SetShown(claimButton, false);
    SetShown(demoVisualTransform, false);
    SetShown(moduleDescriptionParent, false);

    featureImage->sprite = feature.Icon();
    featureName->text = GetCardName(feature.CardKey());
    // An index past the list leaves the panel's picture as it is: with 3 sprites, a drone's index
    // of 3 is skipped.
    if (int kind = PanelSpriteIndex(feature.Type()); panelImage && kind < Count(panelSprites)) {
        panelImage->sprite = panelSprites.at(kind);
    }
    if (feature.Type() == CardType::MODULE) {
        SetShown(featureDescription, false);
        SetShown(moduleDescriptionParent, true);
        for (int row = 0; row < Count(abilityDescriptionFrames); ++row) {
            abilityDescriptionFrames[row]->OpenDescription();
            abilityDescriptionFrames[row]->descText->text = Localization::GetTranslation(feature.DescriptionKey(row));
        }
    } else {
        SetShown(demoVisualTransform, true);
        // Switches on the demo's parent and replaces any demo still there.
        FeatureShownManager::Instance()->Initiliaze(feature);
        SetShown(featureDescription, true);
        featureDescription->text = Localization::GetTranslation("Feature_Description_" + feature.OriginalName());
    }
    featureType->text =
        fmt::format("[ {} ]", Localization::GetTranslation(fmt::format("Generic_{}", KindWord(feature.Type()))));
    // The delay of 1.5 outlasts the fade of 0.35, so the button appears once the panel already
    // takes input.
    After(kClaimDelay, [this] { SetShown(claimButton, true); });
}

void NewFeaturePanelController::OpenPanel() {
    Object().SetActive(true);
    auto& group = *Get<CanvasGroup>();
    group.alpha = 0;
    // Clicks are held off until the fade has finished.
    group.interactable = false;
    Tweens::Fade(group, 1, kFadeTime).SetEase(Ease::OutSine).OnComplete(this, [this] {
        Get<CanvasGroup>()->interactable = true;
    });
}

void NewFeaturePanelController::Claim() {
    FeatureShownManager::Instance()->Close();
    Object().SetActive(false);
    // The stored action is emptied before it runs, so a second claim cannot run it again, and the
    // action may itself open the panel with a new one.
    if (Action next = std::exchange(continuation, {})) next();
}

std::string NewFeaturePanelController::GetCardName(std::string_view key) {
    std::shared_ptr<Feature> feature = FindFeature(key);
    return feature ? feature->TranslatedName() : "Unknown";
}
