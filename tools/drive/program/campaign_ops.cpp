// What the driver knows of bosses, levels and targets.
#include "breakables/spawning/brekable_spawner.h"
#include "breakables/targets.h"
#include "content/bosses/boss_catalogue.h"
#include "content/breakables/level_catalogue.h"
#include "core/run/game_manager.h"
#include "drive/program/ops.h"

namespace {

void BringBoss(Driver& game, const Json& request, Json& /*answer*/) {
    game.Running();
    const Template boss = BossNamed(request.At("name").String());
    // Null when no manager is found, which is reported like a menu or another game type: the boss
    // is called only into a running level.
    Ref<GameManager> run = Scenes::Find<GameManager>();
    if (!run || run->gameStatus != GameStatus::GAME || run->gameType != GameType::LEVEL)
        throw DriverError("No level is running");
    if (!BrekableSpawner::Instance()->CallBossNow(boss)) throw DriverError("The last boss has only just been beaten");
}

Json DescribeBoss(const Template& boss) {
    // A copy is made just to read its component types, inactive so that no boss starts to act. It
    // is destroyed after the names are taken, since the components belong to it.
    SceneObject& sample = InstantiateInactive(boss);
    Json components = Json::Array();
    // `typeid` of the dereferenced pointer gives the class of the actual object, not `Component`.
    for (const Component* component : sample.Components()) components.Push(ClassName(typeid(*component)));
    sample.Destroy();
    return Json::Object({{"name", boss.name}, {"components", std::move(components)}});
}

void AddBossesAndLevels(Json& catalog) {
    Json bosses = Json::Array();
    for (const Template& boss : AllBosses()) bosses.Push(DescribeBoss(boss));
    Json levels = Json::Array();
    for (const LevelEntry& level : ReadLevels())
        levels.Push(Json::Object({{"type", level.typeName}, {"bosses", Ops::ListOf(level.bosses)}}));
    catalog.Set("bosses", std::move(bosses)).Set("levels", std::move(levels));
}

void AddHealth(Component& component, Json& fields) {
    // The cast gives null for a component that cannot be hit, and its fields are then left as they
    // were.
    if (const auto* target = dynamic_cast<IHitable*>(&component))
        fields.Set("currentHealth", target->CurrentHealth()).Set("baseHealth", target->BaseHealth());
}

// Nothing calls these objects by name: constructing them at start-up hands the functions to Ops.
const Ops::Table kOps({{"boss", BringBoss}});
const Ops::CatalogFields kCatalogFields(AddBossesAndLevels);
const Ops::ComponentFields kHealthFields(AddHealth);

}  // namespace
