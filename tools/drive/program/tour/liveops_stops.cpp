// The tasks and their star chests, the league, and the daily features.
#include "drive/program/tour/tour.h"
#include "liveops/daily/daily_free_reward_system.h"
#include "liveops/league/leaderboard_manager.h"

namespace {

using namespace Tour;

// After the week's first draw, which starts the track at 0.
void EarnStars(Driver& game) {
    // This is a step and not part of `save`, because a value written before that draw would be set
    // back to 0 by it.
    game.Set("StarReward", 50);
}

// Each stop walks the whole way from the task button, since none may count on the screen another
// one left. The last two differ by one tap, ClaimChest, which turns the closed chest into its
// rewards.
const Area kLiveOps({
    {.name = "tasks_daily", .shows = "TaskPanel/Window/Body/DailyPage", .steps = {"TaskButton"}},
    {.name = "tasks_weekly",
     .shows = "TaskPanel/Window/Body/WeeklyPage",
     .steps = {EarnStars, "TaskButton", "WeeklyTab"}},
    {.name = "star_chest",
     .shows = "ChestRewardPanel/Window",
     .save = {{"LevelIndex", 6}},
     .steps = {EarnStars, "TaskButton", "WeeklyTab", "StarTrack/Chest1"}},
    {.name = "star_chest_opened",
     .shows = "ChestRewardPanel/Window/Body/Rewards",
     .save = {{"LevelIndex", 6}},
     .steps = {EarnStars, "TaskButton", "WeeklyTab", "StarTrack/Chest1", "ClaimChest"}},
});

}  // namespace

namespace {

// The rivals of a finished week, as a league would have drawn them.
constexpr std::pair<const char*, const char*> kRivals[LeaderboardManager::playercount - 1]{
    {"CometKai", "JP"},  {"LunaRossa", "IT"},    {"VectorVik", "SE"}, {"player_5120", "BR"}, {"Astrid_V", "DE"},
    {"NebulaNia", "GB"}, {"Pixelpilot", "US"},   {"ZaraZoom", "FR"},  {"player_2874", "TR"}, {"OrionOla", "PL"},
    {"Quasarita", "ES"}, {"MapleJet", "CA"},     {"SkyeHawk", "AU"},  {"player_8431", "IN"}, {"RuaRocket", "PT"},
    {"Minseo_K", "KR"},  {"StarvaultSam", "IE"}, {"Helios_G", "GR"},  {"player_6093", "CL"},
};

// A week that ended a day ago with the player in `rank`'s place: 10 trophies, and `rank` rivals above.
std::function<void(Driver&)> WeekEndedAt(int rank, int league) {
    // `rank` counts from 0, so 0 is the first place, and it may go up to the number of rivals,
    // which puts the player last.
    return [rank, league](Driver& game) {
        // Eight days back, a week of seven days has been over for one.
        game.Set("LeaderBoardStartDateLeaderboardManager", game.clock.TrueUtc().AddDays(-8));
        // The player is the first row whatever the rank: the rows are saved unsorted, and the
        // scores alone give the places.
        std::vector<LeaderBoardPlayerData> rows{LeaderBoardPlayerData::RealPlayer()};
        rows[0].score = 10;
        for (int rival = 0; rival < LeaderboardManager::playercount - 1; ++rival) {
            // The reference holds only until the next emplace_back, which may move the rows, so it
            // is not kept beyond one turn of the loop.
            LeaderBoardPlayerData& row = rows.emplace_back();
            row.name = kRivals[rival].first;
            row.countryCode = kRivals[rival].second;
            row.role = LeaderBoardPlayerRole::Passive;
            // For rank 4, rivals 0 to 3 get 40, 39, 38 and 37 and the others 5, so the player's 10
            // comes fifth. Even the last name in the list would get 40 - 18 = 22, still above 10,
            // so no rank breaks the order.
            row.score = rival < rank ? 40 - rival : 5;
        }
        game.Set("LeaderBoardPlayerDatas", SerializableLeaderBoardPlayerData{rows}.ToJson());
        // The same 10 as in the player's row, so the counter and the table agree. It is saved as a
        // float, like the other amounts here.
        game.Set("LeaderBoardTrophy_Amount", 10.0f);
        game.Set("PlayerLeague", league);
    };
}

// The list is filled and centred on the player as it opens.
void WaitForTheRows(Driver& game) {
    game.Step(1.5f);
}

void ScrollToTheEnd(Driver& game) {
    WaitForTheRows(game);
    // One drag covers 0.75 - 0.3 = 0.45, so it is made twice to carry the list further than a
    // single one would.
    game.Drag({0.5f, 0.3f}, {0.5f, 0.75f}, 0.3f);
    game.Drag({0.5f, 0.3f}, {0.5f, 0.75f}, 0.3f);
}

// The run's trophies are counted in, and lift the player past the rivals that have a few.
void WinATrophyRun(Driver& game) {
    // Written before the level starts, so that the win adds to these 4 and is not overwritten by
    // them.
    game.Set("LeaderBoardTrophy_Amount", 4.0f);
    StartLevel(game);
    WinRun(game);
}

// The stops of a finished week begin at the launch because their pop-ups come with it and not from
// a button. The rank picks which: 0 brings the podium, 9 the plain result, 4 a promotion out of
// league 1, and 16 a demotion out of league 2. The stops that show what follows the result must
// claim it first.
const Area kLeague({
    {.name = "league", .shows = "LeaguePanel/Window/Body/List", .steps = {"LeagueButton"}, .wait = 2},
    {.name = "league_end_of_level",
     .shows = "LeaguePanel/Window/Body/TapToClose",
     .steps = {WinATrophyRun, "WinPage/Window/Claim"},
     .wait = 3.5f},
    {.name = "league_pinned_row",
     .shows = "LeaguePanel/Window/Body/PinnedRow",
     .save = {{"LeaderBoardTrophy_Amount", 900.0f}},
     .steps = {"LeagueButton", ScrollToTheEnd},
     .wait = 1.5f},
    {.name = "league_promotion_reward",
     .shows = "League4/Reward/RewardFrame",  // at the ladder's edge
     .save = {{"PlayerLeague", 2}},
     .steps = {"LeagueButton", WaitForTheRows, "League4/Reward"}},
    {.name = "league_week_podium",
     .shows = "LeagueWinPopUp/Window",
     .save = {{"LevelIndex", 12}},  // with features unlocked, whose cards the first place wins
     .prepare = WeekEndedAt(0, 1),
     .from = From::Launch,
     .wait = 3},
    {.name = "league_week_result",
     .shows = "LeagueResultPopUp/Window",
     .prepare = WeekEndedAt(9, 1),
     .from = From::Launch,
     .wait = 3},
    {.name = "league_promoted",
     .shows = "LeaguePromotionPopUp/Window",
     .prepare = WeekEndedAt(4, 1),
     .from = From::Launch,
     .steps = {"LeagueResultPopUp/Window/Body/Claim"},
     .wait = 2},
    {.name = "league_demoted",
     .shows = "LeaguePanel/Window/Body/List",
     .prepare = WeekEndedAt(16, 2),
     .from = From::Launch,
     .steps = {"LeagueResultPopUp/Window/Body/Claim"},
     .wait = 1.5f},
    {.name = "league_next_week",
     .shows = "LeaguePanel/Window/Body/List",
     .prepare = WeekEndedAt(16, 2),
     .from = From::Launch,
     .steps = {"LeagueResultPopUp/Window/Body/Claim", WaitForTheRows, "LeaguePanel/Window/Close", "LeagueButton"},
     .wait = 2},
});

}  // namespace

namespace {

// Far enough on for the daily rewards and every offer, with the calendar not yet due.
const std::vector<std::pair<std::string, Save::Value>> kDailyPlayer{
    {"LevelIndex", 40}, {"Gem_Amount", 800.0f}, {"DailyRewardFirstOpen", 1}, {"Drone_0_IsPurchased", 1}};

// The reward fell due a minute ago by the game's own clock, so the calendar opens by itself at
// launch and the stop needs no steps.
void LoginDue(Driver& game) {
    game.Set("DailyRewardFirstOpen", 1);
    game.Set("Day", 2);
    game.Set("NextRewardTime", game.clock.TrueUtc().AddMinutes(-1));
}

void CalendarLater(Driver& game) {
    // Puts the next login reward a day ahead, so the calendar does not open over the screen that a
    // stop is after.
    game.Set("NextRewardTime", game.clock.TrueUtc().AddDays(1));
}

void SwitchVaultOn(Driver& game) {
    // The vault is switched by a remote value and not by the save, so it has to be set through the
    // driver before the button is looked for.
    game.SetRemote("SpaceVaultEnabled", Json::Object({{"isEnabled", true}}));
    CalendarLater(game);
}

// A row whose last slot is cards, whose information opens over the shop.
void CardsInTheLastSlot(Driver& game) {
    CalendarLater(game);
    // The cards are the fourth entry, which is the one the stop taps as Reward4.
    std::vector<DailyFreeRewardData> row{
        DailyFreeRewardData::Of(ItemType::Gem, 60), DailyFreeRewardData::Of(ItemType::BossCell, 4),
        DailyFreeRewardData::Of(ItemType::Gem, 150), DailyFreeRewardData::Of(CardRewards{{"Module_0_cardCount", 8}})};
    game.Set(DailyFreeRewardSystem::kDataKey, DailyFreeRewardSerialized{row}.ToText());
    // With its refresh still 20 hours away, the saved row is kept and not replaced by a newly
    // drawn one.
    game.Set(DailyFreeRewardSystem::key, game.clock.TrueUtc().AddHours(20));
}

// The last slot's claim is a video's, which the tour's services show at once.
void AllButTheLastClaimed(Driver& game) {
    CalendarLater(game);
    std::vector<DailyFreeRewardData> row{
        DailyFreeRewardData::Of(ItemType::Gem, 60), DailyFreeRewardData::Of(ItemType::BossCell, 4),
        DailyFreeRewardData::Of(ItemType::Gem, 150), DailyFreeRewardData::Of(ItemType::Gem, 255)};
    // Slots 0 to 2 are marked, which leaves the 255 gems in slot 3 as the one claim for the stop's
    // ClaimFree. Once it is taken, the row shows when it refreshes.
    for (int slot = 0; slot < 3; ++slot) row[slot].isClaimed = true;
    game.Set(DailyFreeRewardSystem::kDataKey, DailyFreeRewardSerialized{row}.ToText());
    game.Set(DailyFreeRewardSystem::key, game.clock.TrueUtc().AddHours(20));
    game.Set("FirstTimeFreeReward", 1);
}

// The chest's tiles come up from under the bottom bar.
void ShowTheChest(Driver& game) {
    // The pause before the drag gives the pop-up just closed time to go, and the one after it lets
    // the scrolling come to rest.
    game.Step(0.5f);
    game.Drag({0.5f, 0.3f}, {0.5f, 0.45f}, 0.3f);
    game.Step(1);
}

void ScrollToOffers(Driver& game) {
    game.Step(0.5f);
    // This drag is 0.7 - 0.25 = 0.45 long, three times the 0.15 that brings up the chest, as the
    // offers lie further down the same page.
    game.Drag({0.5f, 0.25f}, {0.5f, 0.7f}, 0.4f);
    game.Step(1);
}

// The stops that use kDailyPlayer also put the calendar off, or it could cover the shop. The vault
// stops differ by the gems gathered: 120 leaves it not yet full, and 200 brings the offer.
// login_calendar has no `save`, because LoginDue writes all that it needs.
const Area kDaily({
    {.name = "daily_rewards",
     .shows = "DailyFreeRewards/Row",
     .save = kDailyPlayer,
     .prepare = CalendarLater,
     .steps = {"DailyButton"}},
    {.name = "daily_rewards_claimed",
     .shows = "DailyFreeRewards/Row",
     .save = kDailyPlayer,
     .prepare = CalendarLater,
     .steps = {"DailyButton", "ClaimFree"}},
    {.name = "daily_rewards_all_claimed",
     .shows = "DailyFreeRewards/Row/RefreshesIn",
     .save = kDailyPlayer,
     .prepare = AllButTheLastClaimed,
     .steps = {"DailyButton", "ClaimFree"},
     .wait = 1},
    {.name = "daily_rewards_card_info",
     .shows = "CardPanel",
     .save = kDailyPlayer,
     .prepare = CardsInTheLastSlot,
     .steps = {"DailyButton", "Reward4/CardInfo"}},
    {.name = "daily_chest_cards",
     .shows = "CardPanel",
     .save = kDailyPlayer,
     .prepare = CalendarLater,
     .steps = {"DailyButton", "DailyChest/Offer/Buy"}},
    {.name = "daily_chest_bought",
     .shows = "DailyChest/Offer/Purchased",
     .save = kDailyPlayer,
     .prepare = CalendarLater,
     .steps = {"DailyButton", "DailyChest/Offer/Buy", "CardPanel/Window/Body/OK", ShowTheChest}},
    {.name = "daily_card_offers",
     .shows = "DailyOffers",
     .save = kDailyPlayer,
     .prepare = CalendarLater,
     .steps = {"DailyButton", ScrollToOffers}},
    {.name = "daily_card_offer_bought",
     .shows = "ModulesOffer1/Buy/Bought",
     .save = kDailyPlayer,
     .prepare = CalendarLater,
     .steps = {"DailyButton", ScrollToOffers, "ModulesOffer1/Buy"}},
    {.name = "login_calendar",
     .shows = "DailyRewardPanel/Window",
     .prepare = LoginDue,
     .from = From::Launch,
     .wait = 2},
    {.name = "space_vault",
     .shows = "SpaceVaultPanel/Window",
     .save = {{"SpaceVault_AccumulatedGems", 120}},
     .prepare = SwitchVaultOn,
     .steps = {"VaultButton"}},
    {.name = "space_vault_not_full",
     .shows = "SpaceVaultPanel/Window/Body/NotFullYet",
     .save = {{"SpaceVault_AccumulatedGems", 120}},
     .prepare = SwitchVaultOn,
     .steps = {"VaultButton", "NotFull"},
     .wait = 0.8f},
    {.name = "space_vault_full",
     .shows = "SpaceVaultPanel/Window/Body/Offer",
     .save = {{"SpaceVault_AccumulatedGems", 200}},
     .prepare = SwitchVaultOn,
     .steps = {"VaultButton"}},
});

}  // namespace
