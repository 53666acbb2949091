#pragma once

#include "engine/scene/component.h"

class Button;
class Text;
struct LevelEarnings;

// The page that closes a campaign run, won or lost: shows what it earned, and pays that once, plain or doubled.
class EOLPanel : public Component {
public:
    Ref<SceneObject> window;
    Ref<SceneObject> trophyTransform;
    Ref<SceneObject> cardTransform;
    Ref<SceneObject> gemTransform;
    Ref<SceneObject> bossCellTransform;
    Ref<Text> coinText;
    Ref<Text> trophyText;
    Ref<Text> gemText;
    Ref<Text> cardText;
    Ref<Text> bossCellText;
    Ref<Button> claimButton;
    Ref<Button> doubleIncomeButton;
    Ref<SceneObject> cardHandTransform;

    void EolPanelActivate(bool win);  // once its object is shown
    void OpenCardInformationPanel();

private:
    void OnEnabled() override;
    void OfferDoubleIncome();
    LevelEarnings MeasureRun() const;
    void CalculateGemAndCardRewards();
    void DisplayUI();
    void ShowCoins(float coins);

    bool TakeExit();  // false if one was taken before
    void ProcessClaim();
    void ProcessDoubleIncome();
    void Pay(float coins, bool doubleIncome);
    void FireEconomyEvents(float coins, bool doubleIncome) const;
    void FinalizePanel();

    bool isWin = false;
    bool exitTaken = false;
    float sessionCoins = 0;
    int gainedNewTrophy = 0;
    int gemCount = 0;   // paid on leaving
    int cardCount = 0;  // granted on opening
};
