#pragma once

#include <string>
#include <string_view>

#include "engine/math/vectors.h"

// The screen, in canvas units with (0, 0) at the bottom left, whatever the window's size.
inline constexpr Vec2 kScreenSize{1080, 2340};

// The one finger (or the mouse) and the keyboard, as they are in this frame. The UI never swallows any of it.
namespace Input {

bool Pressed();  // went down in this frame; Held is true as well
bool Held();
bool Released();
Vec2 ScreenPosition();
Vec2 ViewportPosition();  // 0 to 1
Vec3 WorldPosition();     // through the main camera
float Wheel();            // notches, positive away from the player

Vec3 ScreenToWorld(Vec2 screenPoint);

bool KeyPressed(char key);       // lower-case letters, '\b', '\n' and '\x1b'
const std::string& TypedText();  // UTF-8

// Fed by the window or the driver. A press and a release that arrive together are shown in two frames, and
// so are two keys.
void FeedPointer(Vec2 viewportPosition, bool down);
void FeedWheel(float notches);
void FeedKey(char key);
void FeedText(std::string_view text);

// Called by the engine.
void BeginFrame();

}  // namespace Input
