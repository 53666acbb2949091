#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "modes/duel/duel_rules.h"
#include "modes/duel/pvp_mode_data.h"

class Button;
class DailyFreeRewardFrame;
class Image;
class Slider;
class Text;

// Closes every duel: it pops in, counts both scores up, swings the sliders to the shares, marks a plane that was shot
// down, and then offers one button, which claims the win's reward or simply leaves.
class PVPEndPanel : public Component {
public:
    static constexpr float kLeaveDelay = 3;  // after a claim, while the reward flies

    Ref<SceneObject> sliderTransform;
    Ref<Image> playerFlagImage;
    Ref<Text> playerNameText;
    Ref<Text> playerScoreText;
    Ref<Slider> playerSlider;
    Ref<Image> playerFillImage;
    Ref<Image> playerSkull;
    Ref<Image> opponentFlagImage;
    Ref<Text> opponentNameText;
    Ref<Text> opponentScoreText;
    Ref<Slider> opponentSlider;
    Ref<Image> opponentFillImage;
    Ref<Image> opponentSkull;
    Ref<DailyFreeRewardFrame> rewardFrame;
    Ref<Button> actionButton;
    bool materialInstances = false;

    void Initialize(std::string enemyName, std::string enemyFlagCode, int enemyScore, int playerScore,
                    std::optional<PVPRewardData> rewardData, Action onActionButtonClicked, HealthInfo healthInfo);
    void AnimateScoresAndSliders(int finalPlayerScore, int finalOpponentScore, HealthInfo healthInfo);
    void InstanceMaterial();
    static std::string GetCountryCode();

    // Pays a won slot: as pickups that fly from `from`, or at once without it. The slot is no longer owed after this.
    static void Pay(const PVPRewardData& reward, std::optional<Vec3> from);

private:
    void Claim();
    void CountUp(const Ref<Text>& text, int score);
    void MarkShotDown(const Ref<Image>& fill, const Ref<Image>& skull);
    void ShowButton();

    std::optional<PVPRewardData> reward;
    Action leave;
};
