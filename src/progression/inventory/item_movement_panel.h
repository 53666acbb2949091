#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/economy/item_type.h"
#include "core/singleton.h"
#include "engine/render/sprite.h"
#include "engine/scene/routine.h"

class Image;
class Text;

// Reward icons that burst out of a picture and fly one after another into the counter of their currency, each paying
// its share on arrival. No screen of the game pays this way yet.
class ItemMovementPanel : public Singleton<ItemMovementPanel> {
public:
    static constexpr int kIconsForLargeAmounts = 10;  // from 10 to 14 for an amount of 10 or more
    static constexpr int kMostIcons = 14;

    float radius = 1;  // how far the icons scatter, in world units

    // The copies go under this object, so closing it takes them away. `action` runs once every icon has arrived.
    void MoveItem(const Image& baseImage, ItemType itemType, float amount, float radiusMultiplier, float sizeMultiplier,
                  std::function<void()> action);

private:
    struct Flight {
        Ref<SceneObject> icon;
        Vec3 midpoint;
    };

    SceneObject& CopyOf(const Image& baseImage, float sizeMultiplier);
    Routine FlyToCounter(std::vector<Flight> flights, ItemType itemType, float amount, std::function<void()> action);
};

// A card that a chest gives: its picture, "+" and the count, and its name.
class CardChestVisual : public Component {
public:
    Ref<Image> cardSprite;
    Ref<Text> amountText;
    Ref<Text> nameText;

    void Initiliaze(Sprite sprite, float count, std::string name);
};
