#pragma once

#include <memory>
#include <vector>

#include "core/singleton.h"
#include "progression/cards/feature.h"

class AbilityDescriptionFrame;
class Button;
class CanvasGroup;
class Image;
class Text;

// A feature and the self-running copy of it that the demonstration view shows.
struct FeatureAndDemo {
    std::shared_ptr<Feature> feature;
    Template demoTransform;
};

// After a won run, announces what the next level unlocks; and runs the demonstration view that this pop-up and the
// drone purchase panel show.
class FeatureShownManager : public Singleton<FeatureShownManager> {
public:
    std::vector<FeatureAndDemo> featureAndDemos;
    Ref<SceneObject> parent;  // the demonstration stage, far beside the play area
    Ref<class NewFeaturePanelController> newFeaturePanelController;
    Ref<SceneObject> activeDemoInstance;

    // Runs `action` once: at once, or when the announcement is claimed.
    void CalculateIsNewFeatureUnlocted(Action action);
    void Initiliaze(const Feature& feature);
    void ShowDemo(const Feature& drone) { Initiliaze(drone); }
    void Close();

private:
    void OnCreated() override;
};

// The full-screen announcement of a feature that the next level unlocks.
class NewFeaturePanelController : public Component {
public:
    Ref<Text> featureName;
    Ref<Text> featureType;
    Ref<Text> featureDescription;
    Ref<Image> featureImage;
    Ref<Image> panelImage;
    std::vector<Sprite> panelSprites;  // by kind: module, ability, ultimate
    Ref<SceneObject> demoVisualTransform;
    Ref<Button> claimButton;
    Ref<SceneObject> moduleDescriptionParent;
    std::vector<Ref<AbilityDescriptionFrame>> abilityDescriptionFrames;

    void ShowNewFeature(const Feature& feature, Action action);
    static std::string GetCardName(std::string_view key);

private:
    void OnCreated() override;
    void OpenPanel();
    void Claim();

    Action continuation;
};
