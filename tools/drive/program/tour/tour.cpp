/*
 * Holds the stops in one list, which Area objects fill as they are built, and walks that list when
 * the `tour` command runs. Each chosen stop gets a new driver, which is given its saves, launched
 * and taken step by step to its screen. The screen's labels and controls, the missing texts and
 * the faults are then tallied in one Findings, from which the verdict is drawn. The functions in
 * Tour at the end are steps for stops to share, and they play through the bot.
 */
#include "drive/program/tour/tour.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "drive/bot/bot.h"
#include "drive/program/command.h"
#include "drive/program/ops.h"
#include "drive/program/verdict.h"
#include "engine/render/camera.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_collider_controller.h"
#include "plane/health/plane_health_controller.h"

namespace {

// The smallest that a player can comfortably tap and read, in canvas units.
constexpr float kSmallestTarget = 110;
constexpr float kSmallestText = 30;
// Added to a measure before it is compared, so text of 29.5 passes as 30 and 29.4 is reported.
constexpr float kRoundingRoom = 0.5f;

// A function-local static is built on first use, so an Area in another source file can register
// before this file's own statics exist.
std::vector<Tour::Stop>& Stops() {
    static std::vector<Tour::Stop> stops;
    return stops;
}

// The order matters: the defaults go in first, the stop's saves can replace them, and `prepare`
// has the last word, all before the launch. Throws DriverError if the screen is not shown at the
// end.
void Travel(Driver& game, const Tour::Stop& stop, const std::string& language) {
    game.Set("FirstChapterAutoEntry", 1);
    game.MarkTutorialsDone();
    game.Set("GameLanguage", language);
    for (const auto& entry : stop.save)
        std::visit([&](const auto& value) { game.Set(entry.first, value); }, entry.second);
    if (stop.prepare) stop.prepare(game);

    if (stop.from == Tour::From::Splash) {
        game.LaunchToSplash();
    } else {
        game.Launch();
    }
    // Stops from the launch keep their pop-ups and veils, as these are what they look for.
    if (stop.from == Tour::From::Menu) Bot(game).ClearTheWay();
    for (const Tour::Step& step : stop.steps) step.take(game);
    game.Step(stop.wait);
    if (!Screen::IsShown(stop.shows)) throw DriverError(fmt::format("\"{}\" is not shown", stop.shows));
}

struct Findings {
    int screens = 0;
    int unreached = 0;
    int overflows = 0;
    int small = 0;
    int faults = 0;
    std::set<std::string> missingTexts;
};

void Inspect(const Tour::Stop& stop, const Json& options, Findings& findings) {
    Driver game;
    ++findings.screens;
    try {
        Travel(game, stop, options["language"].String());
        fmt::print("{:28}reached\n", stop.name);
    } catch (const DriverError& error) {
        fmt::print("{:28}UNREACHED: {}\n", stop.name, error.what());
        ++findings.unreached;
        // With the game still running, an unreached stop is checked on the screen where it stuck;
        // otherwise there is nothing to read.
        if (!game.IsRunning()) return;
    }

    const std::string& folder = options["out"].String();
    if (!folder.empty()) game.Shot(fmt::format("{}/{}.png", folder, stop.name));
    for (const Screen::Label& label : Screen::Labels()) {
        if (!label.overflows) continue;
        fmt::print("  overflows: {} \"{}\"\n", label.path, label.text);
        ++findings.overflows;
    }
    for (const Screen::Label& label : Screen::Labels()) {
        if (label.fontSize + kRoundingRoom >= kSmallestText) continue;
        fmt::print("  small text: {} \"{}\" {:.0f}\n", label.path, label.text, label.fontSize);
        ++findings.small;
    }
    for (const Screen::Control& control : Screen::Controls()) {
        if (!control.enabled || control.covered) continue;
        // The shorter side decides: 200 x 100 is reported, 110 x 110 is not.
        if (std::min(control.size.x, control.size.y) + kRoundingRoom >= kSmallestTarget) continue;
        fmt::print("  small target: {} {:.0f} x {:.0f}\n", control.path, control.size.x, control.size.y);
        ++findings.small;
    }
    for (const std::string& key : game.MissingTexts()) {
        // Printed and counted once in the whole tour, at the first stop that lacks it.
        if (findings.missingTexts.insert(key).second) fmt::print("  missing text: {}\n", key);
    }
    findings.faults += ReportFaults(game);
}

int RunTour(const Json& options) {
    if (!options["out"].String().empty()) std::filesystem::create_directories(options["out"].String());
    Findings found;
    for (const Tour::Stop& stop : Stops()) {
        if (stop.name.starts_with(options["only"].String())) Inspect(stop, options, found);
    }
    const int missingTexts = Count(found.missingTexts);
    // A tour of no screens fails, so an `only` that matches no name can't pass.
    return Conclude(
        Json::Object({{"screens", found.screens},
                      {"unreached", found.unreached},
                      {"missingTexts", missingTexts},
                      {"overflows", found.overflows},
                      {"small", found.small},
                      {"faults", found.faults}}),
        found.screens > 0 && found.unreached + missingTexts + found.overflows + found.small + found.faults == 0);
}

void AddScreens(Json& catalog) {
    Json names = Json::Array();
    for (const Tour::Stop& stop : Stops()) names.Push(stop.name);
    catalog.Set("screens", std::move(names));
}

const Command kTour("tour", "Opens every screen by taps, and checks its texts and the size of what can be tapped",
                    {{"out", "The folder for a picture of each; none are taken if left out", ""},
                     {"language", "A language code, such as DE", "EN"},
                     {"only", "Only the screens whose names begin with this", ""}},
                    RunTour);
const Ops::CatalogFields kCatalogFields(AddScreens);

}  // namespace

// Building an Area is what registers it: copies of its stops are appended to the shared list.
Tour::Area::Area(const std::vector<Stop>& stops) {
    std::ranges::copy(stops, std::back_inserter(Stops()));
}

void Tour::StartLevel(Driver& game) {
    Bot(game).StartLevel();
}

void Tour::WinRun(Driver& game) {
    Bot(game, {.invulnerable = true}).FinishRun();
}

Tour::Step Tour::PlayUntilShown(std::string pathEnd) {
    return [pathEnd](Driver& game) {
        constexpr int kFramesForEachLook = 6;
        Bot(game, {.invulnerable = true}).PlayUntil([&] {
            return Time::Frame() % kFramesForEachLook == 0 && Screen::IsShown(pathEnd);
        });
    };
}

Tour::Step Tour::PlayUntilInSight(std::string name) {
    return [name](Driver& game) {
        constexpr int kFramesForEachLook = 6;
        constexpr float kPartly = 0.5f;  // beyond the edge, for what is shot down as soon as it shows
        // Tests the component's position, not its outline, with room added only at the top and
        // bottom.
        const auto inSight = [&] {
            return std::ranges::any_of(Scenes::FindAll<Component>(), [&](const Ref<Component>& component) {
                const Vec3 at = component->Position();
                return component->Object().name == name && std::abs(at.x) < Camera::kHalfWidth &&
                       std::abs(at.y) < Camera::kHalfHeight + kPartly;
            });
        };
        Bot(game, {.invulnerable = true}).PlayUntil([&] {
            // The frame test comes first, so the scan of all components is made on one frame in
            // six.
            return Time::Frame() % kFramesForEachLook == 0 && inSight();
        });
    };
}

void Tour::LoseHearts(Driver& game) {
    Bot(game).Play(6);
    Bot(game).ClearTheWay();
    SceneObject& plane = *PlaneLocator::Instance()->playerPlaneTransform;
    // The loop ends only when health is at zero or below, so the plane must be open to damage; the
    // bot here is made without `invulnerable`.
    while (plane.Get<PlaneHealthController>()->currentHealth > 0)
        plane.Get<PlaneColliderController>()->TakeDamage(true);
}
