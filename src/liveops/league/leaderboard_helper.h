#pragma once

#include <optional>

#include "core/singleton.h"
#include "engine/render/sprite.h"
#include "liveops/league/leader_board_player_data.h"

class RandomGenerator;
class ScrollView;
class UiRect;

struct CountryCodeAndFlag {
    std::string countryCode;  // in upper case
    Sprite flagSprite;
};

struct NameAndCountry {
    std::string name;
    std::string countryCode;
};

// What the league, the race and the duel share: names and flags for their made-up players, and their time texts.
class LeaderboardHelper : public Singleton<LeaderboardHelper> {
public:
    std::optional<std::string> nickNameTextAsset;  // a header, then "name,country" on each line
    std::vector<CountryCodeAndFlag> countryCodeAndFlags;

    void LoadUsernamesFromCSV();
    NameAndCountry GetNameAndCountryCode() const;
    // The same, drawn again a few times while the name is already one of `board`'s.
    NameAndCountry GetNameAndCountryCode(const std::vector<LeaderBoardPlayerData>& board) const;
    Sprite GetCountrySprite(std::string_view countryCode) const;  // empty for an unknown code

    // Scrolls `target`, a row of the list, to its middle. `action` may be empty.
    void CenterToTarget(ScrollView& scrollRect, const UiRect& target, float animationTime, Action action,
                        bool withAnimation);

    static std::string GetTimeText(float seconds);                   // "1D 1H 01M"
    static std::string GetTimeTextDayHours(float seconds);           // "1D:01H"
    static std::string GetTimeTextWithSeconds(float seconds);        // "1H 01M 01S", without the days
    static std::string GetTimeTextMinutesAndSeconds(float seconds);  // "62:05"

private:
    void OnCreated() override { LoadUsernamesFromCSV(); }

    NameAndCountry Draw(RandomGenerator& random) const;
    NameAndCountry GenericPlayer(RandomGenerator& random, int lowestNumber, int numberLimit) const;
    std::optional<NameAndCountry> PickListed(RandomGenerator& random, bool asian) const;

    std::vector<NameAndCountry> _usernames;
};
