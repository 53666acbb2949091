/*
 * Makes the league's rivals and moves their scores through the week. DrawRoles deals out the
 * behaviours, and CreateFakePlayer turns a role into a rival with its own tuning and a schedule of
 * hours. ApplyDueGains pays the scheduled hours that have passed, asking GetGain for each amount,
 * and records the last one paid in the rival, so that a later call goes on from there.
 * ApplyPacerRules is a separate step that can pull a rival back behind a strong player.
 */
#include "liveops/league/league_rivals.h"

#include <algorithm>
#include <array>

#include "engine/math/numbers.h"
#include "engine/math/random.h"

namespace {

using enum LeaderBoardPlayerRole;

constexpr std::array kFixedRoles{Pacer_550_600, Pacer_500_550, Pacer_450_500, Pacer_450_500,    Competitive,
                                 Competitive,   Aggressive,    Aggressive,    Endgame_Sprinter, Random_Rival,
                                 Passive,       Churner,       Late_Joiner};
constexpr std::array kDrawnRoles{Competitive, Aggressive, Endgame_Sprinter, Random_Rival,
                                 Passive,     Churner,    Late_Joiner};

constexpr int kHoursPerDay = 24;
constexpr int kDays = 7;
constexpr int kLastDay = kDays - 1;
constexpr int kFirstLateDay = 5;
constexpr int kMarksPerDay = 3;
constexpr int kMinMarkGap = 2;
constexpr int kMaxMarkGap = 12;
constexpr int kEarliestMark = 2;
constexpr int kLastMark = 165;
constexpr int kStrongScore = 500;

// A pacer aims at a score for the week, and falls back behind a player who has reached its ceiling.
struct Pace {
    LeaderBoardPlayerRole role;
    int lowestTarget;
    int highestTarget;
    int ceiling;
    int leastSetback;
    int mostSetback;
};

constexpr std::array kPaces{
    Pace{Pacer_550_600, 550, 598, 600, 15, 29},
    Pace{Pacer_500_550, 500, 548, 550, 25, 49},
    Pace{Pacer_450_500, 450, 498, 500, 35, 59},
};

const Pace* PaceOf(LeaderBoardPlayerRole role) {
    const auto found = std::ranges::find(kPaces, role, &Pace::role);
    return found == kPaces.end() ? nullptr : &*found;
}

int Between(int least, int most) {
    return Random().Int(least, most + 1);
}

// The last day counts double: a draw of 20 gives 12 on days 0 to 5 and 24 on day 6.
float DayFactor(int day) {
    return day < kLastDay ? 0.6f : 1.2f;
}

int DayGain(int day, int least, int most) {
    return RoundToInt(DayFactor(day) * static_cast<float>(Between(least, most)));
}

std::vector<int> DrawHoursOfDay() {
    std::vector<int> hours;
    while (Count(hours) < kMarksPerDay) {
        const int candidate = Random().Int(0, kHoursPerDay);
        auto isWellSpaced = [=](int hour) {
            const int gap = std::abs(hour - candidate);
            return gap >= kMinMarkGap && gap <= kMaxMarkGap;
        };
        // The limits hold for each pair, so all three hours lie within 12 of each other: 3, 9 and
        // 15 pass, but 3 and 16 cannot stand together. Whatever two hours are accepted, a third
        // still fits, so the loop can end; tighter limits could break that.
        if (std::ranges::all_of(hours, isWellSpaced)) hours.push_back(candidate);
    }
    std::ranges::sort(hours);
    return hours;
}

int PacerGain(const LeaderBoardPlayerData& rival, int day) {
    const int missing = TruncateToInt(static_cast<double>(rival.weeklyTarget) - rival.score);
    if (missing < 1) return 0;
    // The last day pays the whole remainder at once, so this mark lands exactly on the target.
    if (day >= kLastDay) return missing;

    float effort = Random().Range(0.75f, 2.25f);
    const float mood = Random().Value();
    if (mood < 0.1f) effort /= 2;
    if (mood > 0.9f) effort = 2;
    // A target of 567 gives 27 for each of the 21 marks; before the last day, an effort of 1 turns
    // that into 16.
    const float evenShare = static_cast<float>(rival.weeklyTarget) / kDays / kMarksPerDay;
    return RoundToInt(DayFactor(day) * evenShare * effort);
}

// It chases the player, but late in the week it stays just behind.
int CompetitiveGain(const LeaderBoardPlayerData& rival, int day, int playerScore) {
    const int behind = TruncateToInt(static_cast<double>(playerScore) - rival.score);
    const bool early = day < kFirstLateDay;
    // More than 30 ahead, it waits for the player.
    if (behind < -30) return 0;
    if (Random().Value() < 0.15f && early && behind < 0) return DayGain(day, 25, 34);
    if (Random().Value() > 0.5f && behind > 0) {
        // Early on, a hardness of 0.75 with an eagerness of 0.375 makes 1.125, so a rival 40
        // behind gains 45 and overtakes. Later the eagerness is 0 and the hardness alone closes
        // just part of the gap.
        const float eagerness = early ? Random().Range(0, 0.5f) : 0;
        return TruncateToInt((rival.competitiveHardness + eagerness) * static_cast<float>(behind));
    }
    const int gain = DayGain(day, 14, 21);
    // Late in the week, 20 behind with a draw of 7 caps the gain at 13; a gap smaller than the
    // draw gives 0, not a loss.
    return !early && behind > 0 ? std::min(gain, std::max(0, behind - Between(5, 9))) : gain;
}

int AggressiveGain(int day) {
    const float mood = Random().Value();
    if (mood < 0.15f) return DayGain(day, 25, 44);
    return mood > 0.85f ? DayGain(day, 5, 9) : DayGain(day, 10, 24);
}

int SprinterGain(const LeaderBoardPlayerData& rival, int day) {
    if (day < kFirstLateDay) return DayGain(day, 6, 11);
    return TruncateToInt(rival.endGameSprinterHardness * static_cast<float>(DayGain(day, 20, 29)));
}

}  // namespace

namespace LeagueRivals {

std::vector<LeaderBoardPlayerRole> DrawRoles(int rivalCount) {
    // The 13 fixed roles hold all four pacers. For 19 rivals six more are drawn, with no pacer
    // among them; a rivalCount below 13 still returns 13 roles.
    std::vector<LeaderBoardPlayerRole> roles(kFixedRoles.begin(), kFixedRoles.end());
    while (Count(roles) < rivalCount) roles.push_back(Random().Pick(kDrawnRoles));
    return roles;
}

LeaderBoardPlayerData CreateFakePlayer(LeaderBoardPlayerRole role) {
    LeaderBoardPlayerData rival;
    rival.role = role;
    if (const Pace* pace = PaceOf(role)) rival.weeklyTarget = Between(pace->lowestTarget, pace->highestTarget);
    if (role == Competitive) rival.competitiveHardness = Random().Range(0.5f, 0.8f);
    if (role == Endgame_Sprinter) rival.endGameSprinterHardness = Random().Range(0.75f, 1.25f);
    // About two in five of the others get a head start of 5 to 14 trophies.
    if (role != Late_Joiner && Random().Value() > 0.6f) rival.score = Between(5, 14);
    rival.targetHours = GetTimesForFakePlayers();
    return rival;
}

std::vector<int> GetTimesForFakePlayers() {
    const std::vector<int> hours = DrawHoursOfDay();
    std::vector<int> marks;
    for (int day = 0; day < kDays; ++day) {
        for (int hour : hours) marks.push_back(day * kHoursPerDay + hour);
    }
    // An hour of 0 or 1 becomes 2, which may equal the second mark, and the last mark may equal
    // the one before it. The list still never descends, as ApplyDueGains needs.
    marks.front() = std::max(marks.front(), kEarliestMark);
    marks.back() = kLastMark;
    return marks;
}

int GetGain(const LeaderBoardPlayerData& rival, int day, int playerScore) {
    switch (rival.role) {
        case Pacer_550_600:
        case Pacer_500_550:
        case Pacer_450_500: return PacerGain(rival, day);
        case Competitive: return CompetitiveGain(rival, day, playerScore);
        case Aggressive: return AggressiveGain(day);
        case Endgame_Sprinter: return SprinterGain(rival, day);
        case Random_Rival: return DayGain(day, 4, 29);
        case Passive: return DayGain(day, 6, 17);
        // From day 3 on, a churner gains at about three marks in ten.
        case Churner: return day <= 2 || Random().Value() > 0.7f ? DayGain(day, 12, 23) : 0;
        case Late_Joiner: return day < 3 ? 0 : DayGain(day, 35, 49);
        default: return 0;
    }
}

void ApplyDueGains(LeaderBoardPlayerData& rival, float elapsedHours, int playerScore) {
    // Read once before the loop, so that two equal marks both pay; a test against the moving field
    // would skip the second. With 12 applied and 30 hours elapsed, marks 20 and 29 pay, as days 0
    // and 1, and a repeated call at 30 pays nothing.
    const int appliedUpTo = rival.lastHoursValue;
    for (int mark : rival.targetHours) {
        if (mark <= appliedUpTo || static_cast<float>(mark) > elapsedHours) continue;
        const int gain = GetGain(rival, mark / kHoursPerDay, playerScore);
        // The score before the latest gain, from which ApplyPacerRules tells whether the rival was
        // still behind the player then.
        rival.lastScore = rival.score;
        rival.score = SaturatingAdd(rival.score, gain);
        rival.lastHoursValue = rival.lastChangeTime = mark;
        rival.gainList.push_back(gain);
    }
}

void ApplyPacerRules(LeaderBoardPlayerData& rival, int playerScore, int day) {
    if (rival.score < playerScore) return;
    if (const Pace* pace = PaceOf(rival.role)) {
        // With the player at 500 and a Pacer_450_500 at 505, a setback of 40 puts the pacer at
        // 460. While the player is below the ceiling, a pacer may stay ahead.
        if (playerScore >= pace->ceiling) rival.score = playerScore - Between(pace->leastSetback, pace->mostSetback);
    } else if (playerScore >= kStrongScore && day >= kLastDay && rival.lastScore < playerScore) {
        // Other roles are pulled back only on the last day, by a player with at least 500, and if
        // they were behind before their latest gain; one that already led keeps its score.
        rival.score = playerScore - Between(15, 64);
    }
}

}  // namespace LeagueRivals
