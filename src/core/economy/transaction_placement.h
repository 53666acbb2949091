/*
 * Labels the sources and uses of currency, with conversions to a name and back. Grant keeps the
 * names, not the numbers, in the save, so a renamed entry would no longer match grants already
 * owed.
 */
#pragma once

#include <optional>
#include <string_view>

// Where a currency came from or went, for the reports.
enum class TransactionPlacement {
    module_level_upgrade,
    ability_level_upgrade,
    ultimate_level_upgrade,
    losing_earnings,
    winning_earnings,
    rv_multiplier_earnings,
    task_reward,
    level_progress_reward,
    plane_upgrade,
    skill_tree_upgrade,
    feature_reward,
    daily_login_reward,
    iap,
    // Grants with this placement skip their own coin and gem reports; the sums by stage go out as
    // in_game_earning.
    earning_from_enemy,
    remove_coins_from_eol,
    in_game_earning,
    plane_upgrade_damage,
    plane_upgrade_firerate,
    plane_upgrade_income,
    drone_level_upgrade,
    daily_free_reward,
    daily_chest,
    daily_offer_card,
    leaderboard,
    championsRush,
    game_update_earning,
    revive,
    module_daily_offer,
    ability_daily_offer,
    ultimate_daily_offer,
    drone_daily_offer,
    power_up_health,
    power_up_explosion,
    power_up_rail_gun,
    drone_unlock,
    boss_cell_shop,
    leaderboard_promotion_reward,
    pvp_mode_win,
    pvp_mode_start,
    vovazuv_protocol_reward,
    vovazuv_protocol_enter,
    season_pass,
    space_vault,
    iap_token_shop,
    endless_reward,
};

const char* NameOf(TransactionPlacement placement);
// Empty for a name that matches nothing, which Grant::StillOwed relies on to pass over such
// entries.
std::optional<TransactionPlacement> PlacementNamed(std::string_view name);
