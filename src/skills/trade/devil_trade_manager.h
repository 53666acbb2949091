#pragma once

#include <memory>

#include "core/singleton.h"
#include "plane/stats/stat.h"

class Image;
class SkillCard;
class Text;

// A price on a card: a stat change that comes with it.
struct DevilTrade {
    Stat statToTrade;
    std::string baseDescription;  // a text key

    std::string GetDescription() const;
};

// After a boss that is not the level's last, the devil may stop the run and offer a card at a price: both or neither.
class DevilTradeManager : public Singleton<DevilTradeManager> {
public:
    static constexpr const char* kFirstTradeKey = "FirstTradeDevil";

    std::vector<DevilTrade> devilTrades;
    Ref<SceneObject> tradePanel;
    Ref<Text> descriptionText;
    Ref<Text> skillHeaderText;
    Ref<Text> skillDescriptionText;
    Ref<Image> skillImage;
    std::shared_ptr<SkillCard> selectedSkill;
    DevilTrade selectedDevilTrade;
    int unlockLevel = 0;

    void OpenTradePanel();
    void TradePanelShow(std::shared_ptr<SkillCard> skillCard);
    const DevilTrade& GetRandomTrade() const;
    void AcceptTrade();
    void RejectTrade() { ClosePanel(); }
    void ClosePanel();
};

// Panels that stop the run for a choice of their own, outside the skill panel.
void HoldRunForPanel();
void ReleaseRunFromPanel();
