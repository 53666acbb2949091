#pragma once

#include "core/run/game_type.h"

// How far a campaign run has come, as the reports tell it.
struct RunProgress {
    int percent = 0;
    int wave = 1;
    bool isLastWave = true;

    static RunProgress Of(GameType campaignType);
    static float FractionOf(GameType campaignType);  // 0 to 1
};
