/*
 * Collects input as it arrives and shows it to the game frame by frame. The Feed functions only
 * add to the queues and to wheelFed; BeginFrame moves a part of that into the frame's state, which
 * the getters read. Their answers therefore hold until the next BeginFrame, even if more is fed
 * meanwhile.
 */
#include "engine/input/input.h"

#include <deque>

#include "engine/render/camera.h"
#include "engine/scene/per_launch.h"

namespace {

struct Pointer {
    Vec2 position{0.5f, 0.5f};
    bool down = false;
};

// A key or a piece of text.
struct Keystroke {
    char key = 0;
    std::string text;
};

// The first three fields gather what is fed; the others are what the current frame shows.
struct InputState {
    std::deque<Pointer> pointerQueue;
    std::deque<Keystroke> keyboardQueue;
    float wheelFed = 0;

    Pointer pointer;
    bool wasDown = false;
    float wheel = 0;
    Keystroke typed;
};

InputState& State() {
    return PerLaunch<InputState>();
}

void TakePointer(InputState& state) {
    state.wasDown = state.pointer.down;
    // Moves are skipped through to the latest, but the loop stops at the first change of down.
    // From a move, a press and a release, one frame takes the move and the press, the next the
    // release.
    while (!state.pointerQueue.empty() && state.pointer.down == state.wasDown) {
        state.pointer = state.pointerQueue.front();
        state.pointerQueue.pop_front();
    }
}

// A frame shows one key or a run of text, never both, so that their order is kept.
void TakeKeyboard(InputState& state) {
    state.typed = {};
    // Pieces of text join up, while a key ends the frame's share. Fed "a", "b", '\n' and "c",
    // three frames show "ab", then the key, then "c".
    while (!state.keyboardQueue.empty() && !state.typed.key) {
        const Keystroke& next = state.keyboardQueue.front();
        if (next.key && !state.typed.text.empty()) break;
        state.typed.key = next.key;
        state.typed.text += next.text;
        state.keyboardQueue.pop_front();
    }
}

}  // namespace

namespace Input {

bool Pressed() {
    return State().pointer.down && !State().wasDown;
}

bool Held() {
    return State().pointer.down;
}

bool Released() {
    return !State().pointer.down && State().wasDown;
}

Vec2 ScreenPosition() {
    // The viewport runs from 0 to 1, so its middle becomes (540, 1170).
    return ViewportPosition() * kScreenSize;
}

Vec2 ViewportPosition() {
    return State().pointer.position;
}

Vec3 WorldPosition() {
    return ScreenToWorld(ScreenPosition());
}

float Wheel() {
    return State().wheel;
}

Vec3 ScreenToWorld(Vec2 screenPoint) {
    if (Ref<Camera> camera = Camera::Main()) return camera->ScreenToWorld(screenPoint);
    // Without a main camera the middle of the screen maps to the origin and its top edge to
    // kHalfHeight.
    return (screenPoint - kScreenSize * 0.5f) * (2 * Camera::kHalfHeight / kScreenSize.y);
}

bool KeyPressed(char key) {
    return State().typed.key == key;
}

const std::string& TypedText() {
    return State().typed.text;
}

void FeedPointer(Vec2 viewportPosition, bool down) {
    State().pointerQueue.push_back({viewportPosition, down});
}

void FeedWheel(float notches) {
    State().wheelFed += notches;
}

void FeedKey(char key) {
    State().keyboardQueue.push_back({.key = key});
}

void FeedText(std::string_view text) {
    State().keyboardQueue.push_back({.text = std::string(text)});
}

void BeginFrame() {
    InputState& state = State();
    TakePointer(state);
    TakeKeyboard(state);
    // Notches fed since the last frame add up, and taking them clears the sum so that they count
    // once.
    state.wheel = std::exchange(state.wheelFed, 0);
}

}  // namespace Input
