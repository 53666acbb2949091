/*
 * Builds the boss's health bar and the warning banner that announces it, in canvas units. The
 * banner gets its pictures and texts first, and then the component that animates it, with the
 * points and the slide it works with.
 */
#include "content/bosses/boss_display.h"

#include "bosses/warning/boss_warning_ui.h"
#include "content/widgets/indicators.h"
#include "engine/scene/idle_motion.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float kBannerHeight = 330;
constexpr float kBossBarHeight = 36;
// A slide 50 high on this lane reaches from -83 to -133, below the lower text, which ends at -44,
// and above the banner's bottom edge at -165.
constexpr float kSlideLane = -108;

Template WarningSlide() {
    return {"Slide", [](SceneObject& object) {
                auto& image = AsBox(object).Size(64, 50).Add<Image>();
                image.sprite = "bosses/warning_slide";
                image.color = Palette::Red;
            }};
}

}  // namespace

Slider& BuildBossHealthBar(SceneObject& parent) {
    // The position is that of the bar's middle: 36 / 2 - 316 = -298, and half the height further
    // down its lower edge lies at -316.
    return *Bar(parent, "BossBar", Palette::Red)
                .Size(720, kBossBarHeight)
                .At(Anchor::Top, 0, kBossBarHeight / 2 - kBossBarBottom)
                .Hidden();
}

BossWarningUI& BuildBossWarning(SceneObject& parent) {
    auto banner =
        Picture(parent, "BossWarning", {}, Color::Hex(0x2A0818, 0.82f)).Size(1080, kBannerHeight).At(0, 420).Hidden();
    // Fully transparent as well as hidden, so showing the banner does not make it pop up before it
    // is faded in.
    banner.Add<CanvasGroup>().alpha = 0;
    for (Vec2 edge : {Anchor::Top, Anchor::Bottom}) Picture(banner, "Edge", {}, Palette::Red).Size(1080, 6).At(edge);
    for (float x : {-390.0f, 390.0f})
        Icon(banner, "Sign", "icons/warning", 130, Palette::Red).At(x, 50).Add<IdleMotion>().pulse = 0.08f;
    Label(banner, "Warning", Tr("Boss.Warning"), 104, Palette::Red).Size(620, 124).At(0, 78)->letterSpacing = 0.06f;
    Label(banner, "Incoming", Tr("Boss.Incoming"), 44).Size(620, 60).At(0, -14)->letterSpacing = 0.14f;

    auto& warning = banner.Add<BossWarningUI>();
    warning.slideParent = Box(banner, "Slides").Fill();
    // 20 units inside the ends of the banner, which reaches from -540 to 540.
    warning.startPos = Box(banner, "Start").At(-520, kSlideLane);
    warning.endPos = Box(banner, "End").At(520, kSlideLane);
    warning.slidePrefab = WarningSlide();
    warning.moveTime = 0.9f;
    warning.timeInterval = 0.06f;
    // With 0.9 seconds per slide and one every 0.06, 15 are under way at once, which leaves three
    // spare.
    warning.poolSize = 18;
    warning.glowCurve = {{0, 0.5f}, {0.5f, 1.6f}, {1, 0.5f}};
    return warning;
}
