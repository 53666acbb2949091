/*
 * Runs the game frame by frame on simulated time and plays it through finger and text input. The
 * save file has one holder at a time: idleSave while no game exists, and the Game between
 * LaunchToSplash and Quit. Input calls only feed a state, and StepFrames then moves the clock and
 * the engine on so that the game reacts. A tap by name collects candidate controls through Screen,
 * turns the first usable one into a viewport point, and ends in Drag.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/game.h"
#include "core/localization/localization.h"
#include "core/singleton.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/render/display.h"
#include "engine/render/offscreen_context.h"
#include "engine/scene/scenes.h"
#include "engine/storage/save_file.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/ui_system.h"
#include "progression/tutorials/loadout_tutorials.h"
#include "progression/tutorials/tutorial_controller.h"
#include "services/local/local_publisher_sdk.h"

namespace {

constexpr float kMaxLaunchSeconds = 30;
constexpr int kShotWidth = 540;
constexpr int kShotHeight = 1170;

// Rounded up, so that sixty frames are no less than a second.
constexpr TimeSpan kFrameTime{TimeSpan::kTicksPerSecond / Driver::kFramesPerSecond + 1};

// Empty for a null reference, for a control that cannot be used, and for one with no exposed
// point.
std::optional<Vec2> TappablePoint(const Ref<PointerTarget>& control) {
    return control && control->IsUsable() ? Screen::ExposedPoint(*control) : std::nullopt;
}

// Speaks for the first visible control only. Null and hidden ones are passed over, so "it is
// hidden" means that there were controls but none of them was visible.
std::string WhyNotTappable(const std::vector<Ref<PointerTarget>>& controls) {
    for (const Ref<PointerTarget>& control : controls) {
        if (!control || !UiSystem::IsVisible(control->Object())) continue;
        if (!control->IsUsable()) return "it is disabled";
        const Vec2 middle = Screen::ToViewport(control->Position().Flat());
        const auto hits = UiSystem::HitTest(middle * kScreenSize);
        return hits.empty() ? "it is covered" : "it is covered by " + hits.front()->Path();
    }
    return controls.empty() ? "there is no such control" : "it is hidden";
}

}  // namespace

// Made only when a picture is asked for.
struct Driver::Studio {
    // Declared before the display, so that it is made first and destroyed last.
    OffscreenContext context{kShotWidth, kShotHeight};
    Display display;
};

// The default path comes from `folder`, which works because the class declares `folder` ahead of
// `savePath`. The listener is set before the save is opened, so lines logged by the opening are
// kept too.
Driver::Driver(const DriverOptions& options)
    : savePath(options.savePath.empty() ? folder.File("save.db") : options.savePath), seed(options.seed) {
    Log::SetListener([this](Log::Level level, std::string_view line) {
        logLines.emplace_back(line);
        // A manager made blank on the spot stands for one that the scene should have had: a fault of its content.
        bool isFault = level == Log::Level::Error ? line.starts_with("Fault in ") : line.starts_with(kBlankSingleton);
        if (isFault) faultLines.emplace_back(line);
    });
    try {
        OpenSave();
    } catch (...) {
        // No destructor runs for an object whose constructor threw, and the listener holds `this`.
        Log::SetListener({});
        throw;
    }
}

Driver::~Driver() {
    // The game goes first because it borrows the clock, the services and the other simulated
    // parts. The listener goes last, so lines logged during the shutdown are still collected.
    game.reset();
    idleSave.reset();
    Clock::Replace(nullptr);
    Log::SetListener({});
}

void Driver::OpenSave() {
    idleSave = std::make_unique<SaveFile>(savePath);
    Clock::Replace(&clock);
}

void Driver::LaunchToSplash() {
    // Quit reopens the idle save if a game was running, so the save is closed only after it, just
    // before the new game opens the same path.
    Quit();
    idleSave.reset();
    GameOptions options;
    options.engine = {savePath, seed, developer, &clock, &device, &network};
    options.configPath = configPath;
    // The empty deleter lends the member without giving it away: the services belong to the driver
    // and last over restarts.
    const std::shared_ptr<SimulatedServices> borrowed(&services, [](SimulatedServices*) {});
    options.screens = borrowed;
    options.analytics = borrowed;
    try {
        game = std::make_unique<Game>(options);
    } catch (...) {
        // Without a game the save must be open again, or `Save::` would have nothing behind it
        // after a failed launch.
        OpenSave();
        throw;
    }
    ApplyServices();
}

// Runs at each launch and after each setter, so values set before a launch wait here. Remote
// records are kept and applied again every time, while consent is emptied by the exchange and
// applied once. With a `configPath` and no remote set, the records of the game are left alone.
void Driver::ApplyServices() {
    if (!game) return;
    if (remote || configPath.empty()) game->Sdk().remote = remote.value_or(Json());
    if (const auto granted = std::exchange(consentToApply, {})) game->Sdk().SetConsent({*granted, *granted});
}

void Driver::SetRemote(Json records) {
    remote = std::move(records);
    ApplyServices();
}

void Driver::SetRemote(std::string_view record, Json fields) {
    // Adds to the records set earlier: setting "a" and then "b" leaves both.
    SetRemote(remote.value_or(Json()).Set(record, std::move(fields)));
}

void Driver::SetConsent(bool granted) {
    consentToApply = granted;
    ApplyServices();
}

void Driver::Launch() {
    LaunchToSplash();
    if (!TryStepUntil([] { return Scenes::ActiveIndex() == Game::kMainScene; }, kMaxLaunchSeconds)) {
        throw DriverError("The game did not get past its splash. " + Screen::ListTappable());
    }
    // The test passes between frames, so this gives the new scene a frame of its own.
    StepFrames();
}

void Driver::Quit() {
    if (!game) return;
    // Collected while the game still exists, since MissingTexts adds the current keys only then.
    earlierMissingTexts = MissingTexts();
    fingerDown = false;
    game.reset();
    OpenSave();
}

void Driver::Kill() {
    // A copy taken before quitting. Whatever the game writes on its way out is then deleted, and
    // the copy is put back, each value through the `Set` overload of its type.
    const auto committed = Save::Entries();
    Quit();
    Save::DeleteAll();
    for (const auto& entry : committed) {
        std::visit([&](const auto& typed) { Set(entry.first, typed); }, entry.second);
    }
}

void Driver::Restart() {
    Launch();
}

void Driver::Pause() {
    Running().GetEngine().SetFocus(false);
    Running().GetEngine().SetPaused(true);
}

void Driver::Resume() {
    Running().GetEngine().SetPaused(false);
    Running().GetEngine().SetFocus(true);
}

// Also called for its throw alone, as a guard in methods that do not use the result.
Game& Driver::Running() const {
    if (!game) throw DriverError("The game has not been launched");
    return *game;
}

void Driver::Step(float seconds) {
    // Rounds to whole frames: 0.5 s gives 30, but 0.005 s gives 0.3 and so runs none.
    StepFrames(RoundToInt(seconds * kFramesPerSecond));
}

void Driver::StepFrames(int frames) {
    Engine& engine = Running().GetEngine();
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves before the engine, so the frame already sees its own time.
        clock.Advance(kFrameTime);
        ++framesPlayed;
        engine.Step(1.0f / kFramesPerSecond);
    }
}

bool Driver::TryStepUntil(const std::function<bool()>& test, float maxSeconds) {
    // Tests before the first frame and again after the last. With 0.05 s that is 3 frames and up
    // to 4 tests; with 0 s it is one test and no frame.
    for (int left = RoundToInt(maxSeconds * kFramesPerSecond); !test(); --left) {
        if (left <= 0) return false;
        StepFrames();
    }
    return true;
}

void Driver::StepUntil(const std::function<bool()>& test, float maxSeconds) {
    if (TryStepUntil(test, maxSeconds)) return;
    throw DriverError(fmt::format("Waited in vain for {} s. {}", maxSeconds, Screen::ListTappable()));
}

void Driver::Touch(Vec2 position) {
    Running();
    // Remembered because Release takes no position and lifts the finger where it last was.
    finger = position;
    fingerDown = true;
    Input::FeedPointer(finger, true);
}

void Driver::Release() {
    Running();
    fingerDown = false;
    Input::FeedPointer(finger, false);
}

void Driver::TapAt(Vec2 position) {
    Drag(position, position, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    // A finger left down by Touch is lifted for a frame first, so the game sees a new press and
    // not a jump.
    if (fingerDown) {
        Release();
        StepFrames();
    }
    Touch(from);
    StepFrames();
    const int frames = RoundToInt(seconds * kFramesPerSecond);
    // Counts from 1 because `from` has had its frame, and ends exactly on `to`: 0.1 s moves in 6
    // steps of a sixth. With 0 frames the loop and its division are skipped, which makes a tap.
    for (int frame = 1; frame <= frames; ++frame) {
        Touch(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        StepFrames();
    }
    Release();
    StepFrames();
}

void Driver::Type(std::string_view text) {
    Running();
    while (!text.empty()) {
        // Splits the text into runs between control characters, one frame each. "ab\n" feeds the
        // text "ab", then the key '\n'. A run of one letter is fed both as text and as a key.
        const std::size_t letters = std::min(text.find_first_of("\b\n\x1b"), text.size());
        if (letters > 0) Input::FeedText(text.substr(0, letters));
        if (letters <= 1) Input::FeedKey(text.front());
        // At least one character goes each time, or a control character, with 0 letters before it,
        // would loop forever.
        text.remove_prefix(std::max<std::size_t>(letters, 1));
        StepFrames();
    }
}

Driver::Controls Driver::Named(std::string_view name) const {
    Running();
    Controls controls = Screen::ControlsAt(name);
    std::ranges::copy(Screen::ControlsLabelled(name), std::back_inserter(controls));
    return controls;
}

bool Driver::TryTap(const Controls& controls) {
    // The first pass does not scroll, so a control already in reach wins over an earlier one that
    // is out of view.
    for (const bool scroll : {false, true}) {
        for (const Ref<PointerTarget>& control : controls) {
            if (scroll && control && Screen::ScrollIntoView(*control)) StepFrames();
            if (const auto point = TappablePoint(control)) {
                TapAt(*point);
                return true;
            }
        }
    }
    return false;
}

void Driver::TapOneOf(const Controls& controls, std::string_view name) {
    if (TryTap(controls)) return;
    throw DriverError(fmt::format("Cannot tap \"{}\": {}. {}", name, WhyNotTappable(controls), Screen::ListTappable()));
}

void Driver::Tap(std::string_view name) {
    TapOneOf(Named(name), name);
}

void Driver::TapWhenReady(std::string_view name, float maxSeconds) {
    // A control that is still sliding in would be gone from under the finger by the release.
    std::optional<Vec2> lastPoint;
    // True once the first tappable control has moved less than 0.002 of the viewport since the
    // previous test. A step from 0.300 to 0.310 is still sliding. The first sighting has nothing
    // to compare with, so at least one frame passes.
    const auto standsStill = [&] {
        for (const Ref<PointerTarget>& control : Named(name)) {
            if (!TappablePoint(control)) Screen::ScrollIntoView(*control);
            const auto point = TappablePoint(control);
            if (!point) continue;
            constexpr float kStill = 0.002f;
            const auto before = std::exchange(lastPoint, point);
            return before && Distance(*before, *point) < kStill;
        }
        return false;
    };
    // The result is dropped on purpose: after a timeout Tap tries once more and throws with the
    // reason.
    TryStepUntil(standsStill, maxSeconds);
    Tap(name);
}

void Driver::TapPath(std::string_view pathEnd) {
    Running();
    TapOneOf(Screen::ControlsAt(pathEnd), pathEnd);
}

void Driver::TapText(std::string_view text) {
    Running();
    TapOneOf(Screen::ControlsLabelled(text), text);
}

void Driver::TapControl(Ref<PointerTarget> control) {
    TapOneOf({control}, control->Object().Path());
}

bool Driver::CanTap(std::string_view name) const {
    return std::ranges::any_of(Named(name), [](const auto& control) { return TappablePoint(control).has_value(); });
}

bool Driver::Shows(std::string_view text) const {
    Running();
    return std::ranges::any_of(Screen::Labels(),
                               [&](const Screen::Label& label) { return label.text.find(text) != std::string::npos; });
}

std::string Driver::TextAt(std::string_view pathEnd) const {
    Running();
    for (const Screen::Label& label : Screen::Labels()) {
        // The added slashes make whole path parts match: "Play" fits "Menu/Play/Text" but not
        // "Menu/PlayMode".
        if (fmt::format("/{}/", label.path).find(fmt::format("/{}/", pathEnd)) != std::string::npos) return label.text;
    }
    throw DriverError(fmt::format("No text is visible at \"{}\"", pathEnd));
}

void Driver::Shot(const std::string& file) {
    Running();
    // Made for the first picture and kept for later ones.
    if (!studio) studio = std::make_unique<Studio>();
    UiSystem::Layout();
    studio->display.Draw(kShotWidth, kShotHeight);
    studio->display.WritePng(file);
}

std::set<std::string> Driver::MissingTexts() const {
    std::set<std::string> keys = earlierMissingTexts;
    if (game) std::ranges::copy(Localization::MissingKeys(), std::inserter(keys, keys.end()));
    return keys;
}

std::vector<std::string> Driver::TakeLog() {
    return std::exchange(logLines, {});
}

void Driver::MarkTutorialsDone() {
    // The two kinds of key have opposite senses: 0 turns the showing off, 1 marks a tutorial as
    // done.
    Set(TutorialController::kShowTutorialKey, 0);
    for (const char* key : {ModuleTutorial::kDoneKey, AbilityTutorial::kDoneKey, DroneTutorial::kDoneKey}) Set(key, 1);
}
