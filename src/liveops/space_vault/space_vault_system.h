#pragma once

#include "engine/scene/component.h"
#include "engine/time/date_time.h"

class Button;
class CanvasGroup;
class Slider;
class Text;

// A vault that fills with a fifth of every gem spent, up to 200, and is then sold for those 200 gems. Opened full, it
// offers itself for 24 hours of the device's UTC clock and empties if it is not bought. Switched remotely.
class SpaceVaultSystem : public Component {
public:
    static constexpr char ACCUMULATED_GEMS_KEY[] = "SpaceVault_AccumulatedGems";
    static constexpr char TIMER_START_KEY[] = "SpaceVault_TimerStart";
    static constexpr char TIMER_ACTIVE_KEY[] = "SpaceVault_TimerActive";
    static constexpr int TARGET_GEMS = 200;
    static constexpr float ACCUMULATION_RATE = 0.2f;
    static constexpr int TIMER_HOURS = 24;

    Ref<SceneObject> panelRoot;
    Ref<Button> openPanelButton;
    Ref<Button> closePanelButton;
    Ref<Slider> progressFillImage;  // filled to the gems held, out of 200
    Ref<Text> progressText;
    Ref<SceneObject> timerParent;
    Ref<Text> timerText;
    Ref<SceneObject> iapButtonActive;  // holds the purchase control of the vault
    Ref<Button> inactiveButton;
    Ref<Text> inactivePriceText;
    Ref<CanvasGroup> warningCanvasGroup;
    float warningFadeDuration = 0.5f;
    Ref<SceneObject> exclamationMark;

    int AccumulatedGems() const { return _accumulatedGems; }
    bool IsTimerActive() const { return _timerActive; }

    void OpenPanel();
    void ClosePanel();
    void OnInactiveButtonClicked();
    void OnGemsSpent(int amount);
    void OnPurchaseCompleted(const std::string& productId);

private:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

    void LoadState();
    void ResetVault();
    void UpdateUI();
    Routine ShowWarning();

    int _accumulatedGems = 0;
    bool _timerActive = false;
    DateTime _timerStartTime;
    bool isEnabled = false;
};
