/*
 * Builds titled windows and whole screens. PopUp and FullScreen both make a hidden root that fills
 * the parent, lay a backdrop that stops taps over it, and put a window on top; Animated then adds
 * the transition to the root. The widget they return is that root, so show and hide it as a whole,
 * and put the contents in `body`. WindowFrame alone has no backdrop and no transition.
 */
#include "content/widgets/frames.h"

#include "content/widgets/space_backdrop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/transition.h"

namespace {

constexpr float kHeaderHeight = 150;
constexpr float kWindowMargin = 36;
constexpr float kScreenHeaderHeight = 320;

FrameWidget Animated(Widget<UiRect> root, const FrameParts& parts, float startScale, Closing closing) {
    root.Add<CanvasGroup>();
    Transition& transition = root.Add<Transition>();
    transition.window = parts.window;
    transition.startScale = startScale;
    // Under ByRules nothing is bound here, so the button does nothing until the rules bind it.
    // Otherwise Hide is called on the root, and the backdrop leaves together with the window.
    if (closing == Closing::Itself) {
        parts.close->OnClick.Add(&transition, [&transition] { Transition::Hide(transition.Object()); });
    }
    return FrameWidget(*root, parts);
}

}  // namespace

Widget<Image> Dimmer(SceneObject& parent, float alpha) {
    auto dimmer = Picture(parent, "Dimmer", {}, Color::Hex(0x03040E, alpha)).Fill();
    dimmer->blocksTaps = true;
    return dimmer;
}

FrameWidget WindowFrame(SceneObject& parent, std::string name, Caption title, Vec2 size, Color accent) {
    auto window = Panel(parent, std::move(name)).Size(size.x, size.y);
    // The window stops taps by itself, since it can be used without a Dimmer.
    window->blocksTaps = true;
    window->pixelsPerUnitMultiplier = 0.7f;
    Picture(window, "Outline", "ui/outline", accent).Fill()->pixelsPerUnitMultiplier = 0.7f;
    Divider(window, size.x - 2 * kWindowMargin, accent).At(Anchor::Top, 0, -kHeaderHeight + 8);

    FrameWidget frame(window.Rect(), {.window = window});
    // 290 less than the window leaves 145 free on each side. The close button, 130 wide around a
    // point 76 from the edge, takes 141 of that, and the equal margins keep the title centred.
    frame.title = Label(window, "Title", std::move(title), 56, accent).Size(size.x - 290, 110).At(Anchor::Top, 0, -78);
    frame.body = Box(window, "Body").Fill({kWindowMargin, kHeaderHeight + 10, kWindowMargin, kWindowMargin});
    auto close = TapArea(window, "Close").Size(130, 130).At(Anchor::TopRight, -76, -76);
    Icon(*close.face, "Icon", "icons/close", 56, Palette::Dim);
    frame.close = close;
    return frame;
}

FrameWidget PopUp(SceneObject& parent, std::string name, Caption title, Vec2 size, Color accent, Closing closing) {
    auto root = Box(parent, std::move(name)).Fill().Hidden();
    Dimmer(root);
    // The dimmer is made first so that the window lies over it. The parts of the inner window are
    // carried over to the widget of the root.
    return Animated(root, WindowFrame(root, "Window", std::move(title), size, accent), 0.85f, closing);
}

FrameWidget FullScreen(SceneObject& parent, std::string name, Caption title, Color accent, Closing closing) {
    auto root = Box(parent, std::move(name)).Fill().Hidden();
    Picture(root, "Space", {}, Palette::Space).Fill()->blocksTaps = true;
    AddSky(root, accent);

    auto window = Box(root, "Window").Fill();
    FrameParts parts{.window = window};
    parts.body = Box(window, "Body").Fill({kWindowMargin, kScreenHeaderHeight, kWindowMargin, kWindowMargin});
    // The title spans 186 to 286 from the top, above the body, which starts at 320. The back
    // button is centred on the same height.
    parts.title = Title(window, std::move(title)).Size(760, 100).At(Anchor::Top, 0, -236);
    parts.close = IconButton(window, "Close", "icons/back").At(Anchor::TopLeft, 88, -236);
    return Animated(root, parts, 0.96f, closing);
}
