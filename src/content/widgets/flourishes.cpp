/*
 * Adds motion and light to widgets. The first four functions dress a picture that already exists,
 * while SelectionRing and Lattice make their own; the movement itself is left to a component on
 * the picture's object.
 */
#include "content/widgets/flourishes.h"

#include "core/effects/glow_animations.h"
#include "core/effects/image_animations.h"
#include "core/effects/shine_animations.h"

namespace {
constexpr float kLatticeCell = 135;
}  // namespace

ShineAnimationWithIndepentTimeScale& AddShine(Renderer& picture, float restSeconds, float strength) {
    // AddShine and AddGleam write the same material fields, so give a picture one or the other:
    // the later call would replace the colour of the first.
    picture.material.shineOn = true;
    picture.material.shineColor = kWhite.WithAlpha(strength);
    auto& shine = picture.Object().Add<ShineAnimationWithIndepentTimeScale>();
    shine.cooldown = restSeconds;
    shine.enabledShine = true;
    return shine;
}

void AddGleam(Renderer& picture) {
    picture.material.shineOn = true;
    picture.material.shineColor = kWhite.WithAlpha(0.25f);
    picture.Object().Add<ShineLocationAnimation>();
}

void AddGlowPulse(Renderer& picture, float intensity, float seconds) {
    // The glow takes the colour the picture has now, so set that colour before this call.
    picture.material.glowColor = picture.color;
    auto& pulse = picture.Object().Add<GlowAnimationWithIndepentTimeScale>();
    pulse.overrideDefaultValues = true;
    pulse.targetIntensity = intensity;
    pulse.time = seconds;
}

void AddBreathing(Image& frame) {
    frame.Object().Add<PixelPerUnitAnimation>([&](PixelPerUnitAnimation& breath) {
        // The limits are relative to the frame's own multiplier, so a card keeps its proportions:
        // 0.7 breathes between 0.644 and 0.756.
        breath.minMultiplier = 0.92f * frame.pixelsPerUnitMultiplier;
        breath.maxMultiplier = 1.08f * frame.pixelsPerUnitMultiplier;
        breath.targetColor = Lerp(frame.color, kWhite, 0.3f);
    });
}

Widget<Image> SelectionRing(SceneObject& parent, Color color, Sprite outline) {
    auto ring = Picture(parent, "SelectionRing", outline, color).Fill();
    // Three tenths of the turn, about 108 degrees, is drawn, which makes an arc out of the full
    // outline.
    ring->material.radialFill = 0.3f;
    ring->material.additive = true;
    ring.Add<UISelectImageEffect>().speed = -200;
    return ring;
}

Widget<Image> Lattice(SceneObject& parent, Vec2 size, Color color) {
    auto lattice = Picture(parent, "Lattice", "ui/lattice", color.WithAlpha(0.1f)).Size(size.x, size.y);
    // A size of 1080 x 1350 gives 8 x 10 tiles. Sizing the lattice again later would stretch the
    // cells, as the tiling is worked out here.
    lattice->material.tiling = size / kLatticeCell;
    lattice.Add<BackgroundMovement>().patternImage = lattice;
    return lattice;
}
