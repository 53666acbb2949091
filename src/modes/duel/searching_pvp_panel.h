#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "liveops/league/leaderboard_helper.h"

class Image;
class Text;
class UiRect;

// One card of the matchmaking reel: a name and a flag.
class PVPOpponentFlagHolder : public Component {
public:
    Ref<Text> nameText;
    Ref<Image> flagImage;

    void Initiliaze(const NameAndCountry& opponentData);
};

// The show before a duel: the panel slides in, a reel of made-up opponents races past and stops on the real one.
class SearchingPVPPanel : public Component {
public:
    Ref<Text> playerNameText;
    Ref<Image> playerFlagImage;
    Ref<UiRect> searchScrollRect;  // the reel's window
    Ref<UiRect> opponentContainer;
    Template opponentCardPrefab;
    int fakeOpponentCount = 30;
    float cardWidth = 500;
    float spinDuration = 4;
    Ease spinEase = Ease::OutBack;
    Action onSearchComplete;
    Ref<UiRect> topPart;
    Ref<UiRect> bottomPart;

    // The caller shows the panel first.
    void Initiliaze(NameAndCountry realAIInfo, Action onAnimationDone, Action onComplete);
    static std::string GetCountryCode();

private:
    Routine Reel(NameAndCountry realAIInfo);
};
