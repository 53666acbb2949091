/*
 * Gathers the child sprites once, inactive ones too, and both the hiding now and the showing at
 * OnGameStart use that list.
 */
#include "core/effects/in_game_parallax.h"

#include "core/run/game_manager.h"
#include "engine/render/sprite_renderer.h"

void InGameParallax::OnCreated() {
    auto show = [sprites = Object().GetAllInChildren<SpriteRenderer>(Include::Inactive)](bool shown) {
        for (const Ref<SpriteRenderer>& sprite : sprites) SetShown(sprite, shown);
    };
    show(false);
    GameManager::Instance()->OnGameStart.Add(this, [show] { show(true); });
}
