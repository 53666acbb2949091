#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "liveops/league/leader_board_player_data.h"

class Image;
class Text;

// One row of a leaderboard on screen, of the league or of the race: a flag, a name, a score and a place, with the
// player's own look, and the sweeps and counts that show a change.
class LeaderboardPlayerInfo : public Component {
public:
    LeaderBoardPlayerData leaderboardPlayerInfo;  // the row shown
    Ref<Image> playerFlagImage;
    Ref<Text> playerNameText;
    Ref<Text> playerScoreText;
    Ref<Text> playerOrderText;
    Ref<SceneObject> holder;
    Ref<Image> shine;       // a band of light swept across the row; without it no sweep ends
    Ref<Image> orderImage;  // optional: the arrow of a change of place
    Sprite upArrow;
    Sprite downArrow;
    Ref<Text> orderChangeText;
    Ref<Text> gainedTrophyText;
    std::vector<Color> colorList;  // of the score of the first three places
    Sprite defaultSprite;
    Sprite playerSprite;

    void Initiliaze(const LeaderBoardPlayerData& row);
    void SetPlayer();
    static std::string GetCountryCode();
    static std::string ResolveEnglishRegion();
    static std::string DisplayedPlayerName();  // the stored name, or a made-up one

    void ShinePlayer(Action action);
    void GainTrophy(int gainedTrophy, Action action);
    void UpdateOrder(int newOrder);
    void UpdateOrderDiff(int diff);
    void SetClose();
    void SetWidth(float width, float height);

private:
    Routine GainTrophyRoutine(int gainedTrophy, Action action);
    Color ScoreColorOf(int order) const;
    Image& Background();
};
