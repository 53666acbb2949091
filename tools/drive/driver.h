#pragma once

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "drive/screen.h"
#include "drive/simulated_services.h"
#include "drive/simulated_world.h"
#include "drive/temporary_folder.h"
#include "engine/storage/save.h"

class Game;
class SaveFile;

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    std::string savePath;  // empty: a new, temporary save
    std::uint64_t seed = 1;
};

// Plays the real game from outside, in simulated time. What cannot be done throws a DriverError that says why.
// One exists at a time. `Save::` reads and writes its save, whether the game is running or not.
//
//     Driver game;
//     game.Set("LevelIndex", 3);
//     game.Launch();
//     game.Tap("Play");
//     game.StepUntil([&] { return game.Shows("Victory"); }, 120);
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Driver(const DriverOptions& options = {});
    ~Driver();

    // The outside world. It lasts over restarts.
    SimulatedClock clock;
    SimulatedNetwork network{clock};
    SimulatedDevice device;
    SimulatedServices services;
    bool developer = false;  // these two are read at each launch
    std::string configPath;

    void Set(std::string_view key, int value) { Save::SetInt(key, value); }
    void Set(std::string_view key, float value) { Save::SetFloat(key, value); }
    void Set(std::string_view key, std::string_view value) { Save::SetString(key, value); }
    void Set(std::string_view key, DateTime value) { Save::SetDate(key, value); }
    // As a player who has been through the menu's tutorials, so that none of them holds the bar.
    void MarkTutorialsDone();

    // The remote records, as {record: {field: value}}. Until they are set there are none, or those of `configPath`.
    void SetRemote(Json records);
    void SetRemote(std::string_view record, Json fields);
    void SetConsent(bool granted);

    void Launch();          // runs until the main scene has started
    void LaunchToSplash();  // runs no frame
    void Quit();
    void Kill();  // nothing that the game would write while quitting reaches the save
    void Restart();
    void Pause();  // the player leaves the application, and comes back
    void Resume();
    bool IsRunning() const { return game != nullptr; }
    Game& Running() const;

    void Step(float seconds);
    void StepFrames(int frames = 1);
    void StepUntil(const std::function<bool()>& test, float maxSeconds = 10);
    bool TryStepUntil(const std::function<bool()>& test, float maxSeconds);

    // The finger, in fractions of the viewport. The game sees Touch and Release in its next frame.
    void Touch(Vec2 position);
    void Release();
    void TapAt(Vec2 position);
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Type(std::string_view text);  // '\b' erases and '\n' enters

    // A real press and release on a control, scrolled into view first. `name` is the end of its path, or else its
    // text. Of several such controls the first that can be tapped is taken.
    void Tap(std::string_view name);
    void TapWhenReady(std::string_view name, float maxSeconds = 10);  // waits for it to appear or slide in
    void TapPath(std::string_view pathEnd);
    void TapText(std::string_view text);
    void TapControl(Ref<PointerTarget> control);
    bool CanTap(std::string_view name) const;  // without scrolling

    bool Shows(std::string_view text) const;             // as a visible text, or a piece of one
    std::string TextAt(std::string_view pathEnd) const;  // of the first visible text at or below that object
    void Shot(const std::string& file);                  // a PNG of 540 x 1170

    // Of all launches so far.
    std::int64_t FramesPlayed() const { return framesPlayed; }
    const std::vector<std::string>& FaultLines() const { return faultLines; }
    std::set<std::string> MissingTexts() const;
    std::vector<std::string> TakeLog();  // the lines since the last call

private:
    struct Studio;
    using Controls = std::vector<Ref<PointerTarget>>;

    void OpenSave();
    void ApplyServices();
    Controls Named(std::string_view name) const;
    bool TryTap(const Controls& controls);
    void TapOneOf(const Controls& controls, std::string_view name);

    TemporaryFolder folder;
    std::string savePath;
    std::uint64_t seed;
    std::int64_t framesPlayed = 0;
    std::vector<std::string> logLines;
    std::vector<std::string> faultLines;
    std::set<std::string> earlierMissingTexts;
    std::optional<Json> remote;
    std::optional<bool> consentToApply;
    Vec2 finger;
    bool fingerDown = false;
    std::unique_ptr<Studio> studio;
    std::unique_ptr<SaveFile> idleSave;  // open while the game is not
    std::unique_ptr<Game> game;
};
