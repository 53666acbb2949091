#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "skills/cards/skill_card.h"

class Image;
class Text;

// Six cards on a wheel. The player spins it, may brake it, and takes the card under the pointer.
class SkillSpinWheel : public Component {
public:
    static constexpr int kSectors = 6;

    Ref<SceneObject> m_CircleBase;
    std::vector<Ref<Image>> m_RewardPictures;  // sector k covers 60 k to 60 k + 60 degrees
    Ref<SceneObject> m_SpinButton;
    Ref<SceneObject> m_Arrow;
    Ref<Image> rewardPanelSkillIcon;
    Ref<Text> rewardPanelSkillHeader;
    Ref<Text> rewardPanelSkillDesc;
    Ref<SceneObject> rewardPanel;
    Ref<SceneObject> rewardPanelScaleParent;
    Ref<SceneObject> spinWheel;
    Ref<SceneObject> stopButton;
    Ref<SceneObject> stopText;
    float stoppingSpeed = 4;         // deceleration a second above a speed of 2
    float stoppingSpeedSlow = 0.6f;  // and at 2 or below
    SkillCards selectedSkillCards;
    std::shared_ptr<SkillCard> spinnedSkillCard;

    void StartSpin();
    void StopSpinning();
    void CloseSpinWheel();

    // The sector under the pointer at a wheel angle.
    static int SectorAt(float rotation);
    bool IsSpinning() const { return m_IsSpinning; }
    int RewardNumber() const { return m_RewardNumber; }
    float Rotation() const { return m_Rotation; }
    float Speed() const { return m_SpinSpeed; }

private:
    void OnEnabled() override;
    void OnApplicationFocus(bool focused) override { hasFocus = focused; }
    void Update() override;
    void Tick();
    void HandleReward();
    Routine ShowReward();
    void Reset();

    bool m_IsSpinning = false;
    float m_SpinSpeed = 0;
    float m_Rotation = 0;
    int m_RewardNumber = -1;
    Tween arrowTween;
    bool hasFocus = true;
};

// Lays copies of an item out on a circle.
class FreeSkillSpinnerUI : public Component {
public:
    int itemCount = 8;
    Template itemPrefab;
    float radius = 150;  // canvas units

private:
    void OnStarted() override;
};
