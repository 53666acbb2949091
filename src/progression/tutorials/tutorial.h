#pragma once

#include <vector>

#include "core/menu/panel_type.h"
#include "engine/scene/component.h"
#include "progression/tutorials/tutorial_pointer.h"

class Button;
class MenuButton;

// The base of the guided tours of the menu. Each is switched off until it is to run; its sequence starts when it is
// first updated, so it runs at most once a scene load.
class Tutorial : public Component {
public:
    std::vector<Ref<MenuButton>> bottomMenuButtons;
    Ref<TutorialPointer> pointer;

protected:
    static constexpr float kSettleSeconds = 0.5f;

    virtual Routine ExecuteTutorial() = 0;

    // Every button of the bottom bar stops, but for the one that the tutorial leads to.
    void LockBar(Ref<MenuButton> usable = {});
    void UnlockBar();
    static void SetInteractable(const std::vector<Ref<Button>>& buttons, bool interactable);
    static void SetTutorialActive(bool active);
    static bool IsTutorialActive();
    void Point(const TutorialArrow& arrow) { pointer->PointAt(arrow); }
    void StopPointing() { pointer->Hide(); }

private:
    void OnStarted() override { Start(ExecuteTutorial()); }
};

// Active together with all its parents.
inline bool IsShownInScene(const Ref<SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}
