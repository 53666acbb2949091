#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class AbilitySO;
class Image;
class PlaneModule;
class Text;
class UltimateSO;

// A place of the inventory's loadout that shows what is equipped there, or a lock.
class DeckSlot : public Component {
public:
    Ref<SceneObject> unFocusImage;  // shown while the slot's tab is not open
    Ref<SceneObject> lockImage;
    Ref<SceneObject> equippedInfo;
    Ref<Image> equippedIcon;
    bool isEmpty = false;  // free for something to be equipped

    virtual void LockIt();
    virtual void UnlockIt();
    virtual bool HoldsSomething() const = 0;

protected:
    void ShowEquipped(Sprite icon);
};

// One of the five module places of the deck.
class ModuleDeckSlot : public DeckSlot {
public:
    static constexpr int kNone = -1;

    int equippedModuleId = kNone;
    std::shared_ptr<PlaneModule> equippedPlaneModule;
    Ref<Text> lockText;

    bool HoldsSomething() const override { return equippedPlaneModule != nullptr; }
    void EquipModule(std::shared_ptr<PlaneModule> planeModule);
    void EmptyIt();
    void SelectModule();  // the slot's button
};

class AbilityDeckSlot : public DeckSlot {
public:
    std::shared_ptr<AbilitySO> equippedAbilitySO;

    bool HoldsSomething() const override { return equippedAbilitySO != nullptr; }
    void EquipAbility(std::shared_ptr<AbilitySO> abilitySO);
    void SelectAbility();
};

class UltimateDeckSlot : public DeckSlot {
public:
    std::shared_ptr<UltimateSO> equippedUltimateSO;

    bool HoldsSomething() const override { return equippedUltimateSO != nullptr; }
    void EquipAbility(std::shared_ptr<UltimateSO> ultimateSO);
    void SelectUltimate();
};
