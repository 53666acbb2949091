#pragma once

#include "engine/tween/tween.h"
#include "loadout/abilities/ability_so.h"
#include "loadout/ultimates/ultimate_so.h"
#include "progression/cards/feature_pop_up.h"

// The window of an ability's or an ultimate's pop-up drops in from above the screen when it opens.
class SlidingPopUp : public FeaturePopUp {
public:
    static constexpr float kOpenY = 70;
    static constexpr float kHiddenY = 2700;

    Ref<SceneObject> popUp;  // the window that slides

protected:
    // In colour tags: red while short of cards, green once there.
    void ShowCardCount(const Feature& feature) override;
    void SlideIn();
    // Over `duration` seconds; at once for 0.
    void SlideOut(float duration);

private:
    Tween slide;
};

// The pop-ups of an ability and of an ultimate: what each level adds, its cards and price, level-up and equip.
class AbilityPopUp : public SlidingPopUp {
public:
    Ref<SceneObject> equipButton;
    Ref<SceneObject> alreadyEquippedButton;
    std::shared_ptr<AbilitySO> selectedAbilitySO;

    void OpenPopUp(std::shared_ptr<AbilitySO> abilitySO);
    void EquipAbility();
    void LevelUpAbility();

private:
    void OnDisabled() override;
    void PanelInit();
};

class UltimatePopUp : public SlidingPopUp {
public:
    Ref<SceneObject> equipButton;
    Ref<SceneObject> alreadyEquippedButton;
    std::shared_ptr<UltimateSO> selectedUltimateSO;

    void OpenPopUp(std::shared_ptr<UltimateSO> ultimateSO);
    void EquipUltimate();
    void LevelUpUltimate();

private:
    void OnDisabled() override;
    void PanelInit();
};
