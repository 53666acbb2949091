#include "loadout/abilities/ability_manager.h"

#include "core/events/event_bus.h"
#include "core/run/game_manager.h"
#include "core/ui/currency_counter.h"
#include "loadout/abilities/ability.h"
#include "loadout/abilities/ability_use.h"
#include "loadout/catalogue.h"
#include "plane/control/plane_locator.h"
#include "progression/cards/level_up.h"

void AbilityManager::OnStarted() {
    ResetAtFirstLaunch(allAbilities, "AbilitiesInit");
    anyAbilityOpened = CountUnlocked(allAbilities) > 0;
    if (gemCurrencyObj) gemCurrencyObj->shownOver.menu = anyAbilityOpened;

    equippedAbility = FindEquipped(allAbilities);
    OnChanged();
    GameManager::Instance()->OnGameStart.Add(this, &AbilityManager::AttachEquippedAbility);
}

void AbilityManager::EquipAbility(const std::shared_ptr<AbilitySO>& abilitySO) {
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
        std::ranges::min(allAbilities, {}, &AbilitySO::unlockedLevel)->AddCard(amount);
    }
}

void AbilityManager::AttachEquippedAbility() {
    bool attaches =
        GameManager::Instance()->gameType != GameType::PVP && equippedAbility && equippedAbility->abilityObjectPrefab;
    SetShown(abilitySlider, attaches);
    SetShown(abilityLockSlider, !attaches);
    if (attaches) AddAbilityToPlane(*PlaneLocator::Instance()->playerPlaneTransform, equippedAbility);
}

void AbilityManager::AddAbilityToPlane(SceneObject& planeTransform, const std::shared_ptr<AbilitySO>& abilitySO) {
    SceneObject& ability = Instantiate(abilitySO->abilityObjectPrefab, planeTransform);
    ability.SetLocalPosition({});
    planeTransform.Get<AbilityUse>()->EquipAbility(abilitySO, ability.Get<Ability>());
}
