#pragma once

// The arithmetic of one duel.

// The factor on the balls' health in wave `waveIndex`: rising by 1.3, then 1.5, 1.75 and 2 a wave.
float WaveHealthMultiplier(int waveIndex);
// The factor on the time between two pairs of balls: 1.05 to the minus wave, from wave 4 on no smaller.
float WaveSpawnRateMultiplier(int waveIndex);

// Who lost on health; both false when the duel was decided on score.
struct HealthInfo {
    bool playerLost = false;
    bool opponentLost = false;
};

struct DuelResult {
    bool playerWon = false;
    HealthInfo healthInfo;
};

// A plane shot down decides it; else the scores, where a tie is a loss.
DuelResult DecideDuel(float playerScore, float opponentScore, int playerHealth, int opponentHealth);
