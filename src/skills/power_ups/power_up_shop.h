#pragma once

#include <deque>
#include <functional>

#include "core/singleton.h"
#include "skills/plane_effect.h"

class Button;
class CanvasGroup;
class IAPFrame;
class Image;
class Text;

// The shop of power-ups between stages. It is not part of the game yet: nothing opens it, fills its frames or grants
// what it shows, but a panel built from these parts behaves as it will.

// A power-up as the shop shows it.
struct PowerUpInfo {
    std::string name;
    Template spritePrefab;
    ComponentType powerUpPrefab = ComponentType::Of<PlaneEffect>();

    int PowerUpCount() const;  // kept under "<name>_PowerUpCount"; a first read writes 0
    void SetPowerUpCount(int count) const;
};

class PowerUpManager : public Singleton<PowerUpManager> {
public:
    std::vector<PowerUpInfo> powerUpInfos;
    Ref<class PowerUpPanel> powerUpPanel;
    std::function<void()> action;

    void ShowPowerUps(std::function<void()>) {}
    void ClosePowerUpPanel() {}
    void BuyPowerUp(const PowerUpInfo&) {}
    Routine ShowPowerUpFrames();
};

// One power-up with its price of 120 gems, which can be paid only while the player has them.
class PowerUpFrame : public Component {
public:
    static constexpr float kPrice = 120;

    PowerUpInfo powerUpInfo;
    Ref<SceneObject> powerUpImageHolder;
    Ref<Text> powerUpName;
    Ref<Text> costText;
    Ref<SceneObject> gemIcon;
    Ref<Button> button;

    void Initialize(PowerUpInfo info);
    void SetIcon(const PowerUpInfo& info);
    static std::string ConvertToLocalizationKey(std::string_view powerUpName);
    void DoAnimation();
    void BuyControl();

private:
    void OnCreated() override;
    void OnEnabled() override;
};

class PowerUpPanel : public Component {
public:
    Ref<Button> tapToContinueButton;
    std::vector<Ref<PowerUpFrame>> powerUpFrames;
    Ref<IAPFrame> gemIAPFrame;
    Ref<IAPFrame> gemIAPFrameWithFS;
    Ref<CanvasGroup> canvasGroup;

private:
    void OnEnabled() override;
};

// Arrows that keep running along the shop's header.
class PowerUpHeaderAnimation : public Component {
public:
    std::vector<Ref<Image>> images;
    Ref<SceneObject> leftStart;
    Ref<SceneObject> leftEnd;
    float moveDuration = 1.5f;
    float arrowFrequency = 0.5f;

private:
    void OnCreated() override;
    void OnEnabled() override;
    Routine RunLane();
    void SendArrow(Ref<Image> arrow);

    std::deque<Ref<Image>> arrowPool;
};

// What the shop would sell. They do nothing yet.
class PowerUpExplosion : public PlaneEffect {};
class PowerUpExtraHealth : public PlaneEffect {};
class PowerUpRailGun : public PlaneEffect {};
class PowerUpRailGunFeedbackHelper : public Singleton<PowerUpRailGunFeedbackHelper> {};
class BreakableExplosionEffect : public Component {};
