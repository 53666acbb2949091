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

// Ready-made bursts, white until the style colours them. `reach` is about how far they spread.
ParticleSettings SparkBurst(int count, float reach);
ParticleSettings FlashBurst(float reach);
ParticleSettings RingBurst(float reach);
