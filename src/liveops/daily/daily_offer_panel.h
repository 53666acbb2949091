#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "progression/cards/feature.h"

class Button;
class CardInformationFrame;
class Image;
class Text;

// One offer of cards of a single feature, bought once in its window.
class DailyOffer : public Component {
public:
    Ref<CardInformationFrame> cardInformationFrame;
    Ref<Text> costText;
    Ref<SceneObject> priceHolder;
    Ref<SceneObject> boughtHolder;
    Ref<Image> border;
    Ref<Button> buyButton;
    int selectedCardAmount = 5;
    CardType selectedCardType = CardType::MODULE;
    std::shared_ptr<Feature> selectedCard;
    float gemCost = 150;

    std::string dailyOfferId() const { return Object().name; }
    std::string BoughtKey() const { return "DailyOffer_" + dailyOfferId() + "_Bought"; }

    void InitOffer(std::shared_ptr<Feature> feature);
    void ConfigureDeal(int amount, float cost);
    void BuyOffer();
    void ResetOffer();
    void CostControl();
    void BoughtControl();

private:
    void OnStarted() override;
    void ShowCard();
};

// The shop's daily card offers in four tabs, drawn anew every 24 hours of trusted time, with one redraw a window for
// an advertisement. The draw is kept slot by slot in plain keys.
class DailyOfferPanel : public Component {
public:
    enum class OfferGroup { Module = 0, Ability = 1, Drone = 2, Ultimate = 3, Empty = -1 };
    struct Deal {
        int amount;
        float cost;
    };

    static constexpr char NextRunKey[] = "NextDailyOfferTime";
    static constexpr char OffersSetKey[] = "DailyOffersSet_Tabs_v1";
    static constexpr char RefreshUsedKey[] = "DailyOfferRefreshUsed";
    static constexpr char kPlacement[] = "DailyCardOfferRefresh";

    Ref<SceneObject> rootPanel;
    Ref<Text> remainingTimeText;
    Ref<Button> refreshButton;
    Ref<SceneObject> moduleTab, abilityTab, droneTab, ultimateTab;
    std::vector<Ref<DailyOffer>> moduleSlots, abilitySlots, droneSlots, ultimateSlots;

    static std::string SlotTypeKey(OfferGroup group, int slot);
    static std::string SlotIdKey(OfferGroup group, int slot);
    static std::string SlotAmountKey(OfferGroup group, int slot);
    static std::string SlotCostKey(OfferGroup group, int slot);

    // How many offers each group gets, by its eligible features and slots.
    struct Counts {
        int modules, abilities, drones, ultimates;
        int Total() const { return modules + abilities + drones + ultimates; }
    };
    static Counts OfferCounts(Counts eligible, Counts slots);
    static std::vector<Deal> Deals(int offers);  // shuffled for four offers or more

    void ResetTimeControl();
    void RunAndSchedule();
    void UpdateRemainingText(double remainingSeconds);
    void InitPanel();
    void InitOffersFreshDay();
    void LoadOffersFromPrefs();
    bool CanUseRefreshButton() const;
    void UpdateRefreshButtonState();
    void OnRefreshButtonClicked();
    void RefreshOffersWithAd();

private:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

    std::vector<Ref<DailyOffer>>& SlotsOf(OfferGroup group);
    Ref<SceneObject> TabOf(OfferGroup group) const;
    bool LoadGroup(OfferGroup group);
    void ResetAndHideAllSlots();
    void TrackRewardedButtonShownIfNeeded();

    bool started = false;
    bool _rewardedButtonShownTracked = false;
};
