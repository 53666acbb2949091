#pragma once

#include "content/widgets/buttons.h"

// Darkens and blocks all that lies under it.
Widget<Image> Dimmer(SceneObject& parent, float alpha = 0.82f);

struct FrameParts {
    Ref<SceneObject> window;
    Ref<SceneObject> body;  // the room under the title
    Ref<Text> title;
    Ref<Button> close;
};
using FrameWidget = Widget<UiRect, FrameParts>;

// A titled window with a close button that is not yet bound, for rules that move and close it themselves.
FrameWidget WindowFrame(SceneObject& parent, std::string name, Caption title, Vec2 size, Color accent = Palette::Cyan);

// Who closes a pop-up or a screen: its own close button, or the rules, which then bind `close`.
enum class Closing { Itself, ByRules };

// A window over a dimmer, and a whole screen over its own piece of sky (its title lies under the currency counters).
// Both start hidden, move in when they are switched on, and move out on Transition::Hide.
FrameWidget PopUp(SceneObject& parent, std::string name, Caption title, Vec2 size, Color accent = Palette::Cyan,
                  Closing closing = Closing::Itself);
FrameWidget FullScreen(SceneObject& parent, std::string name, Caption title, Color accent = Palette::Cyan,
                       Closing closing = Closing::Itself);
