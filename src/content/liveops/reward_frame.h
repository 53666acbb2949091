#pragma once

#include "content/widgets/palette.h"
#include "content/widgets/widget.h"
#include "liveops/daily/daily_free_reward_frame.h"

struct RewardFrameStyle {
    Vec2 size{200, 230};
    Color accent = Palette::Gold;  // of the slot that can be claimed
    Sprite trophyIcon = "currency/trophy";
    bool cardInfoButton = true;  // tapping a card reward lists its cards
    Vec2 toNextSlot;             // from centre to centre, sideways or up or down; zero: no connector
};

// The slot that shows one DailyFreeRewardData, for every row of rewards in the game.
//
//     panel.frames.push_back(RewardFrame(row, "Day1", {.toNextSlot = {240, 0}}));
Widget<DailyFreeRewardFrame> RewardFrame(SceneObject& parent, std::string name, const RewardFrameStyle& style = {});
Template RewardFrameTemplate(std::string name, const RewardFrameStyle& style = {});
