#include "progression/tutorials/tutorial_pointer.h"

#include "core/localization/localization.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace {

constexpr float kHandOffset = 0.45f;         // world units below and beside the target's middle
constexpr float kLowestHand = -4.3f;         // world units: the screen ends at -5
constexpr float kRightmostHand = 1.85f;      // world units: the screen ends at 2.31, and the hand reaches 0.45 past it
constexpr float kDescriptionOffset = 0.75f;  // world units between the target and the description
constexpr float kDescriptionBelowFrom = 0;   // targets above this height get their description below them
constexpr float kDescriptionBelowHand = 1.1f;  // world units below the target's middle: clear of the hand

Vec2 ScreenPoint(Vec2 worldPoint) {
    return worldPoint / Canvas::kWorldUnitsPerCanvasUnit + kScreenSize * 0.5f;
}

bool IsWithin(Ref<SceneObject> object, const SceneObject& root) {
    for (; object; object = object->Parent()) {
        if (&*object == &root) return true;
    }
    return false;
}

}  // namespace

void TutorialPointer::OnCreated() {
    Hide();
}

void TutorialPointer::PointAt(const TutorialArrow& arrow) {
    target = arrow.target;
    descriptionSide = arrow.description;
    if (descreptionText) descreptionText->text = Localization::GetTranslation(arrow.textKey);
    Place();
}

void TutorialPointer::Hide() {
    target = nullptr;
    Place();
}

bool TutorialPointer::IsReachable() const {
    if (!target || !target->Object().ActiveInHierarchy()) return false;
    for (const Ref<SceneObject>& hit : UiSystem::HitTest(ScreenPoint(target->WorldBounds().Center()))) {
        if (unmask && &*hit == &unmask->Object()) continue;
        return IsWithin(hit, target->Object());
    }
    return false;
}

void TutorialPointer::LateUpdate() {
    Place();
}

void TutorialPointer::MirrorHand(bool mirrored) {
    if (mirrored == handMirrored) return;
    handMirrored = mirrored;
    Vec3 at = handPicture->LocalPosition();
    Vec3 scale = handPicture->LocalScale();
    handPicture->SetLocalPosition({-at.x, at.y, at.z});
    handPicture->SetLocalScale({-scale.x, scale.y, scale.z});
    handPicture->SetLocalRotation(RotationFromEuler({0, 0, -EulerAngles(handPicture->LocalRotation()).z}));
}

void TutorialPointer::Place() {
    bool shown = IsReachable();
    SetShown(unmask, shown);
    SetShown(hand, shown);
    SetShown(descreptionFrame, shown && descreptionText && !descreptionText->text.empty());
    if (!shown) return;

    unmask->hole = target;
    const Bounds bounds = target->WorldBounds();
    const Vec2 middle = bounds.Center();
    // Beside a target at the right edge the hand comes from the left, mirrored, or it would leave the screen.
    bool fromLeft = middle.x + kHandOffset > kRightmostHand;
    hand->SetPosition(
        {fromLeft ? middle.x - kHandOffset : middle.x + kHandOffset, std::max(middle.y - kHandOffset, kLowestHand), 0});
    if (handPicture) MirrorHand(fromLeft);
    if (descreptionFrame) {
        using enum TutorialArrow::Side;
        bool below = descriptionSide == ByHeight ? middle.y > kDescriptionBelowFrom : descriptionSide == Below;
        float y = below ? std::min(bounds.min.y - kDescriptionOffset, middle.y - kDescriptionBelowHand)
                        : bounds.max.y + kDescriptionOffset;
        descreptionFrame->SetPosition({0, y, 0});
    }
}
