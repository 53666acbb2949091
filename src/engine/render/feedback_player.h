#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"

class ParticleSystem;

// An authored reaction to a hit, a death or the like. Whatever is left empty is not played.
class FeedbackPlayer : public Component {
public:
    struct Flash {
        std::vector<Ref<Renderer>> renderers;
        Color color;
        float strength = 1;
        float duration = 0.08f;
    };
    struct Shake {
        float strength = 0;  // world units
        float duration = 0.2f;
    };
    struct Punch {
        Ref<SceneObject> target;
        float amount = 0.1f;  // of its scale
        float duration = 0.15f;
    };

    Flash flash;
    Shake shake;
    Punch punch;
    std::vector<Ref<ParticleSystem>> particles;
    Action sound;

    void Play();

private:
    void Update() override;
    void OnDisabled() override;
    void ShowFlash();
    void ShowPunch();

    float flashLeft = 0;  // from 1 down to 0
    float punchLeft = 0;
    Vec3 restingScale;
    std::optional<Vec3> punchedScale;
};
