/*
 * Plays weighted random pranks on the game for a span of game time, and fails if it faults or gets
 * stuck. The work goes in rounds of about 45 seconds: pranks are drawn and played until the round
 * is over, then the bot has to find a way on from wherever they left the game. A round that throws
 * a driver error counts as stuck, and the game is launched again. One driver and one random
 * generator serve all rounds, and the seed starts both.
 */
#include <fmt/core.h>

#include <array>

#include "drive/bot/bot.h"
#include "drive/program/command.h"
#include "drive/program/verdict.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/ui/pointer_target.h"

namespace {

constexpr float kSecondsBetweenChecks = 45;

// Does at random what a careless player and a bad day could do to the game.
class Monkey {
public:
    Monkey(Driver& game, std::uint64_t seed) : game(game), random(seed) {}

    void Act() {
        int weights = 0;
        for (const Prank& prank : kPranks) weights += prank.weight;
        // The weights add up to 190. A draw of 105 is 5 after the first prank's 100 and -15 after
        // the second's 20, so the second is played.
        int draw = random.Int(0, weights);
        for (const Prank& prank : kPranks) {
            draw -= prank.weight;
            if (draw >= 0) continue;
            // Counted before it is played, so a prank that throws is in the totals too.
            ++counts[prank.name];
            (this->*prank.play)();
            break;
        }
        game.StepFrames(random.Int(1, 25));
    }

    std::map<std::string, int> counts;

private:
    struct Prank {
        const char* name;
        int weight;
        void (Monkey::*play)();
    };
    static const std::array<Prank, 11> kPranks;

    Vec2 AnyPoint() { return {random.Value(), random.Value()}; }

    void TapControl() {
        std::vector<Screen::Control> controls = Screen::Controls();
        // Covered controls have to go first, since the exposed point of the picked one is
        // dereferenced below. Disabled ones stay.
        std::erase_if(controls, [](const Screen::Control& control) { return control.covered; });
        if (controls.empty()) return;
        const Vec2 point = *Screen::ExposedPoint(*random.Pick(controls).target);
        // The point is worked out once, so the later taps of a triple tap land there even if the
        // first has changed the screen.
        for (int taps = random.Value() < 0.15f ? 3 : 1; taps > 0; --taps) game.TapAt(point);
    }

    void TapAnywhere() { game.TapAt(AnyPoint()); }

    void Drag() {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        game.Drag(from, to, random.Range(0.05f, 1.5f));
    }

    void Wait() { game.Step(random.Range(0.5f, 4)); }

    // Without some real play it would never see a card, a boss or a win.
    void PlayProperly() { Bot(game).Play(random.Range(5, 40)); }

    void FinishRun() { Bot(game).FinishRun(); }

    void Type() {
        static constexpr std::array kTexts{"Ace\n", "\b\b\b\b\b\b\b\b\b\b\b\b\b\n", "<color=red>{0}%s", "-1e99\n",
                                           "飛行機\n"};
        game.Type(random.Pick(kTexts));
    }

    void LeaveAndReturn() {
        game.Pause();
        game.clock.Advance(TimeSpan::FromSeconds(random.Range(1, 600)));
        game.Resume();
    }

    void JumpClock() {
        const TimeSpan jump = TimeSpan::FromSeconds(random.Range(-3, 3) * 24 * 3600);
        // Only a forward jump can advance the clock, and 70% of those do. The rest, and all
        // backward jumps, become a device offset with a new zone.
        if (jump.ticks > 0 && random.Value() < 0.7f) return game.clock.Advance(jump);
        game.clock.SetDeviceOffset(jump);
        // In minutes, for whole hours from -12 to +14, as the upper bound is not drawn.
        game.clock.SetZone(60 * random.Int(-12, 15));
    }

    void UpsetServices() {
        // The empty optional is a fourth choice, drawn as often as each named outcome.
        static constexpr std::array<std::optional<AdOutcome>, 4> kAds{
            AdOutcome::Finished, AdOutcome::Skipped, AdOutcome::Failed, {}};
        static constexpr std::array kCheckouts{CheckoutOutcome::Confirmed, CheckoutOutcome::Cancelled,
                                               CheckoutOutcome::Deferred};
        game.services.ads = random.Pick(kAds);
        game.services.checkout = random.Pick(kCheckouts);
        game.services.showsAdScreen = random.Value() < 0.3f;
        game.services.showsCheckoutScreen = random.Value() < 0.3f;
        game.network.timeServerAnswers = random.Value() < 0.7f;
    }

    void Relaunch() {
        if (random.Value() < 0.5f) game.Kill();
        game.Launch();
    }

    Driver& game;
    RandomGenerator random;
};

// The size is also in the declaration inside the class, so a new prank changes both. A weight only
// counts against the sum of all.
const std::array<Monkey::Prank, 11> Monkey::kPranks{{
    {"taps on controls", 100, &Monkey::TapControl},
    {"taps anywhere", 20, &Monkey::TapAnywhere},
    {"drags", 25, &Monkey::Drag},
    {"waits", 10, &Monkey::Wait},
    {"proper play", 14, &Monkey::PlayProperly},
    {"runs played out", 2, &Monkey::FinishRun},
    {"typing", 3, &Monkey::Type},
    {"pauses", 5, &Monkey::LeaveAndReturn},
    {"clock jumps", 4, &Monkey::JumpClock},
    {"service changes", 6, &Monkey::UpsetServices},
    {"relaunches", 1, &Monkey::Relaunch},
}};

int RunMonkey(const Json& options) {
    const auto seed = static_cast<std::uint64_t>(options["seed"].Int64());
    Driver game({.seed = seed});
    // Level 0, the default, leaves the save as it is.
    if (const int level = options["level"].Int(0); level > 0) game.Set("LevelIndex", level);
    game.Launch();

    Monkey monkey(game, seed);
    int stuck = 0;
    const auto secondsPlayed = [&] { return static_cast<float>(game.FramesPlayed()) / Driver::kFramesPerSecond; };
    // The time is counted in frames played and checked only between rounds, so a run goes past its
    // limit: with 1 minute, a round that ends near 45 s is followed by another to about 90 s.
    while (secondsPlayed() < options["minutes"].Float() * 60) {
        try {
            for (const float check = secondsPlayed() + kSecondsBetweenChecks; secondsPlayed() < check;) monkey.Act();
            // Wherever it has got to, there must be a way on, to a plane that flies or to the menu.
            Bot(game).ClearTheWay();
        } catch (const DriverError& error) {
            fmt::print("After {:.0f} s: {}\n", secondsPlayed(), error.what());
            ++stuck;
            // This launch is outside the try block, so an error from it ends the whole command.
            game.Launch();
        }
        game.TakeLog();
    }

    // A prank that was never drawn has no line here.
    for (const auto& [name, count] : monkey.counts) fmt::print("{:18}{:7}\n", name, count);
    fmt::print("{:18}{:7}\n", "level index", Save::GetInt("LevelIndex"));
    const int faults = ReportFaults(game);
    return Conclude(Json::Object({{"faults", faults}, {"stuck", stuck}}), faults == 0 && stuck == 0);
}

const Command kMonkey("monkey", "Taps, drags, pauses, moves the clock and upsets the services at random",
                      {{"minutes", "Of game time", 1, true},
                       {"seed", "The same seed gives the same game", 1},
                       {"level", "The level index to start at", 0}},
                      RunMonkey);

}  // namespace
