// What the driver knows of skill cards.
#include "drive/program/ops.h"
#include "skills/skill_manager.h"

namespace {

void GiveCard(Driver& game, const Json& request, Json& /*answer*/) {
    game.Running();
    Ref<SkillManager> skills = Scenes::Find<SkillManager>();
    // Checked apart from the card name, so the caller can tell a missing scene from an unknown
    // card.
    if (!skills) throw DriverError("The main scene is not loaded");
    const std::string& name = request.At("name").String();
    std::shared_ptr<SkillCard> card = skills->FindCard(name);
    if (!card) throw DriverError("There is no card \"" + name + '"');
    skills->TakeCard(card);
}

Json DescribeCard(const SkillCard& card) {
    // One list holds both kinds, plane effects first and bullet effects after them, with nothing
    // to mark where the second begins.
    Json components = Json::Array();
    for (const ComponentType& type : card.planeEffects) components.Push(type.Name());
    for (const ComponentType& type : card.bulletEffects) components.Push(type.Name());
    return Json::Object(
        {{"name", card.name}, {"family", card.family}, {"level", card.Level()}, {"components", std::move(components)}});
}

void AddCards(Json& catalog) {
    Json cards = Json::Array();
    // Without a manager the catalog still gets "cards", as an empty array, so asking for it before
    // the main scene is loaded is no error.
    if (Ref<SkillManager> skills = Scenes::Find<SkillManager>()) {
        for (const auto& card : skills->allSkillCards) cards.Push(DescribeCard(*card));
    }
    catalog.Set("cards", std::move(cards));
}

const Ops::Table kOps({{"card", GiveCard}});
const Ops::CatalogFields kCatalogFields(AddCards);

}  // namespace
