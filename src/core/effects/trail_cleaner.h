#pragma once

#include "engine/render/trail_renderer.h"

// Keeps an object that reappears elsewhere from dragging its old trail across the screen.
class TrailCleaner : public Component {
public:
    void ClearTrail() {
        if (Ref<TrailRenderer> trailRenderer = Get<TrailRenderer>()) trailRenderer->Clear();
    }

private:
    void OnEnabled() override { ClearTrail(); }
    void OnDisabled() override { ClearTrail(); }
};
