#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/layer.h"

// The physics layers. Which of them meet is set in content/scenes/contacts.cpp.
namespace Layers {
inline constexpr Layer Default{0};  // meets nothing
inline constexpr Layer Plane{1};
inline constexpr Layer Breakable{2};        // everything that can be shot
inline constexpr Layer PlaneDamager{3};     // enemy bullets and pattern lines
inline constexpr Layer Bullet{4};           // the planes' projectiles and damage areas
inline constexpr Layer BulletDestroyer{5};  // borders beyond the screen
inline constexpr Layer Border{6};           // the side edges that balls bounce off
inline constexpr Layer Deactivator{7};      // the bottom edge
inline constexpr Layer UltimateObject{8};
inline constexpr Layer SkillObject{9};
inline constexpr Layer Shield{10};  // what guards a plane against balls and enemy bullets
}  // namespace Layers

// The sorting layers, back to front. What can hurt is drawn over the player's effects.
namespace SortingLayers {
inline constexpr SortingLayer Default{0};  // behind everything: give every world renderer a layer
inline constexpr SortingLayer Background{1};
inline constexpr SortingLayer Road{2};
inline constexpr SortingLayer Projectiles{3};
inline constexpr SortingLayer Plane{4};
inline constexpr SortingLayer Effects{5};
inline constexpr SortingLayer Boss{6};
inline constexpr SortingLayer VERYBIG{7};
inline constexpr SortingLayer BIG{8};
inline constexpr SortingLayer MEDIUM{9};
inline constexpr SortingLayer SMALL{10};
inline constexpr SortingLayer Danger{11};
inline constexpr SortingLayer DamageNumber{12};
inline constexpr SortingLayer Canvas{13};
}  // namespace SortingLayers
