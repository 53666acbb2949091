#pragma once

#include <memory>

#include "engine/scene/component.h"

class Ability;
class AbilitySO;
class Image;

// On the player's plane: charges the attached ability while the finger is held, and fires it on release.
class AbilityUse : public Component {
public:
    Ref<Image> fillAmountImage;
    Ref<SceneObject> chargeReady;
    Ref<SceneObject> abilityFeedbackImage;
    Ref<SceneObject> firsTimeUsingText;

    std::shared_ptr<AbilitySO> selectedAbilitySO;

    void EquipAbility(std::shared_ptr<AbilitySO> abilitySO, Ref<Ability> ability);

    // Panels that stop the run call these, so that a tap on a card neither charges nor fires.
    void SkillPanelActive();
    void SkillPanelDeactive();

private:
    void Update() override;

    void Charge();
    void Fire();
    void SetReady(bool ready);

    Ref<Ability> selectedAbility;
    float chargeDuration = 0;
    float chargeTimer = 0;
    bool abilityReady = false;
    bool isActive = false;
};
