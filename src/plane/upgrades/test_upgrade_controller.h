#pragma once

#include <memory>
#include <vector>

#include "core/singleton.h"

class Button;
class Image;
class ParticleSystem;
class Slider;
class Text;
struct PlaneProfile;

// An older, single-button form of the plane's upgrade page: one shared level that raises the damage, with a
// separate button that moves on to the next plane once its experience is full. It shares its keys with the current
// page, so no scene holds both.
class TestUpgradeController : public Singleton<TestUpgradeController> {
public:
    static constexpr char kRewardedFlagKey[] = "UpgradeRewardedFlag";
    static constexpr char kPerLevelKey[] = "UpgradePerLevelTotal";
    static constexpr char kPlacement[] = "Upgrade";

    std::vector<std::shared_ptr<PlaneProfile>> planeProfiles;
    Ref<Image> planeImage;
    Ref<Text> planeName;
    Ref<Text> attackPower;
    Ref<Slider> planeLevelSlider;
    std::vector<int> planeLevelUpExpCounts;  // by plane index
    Ref<SceneObject> levelUpFrame;
    Ref<SceneObject> rankUpFrame;
    Ref<ParticleSystem> rankUpParticle;
    int currentExp = 0;
    int levelUpExpCount = 0;
    int selectedPlaneIndex = 0;
    int totalUpgradeCount = 0;
    Ref<Button> upgradeButton;
    Ref<Button> rankUpButton;
    Ref<Text> levelUpButtonCost;
    Ref<Text> rankUpButtonCost;
    float damageIncrement = 1.1f;
    float baseDamage = 5;
    bool canRankUp = false;
    float levelUpCost = 0;
    Ref<SceneObject> exclamation;
    int upgradePerLevelTotal = 0;
    Ref<SceneObject> upgradeAdIcon;
    Ref<SceneObject> rankUpAdIcon;

    static float CostAt(int level);
    float DamageAt(int level) const;

    void UpdateVisual();
    void CalculateButtons();
    void ExclamationControl();
    void LevelUp();
    void RankUp();

private:
    void OnStarted() override;
    void LevelUpPlane();
    void RankUpPlane();
    void CheckRankUp();
    void ShowFrames(bool rankUp);
    template <class Reward>
    void Pay(Reward reward);
    void ReportRunSuccess();

    static bool RewardedFlag();
};
