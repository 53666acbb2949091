#pragma once

#include <string>

#include "content/widgets/palette.h"
#include "core/layers.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

class Text;

// The kit's counterpart for things in the world. Each adds a child object; sizes are world units.

struct ArtStyle {
    Color color;
    SortingLayer layer = SortingLayers::Effects;
    int order = 0;
    Vec2 at;
    float scale = 1;
    bool additive = false;
};

SpriteRenderer& AddArt(SceneObject& parent, std::string name, Sprite sprite, const ArtStyle& style = {});
Text& AddWorldText(SceneObject& parent, std::string name, float fontSize, const ArtStyle& style = {});
ParticleSystem& AddParticles(SceneObject& parent, std::string name, ParticleSettings settings,
                             const ArtStyle& style = {});

// A canvas in the world, for widgets that ride with an object at the size that they have in the menu. Give the world
// scale of the parent if it is not 1.
SceneObject& AddWorldCanvas(SceneObject& parent, std::string name, SortingLayer layer, int order,
                            float parentScale = 1);

// Ready-made bursts, white until the style colours them. `reach` is about how far they spread.
ParticleSettings SparkBurst(int count, float reach);
ParticleSettings FlashBurst(float reach);
ParticleSettings RingBurst(float reach);
