#pragma once

#include "engine/scene/component.h"

class PlaneSkin;

// Shows the model that the plane flies in this run.
class PlaneSkinController : public Component {
public:
    std::vector<Ref<PlaneSkin>> planeSkins;
    Signal<PlaneSkin&> OnPlaneSkinChanged;
    Ref<PlaneSkin> currentPlaneSkin;

    void CalculateSkin();
    int CustomPlaneIndex(int newIndex);  // another model's look only, for the opponent; returns the clamped index

private:
    void OnCreated() override;

    void HideSkins();
    PlaneSkin& ShowSkin(int index);
    PlaneSkin& ShowSelectedSkin();
};
