#pragma once

#include <vector>

#include "core/economy/item_type.h"
#include "core/singleton.h"
#include "core/ui/tier.h"
#include "engine/math/color.h"

class ChestRewardPanel;
class EOLPanel;
class PlaneHealthController;
class Text;
class UiRect;

// Switches between the menu, the run's display, the revive offer and the results, and starts the runs.
class UIManager : public Singleton<UIManager> {
public:
    Ref<SceneObject> menuPanel;
    Ref<SceneObject> gamePanel;
    Ref<SceneObject> eolPanel;
    Ref<SceneObject> revivePanel;  // carries a RevivePanel
    std::vector<Ref<SceneObject>>
        modeResultPanels;  // a mode's own end panels, where the counters show as on the results
    Ref<EOLPanel> winPanel;
    Ref<EOLPanel> losePanel;
    Ref<Text> chapterText;
    Ref<ChestRewardPanel> chestRewardPanel;
    std::vector<Color> tierColors;

    // Where the pickups fly.
    Ref<UiRect> coinImage;
    Ref<UiRect> gemImage;
    Ref<UiRect> bossCellImage;
    Ref<UiRect> reviveItImage;

    void PressedPlayButton();
    void PressedEndlessWaveButton();
    void PressedPVPButton();
    void PressedVovazuvProtocolButton();

    // `action` runs when there is no revive to offer, or the player declines it.
    void EnableRevivePanel(Action action, Ref<PlaneHealthController> planeHealthController);
    void Revive();

    static void PlayClickFeedback();  // the buttons that the canvas starts with play it by themselves

    Color GetTierColor(Tier tier) const { return tierColors.at(static_cast<int>(tier)); }
    Ref<UiRect> CounterOf(ItemType type) const;

private:
    void OnStarted() override;

    void AddClickFeedback();
    void CloseAllPanels();
    void ShowOnly(const Ref<SceneObject>& panel);
    void EndRun(bool won);
    void ShowChapter();
};
