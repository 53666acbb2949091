/*
 * Keeps the list of abilities, the saved choice and the inventory views in step, and hands the
 * chosen ability to the plane when a run begins. The save decides what is equipped: OnChanged
 * leads to UpdateFramesVisual, which reads the choice back into equippedAbility and redraws the
 * frames. Equipping and levelling up therefore both raise OnChanged once their own work is done.
 * OnStarted raises it too, so equippedAbility is filled before AttachEquippedAbility, bound to
 * OnGameStart afterwards, relies on it.
 */
#include "loadout/abilities/ability_manager.h"

#include "core/economy/economy_manager.h"
#include "core/events/event_bus.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "core/ui/currency_counter.h"
#include "loadout/abilities/ability.h"
#include "loadout/abilities/ability_use.h"
#include "loadout/catalogue.h"
#include "loadout/menu/ability_frame.h"
#include "loadout/menu/ability_pop_up.h"
#include "plane/control/plane_locator.h"
#include "progression/cards/level_up.h"
#include "progression/inventory/deck_slot.h"
#include "progression/tutorials/loadout_tutorials.h"
#include "progression/tutorials/tutorial_controller.h"

void AbilityManager::OnStarted() {
    ResetAtFirstLaunch(allAbilities, "AbilitiesInit");
    anyAbilityOpened = CountUnlocked(allAbilities) > 0;
    if (gemCurrencyObj) gemCurrencyObj->shownOver.menu = anyAbilityOpened;
    if (anyAbilityOpened && abilityDeckSlot) abilityDeckSlot->UnlockIt();

    OnChanged.Add(this, &AbilityManager::UpdateFramesVisual);
    OnChanged();
    GameManager::Instance()->OnGameStart.Add(this, &AbilityManager::AttachEquippedAbility);
    bool atFirstAbility = LevelManager::Level() == AbilityTutorial::kAtLevel;
    if (anyAbilityOpened && atFirstAbility && !Save::Has(AbilityTutorial::kDoneKey)) {
        TutorialController::Instance()->StartAbilityTut();
    }

    // With no ability unlocked, the upgrade marks are not tied to item amounts and the "new"
    // badges are left as they are.
    if (!anyAbilityOpened) return;
    EconomyManager::Instance()->OnItemAmountChanged.Add(this, &AbilityManager::ExclamationControl);
    ExclamationControl();
    NewAbilityUnlockedControl();
}

void AbilityManager::OpenPopUpMenu(const std::shared_ptr<AbilitySO>& abilitySO) {
    abilityPopUp->OpenPopUp(abilitySO);
}

void AbilityManager::UpdateFramesVisual() {
    // Read from the save again at each change, so this overwrites whatever equippedAbility held;
    // it becomes null when no ability matches the saved name.
    equippedAbility = FindEquipped(allAbilities);
    for (const Ref<AbilityFrame>& frame : abilityFrames) {
        frame->InitFrame();
        frame->ToggleEquipped(frame->abilitySO == equippedAbility);
    }
    if (equippedAbility && abilityDeckSlot) abilityDeckSlot->EquipAbility(equippedAbility);
    if (anyAbilityOpened) ExclamationControl();
}

void AbilityManager::ExclamationControl() {
    bool any = MarkUpgradable(abilityFrames);
    SetShown(inventoryMenuExclamation, any);
    SetShown(abilityContainerExclamation, any);
}

// The menu's "new" badges follow the last unlocked card.
void AbilityManager::NewAbilityUnlockedControl() {
    for (const Ref<AbilityFrame>& frame : abilityFrames) {
        // Locked frames have no say: with frames unseen, seen and locked in that order, the second
        // decides and both badges end hidden.
        if (!frame->unlocked) continue;
        bool unseen = !frame->Seen();
        frame->ToggleNew(unseen);
        SetShown(newAbilityImage, unseen);
        SetShown(newAbilityContainerImage, unseen);
    }
}

void AbilityManager::EquipAbility(const std::shared_ptr<AbilitySO>& abilitySO) {
    // The save must be written before OnChanged, because UpdateFramesVisual looks the choice up
    // there and would otherwise bring back the previous ability.
    Save::SetString(kEquippedAbilityKey, abilitySO->abilityName);
    equippedAbility = abilitySO;
    OnChanged();
}

void AbilityManager::LevelUpAbility(AbilitySO& abilitySO) {
    BuyNextLevel(abilitySO, TransactionPlacement::ability_level_upgrade);
    OnChanged();
    EventBus::Publish(GameEvents::AbilityUpgradeEvent{abilitySO.abilityName});
}

void AbilityManager::GainAbilityCard(int amount) {
    if (equippedAbility) {
        equippedAbility->AddCard(amount);
    } else if (!allAbilities.empty()) {
        // With nothing equipped the card goes to the ability with the lowest unlockedLevel, the
        // first one on a tie: levels 8, 3, 3 pick the second. The empty check above is needed
        // because min requires at least one element.
        std::ranges::min(allAbilities, {}, &AbilitySO::unlockedLevel)->AddCard(amount);
    }
}

void AbilityManager::AttachEquippedAbility() {
    bool attaches =
        GameManager::Instance()->gameType != GameType::PVP && equippedAbility && equippedAbility->abilityObjectPrefab;
    if (!attaches) return;  // both gauges stay as they were built
    SetShown(abilitySlider, true);
    SetShown(abilityLockSlider, false);
    AddAbilityToPlane(*PlaneLocator::Instance()->playerPlaneTransform, equippedAbility);
}

void AbilityManager::AddAbilityToPlane(SceneObject& planeTransform, const std::shared_ptr<AbilitySO>& abilitySO) {
    // The plane is passed as parent right at creation, since abilities reach its components
    // through Object().Parent(), GhostAbility already in OnCreated.
    SceneObject& ability = Instantiate(abilitySO->abilityObjectPrefab, planeTransform);
    ability.SetLocalPosition({});
    planeTransform.Get<AbilityUse>()->EquipAbility(abilitySO, ability.Get<Ability>());
}
