/*
 * Turns the recipes of the boss families into templates, either all of them or one found by name.
 * A boss is put together when its template is built, not when it is looked up.
 */
#include "content/bosses/boss_catalogue.h"

#include "content/bosses/boss_builder.h"

namespace {

constexpr std::array kFamilies{BallThrowers, Throwers, Guards, Lasers, Patterns, Movers};

Template AsTemplate(BossRecipe recipe) {
    // The recipe is captured by value, because the list it came from is gone by then.
    return {recipe.name, [recipe](SceneObject& object) {
                BossBuilder boss(object);
                recipe.build(boss);
            }};
}

}  // namespace

std::vector<Template> AllBosses() {
    std::vector<Template> bosses;
    for (auto family : kFamilies) {
        for (BossRecipe recipe : family()) bosses.push_back(AsTemplate(recipe));
    }
    return bosses;
}

Template BossNamed(std::string_view name) {
    for (auto family : kFamilies) {
        for (BossRecipe recipe : family()) {
            if (recipe.name == name) return AsTemplate(recipe);
        }
    }
    throw std::invalid_argument(fmt::format("There is no boss named \"{}\".", name));
}
