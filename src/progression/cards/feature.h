#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

enum class CardType { MODULE, ABILITY, ULTIMATE, DRONE };

class ICardOwner {
public:
    virtual ~ICardOwner() = default;
    virtual int GetCardCount() const = 0;
    virtual int GetLevel() const = 0;
};

class IEquipable {
public:
    virtual ~IEquipable() = default;
    virtual bool IsEquipped() const = 0;
};

// A piece of the loadout that is levelled with cards: a module, an ability, an ultimate or a drone. Its level and its
// cards live in the save.
class Feature : public ICardOwner, public IEquipable {
public:
    static constexpr int kMaxLevel = 4;

    int unlockedLevel = 0;  // a level index

    virtual CardType Type() const = 0;
    virtual std::string CardKey() const = 0;
    virtual std::string LevelKey() const = 0;
    virtual std::string NameKey() const = 0;  // of its translated name
    virtual std::string DescriptionKey(int level) const { return NameKey() + "Desc_" + std::to_string(level); }
    virtual std::string OriginalName() const = 0;  // the same in every language; a drone's is its id
    virtual Sprite Icon() const = 0;
    virtual int UnlockLevel() const { return unlockedLevel; }

    std::string TranslatedName() const;
    bool IsUnlocked() const;

    int GetLevel() const override;  // 0 to kMaxLevel, whatever the save says
    bool IsMaxed() const { return GetLevel() == kMaxLevel; }

    int GetCardCount() const override;
    void SetCardCount(int newValue);
    void AddCard(int amount);
    int GetTotalEarnCardCount() const;  // held and spent

    // The price of the next level.
    virtual int GetCardCountForLevelUp() const { return CardsToLeave(GetLevel()); }
    virtual float GetGemCountForLevelUp() const = 0;
    bool HasEnoughCards(int deltaAmount) const;
    bool CanLevelUp() const;

    void SpendCardsOnLevel();  // checks nothing, and leaves the gems to the manager
    void ResetProgress();

private:
    virtual int CardsToLeave(int level) const = 0;
};

// Every feature of the game: the modules, the abilities, the ultimates and the drones, each in its manager's order.
std::vector<std::shared_ptr<Feature>> AllFeatures();
std::shared_ptr<Feature> FindFeature(std::string_view cardKey);  // empty for an unknown key
