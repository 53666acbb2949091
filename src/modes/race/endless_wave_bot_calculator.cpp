/*
 * Draws a bot's day in two independent parts: when its score rises and by how much.
 * GenerateDayPattern turns the role into a weight per minute, samples minutes by those weights,
 * pushes them apart and redraws if they cluster too much. It then walks the sorted minutes and
 * adds up a random gain at each. Nothing is kept between calls, so the result depends on the
 * arguments and the random draws alone.
 */
#include "modes/race/endless_wave_bot_calculator.h"

#include <algorithm>
#include <limits>

#include "engine/math/random.h"

namespace EndlessWaveBotCalculator {

namespace {

using enum LeaderBoardPlayerRole;

constexpr float kLowestWeight = 0.0001f;
constexpr int kShortestSpread = 120;

// Both ends of each range can be drawn, because they go through Between.
struct RoleDay {
    int fewestUpdates, mostUpdates;
    int smallestGain, largestGain;
};

RoleDay DayOf(LeaderBoardPlayerRole role) {
    switch (role) {
        case Competitive: return {4, 7, 8, 10};
        case Aggressive: return {6, 9, 5, 7};
        case Endgame_Sprinter: return {5, 8, 5, 8};
        case Random_Rival: return {3, 8, 1, 7};
        case Passive: return {1, 2, 0, 2};
        case Churner: return {2, 3, 4, 5};
        case Late_Joiner: return {4, 7, 2, 3};
        default: return {4, 5, 1, 2};
    }
}

int Between(int bottom, int top) {
    // Int excludes its upper bound, hence the + 1: Between(4, 7) gives 4, 5, 6 or 7.
    return Random().Int(bottom, top + 1);
}

float RampUp(float t0, float t1, float t) {
    // Rises from 0 at t0 to 1 at t1 and stays flat outside: RampUp(720, 1440, 1080) is 0.5. The
    // divisor is at least 1, so a race of one minute does not divide by zero.
    return std::clamp((t - t0) / std::max(1.0f, t1 - t0), 0.0f, 1.0f);
}

// The minute at which hour h of the race begins.
int Hour(int h, int duration) {
    // Hour 12 is minute 720 of a full day, but minute 600 in a race of 600 minutes; hour 0 becomes
    // minute 1.
    return std::clamp(h * 60, 1, std::max(duration, 1));
}

// Both ends belong to the window. Duration must be at least 1 and match the size of the weights,
// which BuildRoleWeights ensures before it calls this.
void ApplyWindowBoost(Weights& weights, int duration, int start, int end, float factor) {
    start = std::clamp(start, 1, duration);
    end = std::clamp(end, 1, duration);
    for (int m = std::min(start, end); m <= std::max(start, end); ++m) weights.at(m) *= factor;
}

void MultiplyAll(Weights& weights, float k) {
    for (std::size_t m = 1; m < weights.size(); ++m) weights[m] *= k;
}

// Multiplies every minute's weight by what `factor` gives for it.
template <class Factor>
void Shape(Weights& weights, Factor factor) {
    for (std::size_t m = 1; m < weights.size(); ++m) weights[m] *= factor(static_cast<float>(m));
}

}  // namespace

int GetRoleUpdateCount(LeaderBoardPlayerRole role) {
    const RoleDay day = DayOf(role);
    return Between(day.fewestUpdates, day.mostUpdates);
}

int GetRoleGain(LeaderBoardPlayerRole role) {
    const RoleDay day = DayOf(role);
    return Between(day.smallestGain, day.largestGain);
}

// Only the ratios between the minutes matter to the sampling, as it scales its draws by the total.
Weights BuildRoleWeights(LeaderBoardPlayerRole role, int duration) {
    Weights weights(static_cast<std::size_t>(std::max(duration, 0)) + 1, 1.0f);
    // Such a race has no minutes. The sampler then returns minute 1 for each draw and
    // EnforceMinGap drops it, so the day ends up empty.
    if (duration < 1) return {0};
    weights[0] = 0;
    const auto D = static_cast<float>(duration);
    const auto hour = [duration](int h) { return Hour(h, duration); };
    switch (role) {
        case Competitive:
            ApplyWindowBoost(weights, duration, hour(12), hour(20), 1.7f);
            MultiplyAll(weights, 1.15f);
            break;
        case Aggressive:
            ApplyWindowBoost(weights, duration, hour(10), hour(14), 1.8f);
            ApplyWindowBoost(weights, duration, hour(18), hour(22), 1.8f);
            MultiplyAll(weights, 1.3f);
            break;
        case Endgame_Sprinter:
            // In a race of 1440 minutes the weight climbs from 0.5 to 2 and is tripled from minute
            // 1081 on, so the last minute weighs 6.
            Shape(weights, [D](float m) { return (0.5f + 1.5f * RampUp(1, D, m)) * (m >= D - 359 ? 3.0f : 1.0f); });
            break;
        case Random_Rival: {
            RandomGenerator noise(static_cast<std::uint64_t>(
                Random().Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
            Shape(weights, [&noise](float) { return 0.85f + 0.6f * noise.Value(); });
            ApplyWindowBoost(weights, duration, hour(17), hour(23), 1.25f);
            break;
        }
        case Passive:
            ApplyWindowBoost(weights, duration, hour(12), hour(18), 1.3f);
            MultiplyAll(weights, 0.8f);
            break;
        // Steady at 1.8 up to minute 720, then falling from about 1.2 to 0.6 at the end; minute
        // 1080 of 1440 weighs 0.9.
        case Churner: Shape(weights, [D](float m) { return m <= 720 ? 1.8f : 1.2f - 0.6f * RampUp(720, D, m); }); break;
        case Late_Joiner:
            // For 1440 minutes: 0.6 up to minute 720, 1.6 * 0.8 = 1.28 at minute 721, and 1.6 *
            // 1.8 * 1.5 = 4.32 at the last one.
            Shape(weights, [D](float m) {
                const float a = m <= 720 ? 0.6f : 1.6f;
                const float b = m < D - 719 ? 1.0f : 0.8f + RampUp(D - 719, D, m);
                const float c = m >= D - 359 ? 1.5f : 1.0f;
                return a * b * c;
            });
            break;
        default: Shape(weights, [D](float m) { return 1 + 0.5f * RampUp(1, D, m); }); break;
    }
    for (std::size_t m = 1; m < weights.size(); ++m) weights[m] = std::max(weights[m], kLowestWeight);
    return weights;
}

// Finds the first minute whose running total reaches a random value. Weights {0, 1, 3} give totals
// 0, 1, 4: a value of 0.8 picks minute 1 and 2.5 picks minute 2. The same minute can come up more
// than once.
std::vector<int> SampleMinutesWeighted(const Weights& weights, int count) {
    const int duration = static_cast<int>(weights.size()) - 1;
    std::vector<double> prefix(weights.size(), 0.0);
    for (int m = 1; m <= duration; ++m) prefix[m] = prefix[m - 1] + weights[m];
    const double total = prefix.empty() ? 0 : prefix.back();

    std::vector<int> minutes;
    for (int draw = 0; draw < count; ++draw) {
        const double value = total * Random().Value();
        // The search starts at 1, so that a value of 0 does not return entry 0.
        int low = 1, high = std::max(duration, 1);
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (prefix.at(middle) >= value)
                high = middle;
            else
                low = middle + 1;
        }
        minutes.push_back(low);
    }
    std::ranges::sort(minutes);
    return minutes;
}

// Each minute is compared with its already moved predecessor, so a push carries on: with a gap of
// 15, 100, 105, 110 become 100, 115, 130. Fewer minutes may remain than were drawn.
void EnforceMinGap(std::vector<int>& minutes, int minGap, int duration) {
    if (minutes.empty()) return;
    std::ranges::sort(minutes);
    for (std::size_t i = 1; i < minutes.size(); ++i)
        if (minutes[i] - minutes[i - 1] < minGap) minutes[i] = minutes[i - 1] + minGap;
    // Minutes pushed past the end of the race are dropped.
    std::erase_if(minutes, [duration](int minute) { return minute > duration; });
}

bool IsSpreadAcceptable(LeaderBoardPlayerRole role, std::vector<int> minutes, int duration) {
    if (minutes.size() < 2) return true;
    std::ranges::sort(minutes);
    const bool allEarly = std::ranges::all_of(minutes, [](int m) { return m <= SpreadGuardWindow; });
    const bool allLate = std::ranges::all_of(minutes, [&](int m) { return m >= duration - (SpreadGuardWindow - 1); });
    // A sprinter may crowd its updates into the end of the race, and is spared the minimum spread
    // too.
    if (role == Endgame_Sprinter) return !allEarly;
    if (allEarly || allLate) return false;
    return minutes.back() - minutes.front() >= kShortestSpread;
}

DayPattern GenerateDayPattern(LeaderBoardPlayerRole role, int durationMinutes, int minGapMinutes,
                              std::optional<int> overrideUpdateCount) {
    const int count = overrideUpdateCount ? *overrideUpdateCount : GetRoleUpdateCount(role);
    const Weights weights = BuildRoleWeights(role, durationMinutes);
    std::vector<int> minutes;
    // If the last attempt is unacceptable as well, its minutes are used all the same.
    for (int attempt = 0; attempt < ResampleAttempts; ++attempt) {
        minutes = SampleMinutesWeighted(weights, count);
        EnforceMinGap(minutes, minGapMinutes, durationMinutes);
        if (IsSpreadAcceptable(role, minutes, durationMinutes)) break;
    }
    std::ranges::sort(minutes);

    DayPattern pattern;
    int total = 0;
    for (int minute : minutes) {
        // Totals, not gains, are stored: gains of 8, 10 and 9 become 8, 18 and 27.
        total += GetRoleGain(role);
        pattern.push_back({minute, total});
    }
    return pattern;
}

std::vector<std::pair<LeaderBoardPlayerRole, DayPattern>> GenerateForRolesCumulative(
    const std::vector<LeaderBoardPlayerRole>& roles) {
    std::vector<std::pair<LeaderBoardPlayerRole, DayPattern>> patterns;
    for (LeaderBoardPlayerRole role : roles)
        patterns.emplace_back(role, GenerateDayPattern(role, DefaultDurationMinutes, DefaultMinGapMinutes));
    return patterns;
}

}  // namespace EndlessWaveBotCalculator
