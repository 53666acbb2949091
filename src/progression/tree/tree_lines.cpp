/*
 * Picks the line shape for a sideways offset and paints the scene object that stands for it. Draw
 * leaves the other shapes as they are, so HideAll has to come before a fresh round of lines.
 */
#include "progression/tree/tree_lines.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace {
constexpr float kFillSeconds = 0.25f;
constexpr float kStraightWithin = 0.1f;
}  // namespace

// The long test comes first: with longFrom at 2, an offset of 2.5 is RightLong, 2 itself is Right,
// and 0.05 is Straight.
LineShape ShapeTowards(float dx, float longFrom) {
    if (dx > longFrom) return LineShape::RightLong;
    if (dx > kStraightWithin) return LineShape::Right;
    if (dx < -longFrom) return LineShape::LeftLong;
    if (dx < -kStraightWithin) return LineShape::Left;
    return LineShape::Straight;
}

void TreeLines::HideAll() const {
    for (const Ref<SceneObject>& shape : shapes) SetShown(shape, false);
}

void TreeLines::Draw(LineShape shape, Color color, const Material* fill, bool withAnimation) const {
    const Ref<SceneObject>& line = shapes.at(static_cast<int>(shape));
    if (!line) return;
    line->SetActive(true);
    Ref<Image> track = line->Get<Image>();
    Ref<Image> lit = line->Child(0).Get<Image>();
    if (fill) lit->material = *fill;
    Tweens::Kill(*lit);
    if (withAnimation) {
        // The track takes on the fill's old colour before the fill is repainted, so the new colour
        // runs out over the previous one.
        track->color = lit->color.WithAlpha(track->color.a);
        lit->color = color;
        lit->fillAmount = 0;
        Tweens::Field(*lit, lit->fillAmount, 1, kFillSeconds).SetEase(Ease::OutSine);
    } else {
        lit->color = color;
        lit->fillAmount = 1;
    }
}
