#pragma once

#include <optional>

#include "drive/bot/sight.h"

class Driver;

// The bot's hand during a run. It flies the plane through the pointer alone.
class Pilot {
public:
    explicit Pilot(Driver& game) : game(game) {}

    // Each moves the finger for the coming frame.
    void Fly(SceneObject& plane);
    void Hover(SceneObject& plane);  // keeps the plane where it first was
    void LetGo();

private:
    void Steer(Vec2 plane);

    Driver& game;
    Sight sight;
    std::optional<Vec2> finger;  // in the world, while it is down
    std::optional<Vec2> goal;
    int frame = 0;
};
