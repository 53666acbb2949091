#pragma once

#include <string>

#include "engine/scene/component.h"

class CutOutMask;
class Text;
class UiRect;

// What a tutorial points at: a control, and the text key of what to do with it.
struct TutorialArrow {
    enum class Side { ByHeight, Above, Below };

    Ref<UiRect> target;
    std::string textKey;
    Side description = Side::ByHeight;  // where the text goes: by default away from the nearer end of the screen
};

// The veil of the tutorials: it darkens the screen but for a hole over the control to tap, with a hand that points
// into it and a line that says why. While something else lies over the control, such as a pop-up that opened on
// its own, the veil steps aside, so that the player can first close what is in the way.
class TutorialPointer : public Component {
public:
    Ref<CutOutMask> unmask;
    Ref<SceneObject> hand;
    Ref<SceneObject> handPicture;  // points up and to the left; mirrored for a target at the right edge
    Ref<SceneObject> descreptionFrame;
    Ref<Text> descreptionText;

    void PointAt(const TutorialArrow& arrow);
    void Hide();
    bool IsPointing() const { return static_cast<bool>(target); }
    bool IsReachable() const;  // nothing but the veil lies over the middle of the target

private:
    void OnCreated() override;
    void LateUpdate() override;
    void Place();
    void MirrorHand(bool mirrored);

    Ref<UiRect> target;
    TutorialArrow::Side descriptionSide = TutorialArrow::Side::ByHeight;
    bool handMirrored = false;
};
