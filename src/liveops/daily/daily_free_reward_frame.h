#pragma once

#include <map>

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "liveops/daily/daily_free_reward_data.h"

class Button;
class Image;
class Text;

// Shows one reward of a row as taken, current or locked.
class DailyFreeRewardFrame : public Component {
public:
    struct Look {
        Sprite sprite;
        Color color;
    };

    Ref<Image> icon;
    std::map<ItemType, Look> currencyLooks;  // any other currency keeps the icon as it is
    Look cardLook;
    Ref<Text> amountText;

    Ref<Image> frameImage;
    Look avaibleLook;
    Look lockLook;
    Look takenLook;
    Ref<Image> lockImageTransform;
    Ref<Image> blackTransform;
    Ref<Image> claimImage;

    // Optional.
    Ref<SceneObject> cardInfoTransform;
    Ref<Button> openCardInformationButton;
    Ref<Image> pathImage;  // leads to the next slot
    Color pathTakenColor;
    Color pathLockColor;

    DailyFreeRewardData dailyFreeRewardData;  // a copy of the record shown

    void Init(const DailyFreeRewardData& data, bool isCurrent);
    // These only animate: the caller changes and stores its record.
    void Claim();
    void Unlock();
    void OpenCardInformationPanel();

private:
    void ShowState(bool isCurrent);
    void ShowContent();
    void OfferCardInformation(bool offered);
};
