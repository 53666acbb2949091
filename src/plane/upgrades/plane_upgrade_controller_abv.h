#pragma once

#include <array>
#include <map>
#include <memory>

#include "core/singleton.h"
#include "plane/upgrades/plane_upgrade_data.h"

class Image;
class ParticleSystem;
struct PlaneProfile;
class PlaneUpgradeButton;
class Slider;
class Text;

// The upgrade page. Each bought level fills that upgrade's bar, and a full bar earns the next plane. The rest of the
// game reads the upgrades' values here, and scales its coin rewards by their prices.
class PlaneUpgradeControllerABV : public Singleton<PlaneUpgradeControllerABV> {
public:
    struct ExperienceBar {
        std::string name;            // the start of its save keys
        std::vector<int> expCounts;  // the levels that each rank-up takes
        Ref<Image> sliderImage;
        int exp = 0;
    };

    std::vector<int> planeLevelUpExpCountsABVersion;
    std::vector<std::shared_ptr<PlaneProfile>> planeProfiles;
    std::vector<std::shared_ptr<PlaneUpgradeData>> planeUpgradeDatas;
    std::vector<Ref<PlaneUpgradeButton>> planeUpgradeButtons;
    std::array<ExperienceBar, 3> bars{{{"Damage", {}, {}}, {"FireRate", {}, {}}, {"Income", {}, {}}}};  // by upgrade ID
    Ref<Slider> planeLevelSlider;
    Ref<Image> planeImage;
    Ref<Text> damageText;
    Ref<Text> planeNameText;
    Ref<ParticleSystem> rankUpParticle;
    Ref<SceneObject> exclamation;
    Signal<int> OnPlaneShown;  // the page was redrawn with the plane of this index

    PlaneUpgradeData& Upgrade(PlaneUpgradeType type) const;
    float PlaneAttackDamage() const;
    float PlaneFireRate() const;
    float PlaneFireRateLevel() const;
    float GetAvgCost() const;
    float GetMaxCost() const;
    float GetHardCurrencyCost(int index) const;
    int HardCurrencyRowCount() const { return Count(hardCurrencyCostByIndex); }

    void UpgradePlaneGeneralLevel(int upgradeID);
    void CheckRankUp();
    void RankUpPlane();
    void UpdateVisual();
    void VisualSlidersNewUI();
    void ShowDamage(float from, float to);
    void ExclamationControl();
    void ResetAllFlags();
    void HardCurrencyUpgradeCalculator();
    static int ClampIndex(std::string_view playerPrefKey, int count);

private:
    void OnCreated() override;
    void OnStarted() override;

    void CreateMissingKeys();
    void SetButtonsInteractable(bool interactable);

    int currentExp = 0;
    int selectedPlaneIndex = 0;
    std::map<int, float> hardCurrencyCostByIndex;
};
