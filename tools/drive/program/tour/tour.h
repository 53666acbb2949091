#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/driver.h"

// Every screen of the game, and how a player gets there. Each area has a file in this folder with one table:
//
//     const Tour::Area kShop({
//         {.name = "shop", .shows = "ShopPage", .steps = {"Buttons/Shop"}},
//         {.name = "chest", .shows = "ChestPanel", .save = {{"LevelIndex", 8}}, .steps = {"Buttons/Shop", "Chest"}},
//     });
namespace Tour {

// A control to tap as soon as it is ready, or anything else that a player does.
struct Step {
    Step(const char* control) : take([control](Driver& game) { game.TapWhenReady(control); }) {}
    template <std::invocable<Driver&> Function>
    Step(Function function) : take(function) {}

    std::function<void(Driver&)> take;
};

// Where the steps begin. The save is that of a player who has launched the game before.
enum class From {
    Menu,    // after whatever pops up has been closed
    Launch,  // the main scene's first frame
    Splash,
};

struct Stop {
    std::string name;
    std::string shows;  // the end of the path of an object that is visible on arrival
    std::vector<std::pair<std::string, Save::Value>> save;
    std::function<void(Driver&)> prepare;  // before the launch: the clock, the services, remote records
    From from = From::Menu;
    std::vector<Step> steps;
    float wait = 1;  // seconds between the last step and the picture
};

struct Area {
    explicit Area(const std::vector<Stop>& stops);
};

// Steps that many stops share.
void StartLevel(Driver& game);
void WinRun(Driver& game);
Step PlayUntilShown(std::string pathEnd);  // with a plane that cannot be hurt
Step PlayUntilInSight(std::string name);   // an object of the world, such as an enemy, is on the screen
void LoseHearts(Driver& game);             // until the last one is gone

}  // namespace Tour
