#pragma once

#include "core/singleton.h"
#include "progression/cards/feature.h"
#include "progression/rewards/level_reward.h"

class Text;

// Shows a list of cards, one tile after another, over whatever screen asks for it. It grants nothing.
class CardInformationPanel : public Singleton<CardInformationPanel> {
public:
    Ref<SceneObject> panelTransform;
    Ref<SceneObject> contentParent;
    Template cardInfoPrefab;  // carries a CardInformationFrame
    Ref<Text> headerText;
    Signal<> OnPanelClosed;

    // By card key. An unknown one is a module named "Unknown", without an icon.
    static CardType GetCardType(std::string_view key);
    static std::string GetCardName(std::string_view key);
    static std::string GetOrginalCardName(std::string_view key);
    static Sprite GetIcon(std::string_view key);
    static bool IsUpgradable(std::string_view key, int amount);

    // While it is open, further cards join those shown.
    void Initiliaze(CardRewards grants, std::string_view headerKey = "CARD INFORMATION");
    void ClosePanel();

private:
    void AddTile(const CardRewardInformation& grant, float delay);

    std::vector<Ref<SceneObject>> frameTransforms;
};
