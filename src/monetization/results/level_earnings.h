#pragma once

// What a finished campaign run is worth.
struct LevelEarnings {
    static constexpr int kBeginnerLevels = 4;  // they pay on a scale of their own

    bool won = false;
    int level = 0;
    float progress = 0;  // 0 to 1
    float maxCoinForLevel = 0;
    float droppedCoins = 0;  // already picked up during the run
    int incomeLevel = 0;
    float coinMultiplier = 1;
    bool firstEnter = false;

    float Coins() const;
    int Trophies() const;  // while the league's week runs
};

// The gems for one more lost run. Losses pay at most half of a level's closing gems; the win pays the rest.
int DrawConsolationGems(int closingGems, int alreadyGiven);
