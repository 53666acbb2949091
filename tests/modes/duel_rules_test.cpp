/*
 * Checks the duel's rules as plain calculations, with no game launched. Times, scores and win
 * counts are passed in as numbers, so nothing waits on a clock, and the tests share no state and
 * can run in any order. The period and the reward are also turned into text and back, because the
 * game keeps them as text between launches.
 */
#include <gtest/gtest.h>

#include "modes/duel/duel_rules.h"
#include "modes/duel/pvp_mode_data.h"

namespace {

TEST(DuelPeriod, AStoredPeriodReadsBackAndADamagedOneIsANewRecord) {
    const PVPModeData period{.isActive = true, .winCount = 4, .failCount = 2, .modeStartTime = 1'700'000'000};
    const PVPModeData read = PVPModeData::FromText(period.ToText());
    EXPECT_TRUE(read.isActive);
    EXPECT_EQ(read.winCount, 4);
    EXPECT_EQ(read.failCount, 2);
    EXPECT_EQ(read.modeStartTime, 1'700'000'000);
    // The exact text is compared, so renaming or reordering a field fails here; a field left unset
    // is still written, as 0.
    EXPECT_EQ(period.ToText(),
              R"({"isActive":true,"winCount":4,"failCount":2,"modeStartTime":1700000000,"cooldownEndTime":0})");

    // The last two are valid JSON but not objects, so a parse that succeeds is not enough to
    // accept the record.
    for (const char* damaged : {"", "{not json", "[1,2]", "\"text\""}) {
        const PVPModeData fresh = PVPModeData::FromText(damaged);
        EXPECT_FALSE(fresh.isActive) << damaged;
        EXPECT_EQ(fresh.winCount, 0) << damaged;
    }
    EXPECT_EQ(PVPModeData::FromText(R"({"winCount":3})").failCount, 0);
}

TEST(DuelPeriod, EndsAfterAnHourAndThenCoolsDownForEight) {
    const PVPModeData open{.isActive = true, .modeStartTime = 1000};
    // At 4599 one second is left; at 4600, the full hour, the period is already over.
    EXPECT_FALSE(open.IsModeExpired(1000 + 3599));
    EXPECT_EQ(ModeTimerText(open.RemainingModeTime(1000 + 3599)), "00m:01s");
    EXPECT_TRUE(open.IsModeExpired(1000 + 3600));
    EXPECT_EQ(ModeTimerText(3600), "60m:00s");

    // The cooldown's end is exclusive: it still runs at 49,999 and is over at 50,000 itself.
    const PVPModeData cooling{.failCount = 1, .cooldownEndTime = 50'000};
    EXPECT_TRUE(cooling.IsCooldownActive(49'999));
    EXPECT_TRUE(cooling.IsModeExpiredButInCooldown(49'999));
    EXPECT_FALSE(cooling.IsCooldownActive(50'000));
    EXPECT_FALSE(PVPModeData{}.IsCooldownActive(0));
    EXPECT_EQ(CooldownTimerText(28800), "08:00:00");
}

TEST(DuelPeriod, TellsWhyItEnded) {
    struct Case {
        int wins, fails;
        const char* reason;
    };
    // The first case meets both limits and reports the wins, so wins have to be checked before
    // losses. No time is passed in: time_expired is what remains when neither limit is reached.
    for (const Case& c :
         {Case{10, 3, "max_wins"}, Case{10, 0, "max_wins"}, Case{4, 2, "time_expired"}, Case{2, 3, "max_fails"}}) {
        EXPECT_EQ((PVPModeData{.winCount = c.wins, .failCount = c.fails}.EndReason()), c.reason);
    }
}

TEST(DuelRewards, CoinSlotsAreWorthSoManyUpgradesRoundedHalfToEven) {
    const std::vector<PVPRewardData> authored{{.itemType = ItemType::Coin, .amount = 1},
                                              {.itemType = ItemType::Gem, .amount = 20},
                                              {.itemType = ItemType::Coin, .amount = 3}};
    // 1 x 2.5 gives 2 and 1 x 3.5 gives 4, where rounding half up would give 3 and 4. The gem slot
    // keeps its 20 whatever the factor.
    EXPECT_EQ(ScaleRewards(authored, 2.5f).at(0).amount, 2);
    EXPECT_EQ(ScaleRewards(authored, 3.5f).at(0).amount, 4);
    EXPECT_EQ(ScaleRewards(authored, 3.5f).at(1).amount, 20);
    EXPECT_EQ(ScaleRewards(authored, 100).at(2).amount, 300);

    const PVPRewardData cards{.amount = 0, .cardKeys = {"Module_0_cardCount"}, .cardAmounts = {5}};
    const PVPRewardData read = PVPRewardData::FromText(cards.ToText());
    EXPECT_EQ(read.cardKeys, cards.cardKeys);
    EXPECT_EQ(read.cardAmounts, cards.cardAmounts);
}

TEST(DuelOpponent, ReadsItsStrengthFromTheEntryOfItsWins) {
    EXPECT_EQ(PerWinIndex(0, 5), 0);
    EXPECT_EQ(PerWinIndex(3, 5), 3);
    // With 5 entries the index is held within 0 to 4, so more wins than entries keep using the
    // last one.
    EXPECT_EQ(PerWinIndex(9, 5), 4);
    EXPECT_EQ(PerWinIndex(-1, 5), 0);
    EXPECT_EQ(PerWinIndex(7, 1), 0);
}

TEST(DuelPlayer, FlagFollowsTheLanguage) {
    EXPECT_EQ(CountryCodeOf("EN", "GB"), "GB");
    EXPECT_EQ(CountryCodeOf("EN", ""), "US");
    EXPECT_EQ(CountryCodeOf("JA", "GB"), "JP");
    EXPECT_EQ(CountryCodeOf("ZH-TW", ""), "CN");
    EXPECT_EQ(CountryCodeOf("NL", "NL"), "US");
}

TEST(DuelWaves, GrowHarderPieceByPiece) {
    const std::vector<float> expected{1, 1.3f, 1.69f, 2.197f, 2.8561f, 3.7129f, 4.8268f, 6.2749f, 9.4123f};
    for (int wave = 0; wave < static_cast<int>(expected.size()); ++wave)
        EXPECT_NEAR(WaveHealthMultiplier(wave), expected[wave], 1e-3f) << wave;
    // Growth is 1.3 a wave up to wave 7, then 1.5: 9.4123 x 1.5^4 is 47.65 at wave 12. Four steps
    // of 1.75 lead from there to wave 16.
    EXPECT_NEAR(WaveHealthMultiplier(12), 47.649643f, 1e-3f);
    EXPECT_NEAR(WaveHealthMultiplier(16), 446.90152f, 1e-2f);
    EXPECT_NEAR(WaveSpawnRateMultiplier(1), 0.9524f, 1e-4f);
    EXPECT_NEAR(WaveSpawnRateMultiplier(4), WaveSpawnRateMultiplier(8), 1e-6f);
    EXPECT_NEAR(WaveSpawnRateMultiplier(8), 0.8227f, 1e-4f);
}

TEST(DuelResult, APlaneShotDownDecidesItElseTheScoreWhereATieLoses) {
    struct Case {
        float player, opponent;
        int playerHealth, opponentHealth;
        bool won, playerLost, opponentLost;
    };
    // Health is looked at before the score: 3 against 30 still wins once the opponent is at 0.
    // When both are at 0, only the player is marked as lost.
    for (const Case& c : {Case{10, 9, 2, 1, true, false, false}, Case{9, 9, 2, 2, false, false, false},
                          Case{3, 30, 1, 0, true, false, true}, Case{30, 3, 0, 2, false, true, false},
                          Case{5, 5, 0, 0, false, true, false}}) {
        const DuelResult result = DecideDuel(c.player, c.opponent, c.playerHealth, c.opponentHealth);
        EXPECT_EQ(result.playerWon, c.won);
        EXPECT_EQ(result.healthInfo.playerLost, c.playerLost);
        EXPECT_EQ(result.healthInfo.opponentLost, c.opponentLost);
    }
}

}  // namespace
