#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

enum class UnlockableItemType { ColorPack, Pattern, Trail };

// A copy of an item's description, as the skill tree's nodes hold it.
struct UnlockableItem {
    std::string itemId;
    std::string itemDescription;  // a text key
    Sprite itemIcon;
    UnlockableItemType itemType = UnlockableItemType::ColorPack;
};

struct ColorPackItem : UnlockableItem {
    std::optional<Material> colorMaterial;
};

struct PatternItem : UnlockableItem {
    std::vector<Sprite> patternSprites;
};

struct TrailItem : UnlockableItem {
    Template trailPrefab;
};

// Something that the plane can wear. Whether it is unlocked and selected lives in the save.
class UnlockableItemData : public UnlockableItem {
public:
    virtual ~UnlockableItemData() = default;

    bool IsUnlocked() const;
    void SetUnlocked(bool unlocked);
    bool IsSelected() const;
    void SetSelected(bool selected);
    void SetAsSelectedForType();
    static std::string GetSelectedItemId(UnlockableItemType type);

    UnlockableItem ToUnlockableItem() const { return static_cast<const UnlockableItem&>(*this); }
};

// A paint for the plane, or for its pattern if it wears one.
class ColorPackItemData : public UnlockableItemData {
public:
    std::optional<Material> colorMaterial;

    ColorPackItem ToUnlockableItem() const { return {static_cast<const UnlockableItem&>(*this), colorMaterial}; }
};

// Markings drawn over the plane.
class PatternItemData : public UnlockableItemData {
public:
    std::vector<Sprite> patternSprites;  // one for each model

    Sprite SpriteFor(int planeIndex) const;  // clamped; empty if there are none
    PatternItem ToUnlockableItem() const { return {static_cast<const UnlockableItem&>(*this), patternSprites}; }
};

// What the plane leaves behind it.
class TrailItemData : public UnlockableItemData {
public:
    Template trailPrefab;

    TrailItem ToUnlockableItem() const { return {static_cast<const UnlockableItem&>(*this), trailPrefab}; }
};

using UnlockableItems = std::vector<std::shared_ptr<UnlockableItemData>>;

// The first item of the type that is both unlocked and selected, or null.
const UnlockableItemData* FindWornItem(const UnlockableItems& items, UnlockableItemType type);
