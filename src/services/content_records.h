// The records the catalogue builds from the content files: ventures, managers, upgrades, milestones, economy, theme.
#pragma once
// The records the catalogue builds once from the content files; everyone else only reads them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/big_num.h"
#include "core/milestone_ladder.h"
#include "core/ordered_map.h"
#include "services/currency.h"

namespace dd {

// One venture of the chain, from an object of data/businesses.json.
struct BusinessRecord {
    std::string id;
    std::string name;
    std::string blurb;
    std::string icon;  // path under the content root
    BigNum base_cost;  // caps price of one copy, above 0
    double cost_growth = 0.0;
    BigNum base_revenue;  // 0 or more
    double base_duration = 0.0;  // seconds of one cycle, above 0
    std::int64_t previous_cost = 0;  // copies of the previous venture paid per copy
    std::int64_t unlock_previous_owned = 1;  // copies of the previous venture that unlock this one; 0: always
};

// A foreman (role "automate") or a price clerk (role "discount"), from data/managers.json.
struct ManagerRecord {
    std::string id;
    std::string business_id;
    std::string name;
    std::string title = "Manager";
    BigNum cost;  // caps, above 0
    std::string role = "automate";
    double discount = 0.0;  // price clerks only: strictly between 0 and 1; always 0 for a foreman
    std::string description;
    std::string icon;  // portrait path under the content root

    bool is_foreman() const { return role.empty() || role == "automate"; }
};

// What one effect of an upgrade multiplies. Content files name it with its word, which is read once into this.
enum class EffectKind { business_revenue, business_speed, global_revenue, global_speed, core_potency, starting_caps };

// One multiplying effect of an upgrade; target names the venture for the two business effects.
struct EffectRecord {
    EffectKind type = EffectKind::global_revenue;
    std::string target;
    double multiplier = 1.0;  // above 0
};

struct UpgradeRecord {
    std::string id;
    std::string name;
    std::string description;
    BigNum cost;  // above 0
    Currency currency;
    std::string persist = "run";  // "run" or "prestige"
    std::vector<std::string> requires_upgrades;  // the file's "requires": upgrade ids bought first
    std::string requires_business;  // empty for none
    std::int64_t requires_owned = 0;
    std::vector<EffectRecord> effects;  // at least one
};

// The ownership milestones of every venture: the default ladder and the ladders of the ventures that override it.
struct MilestoneTable {
    MilestoneLadder fallback;
    OrderedMap<MilestoneLadder> overrides;

    const MilestoneLadder& for_venture(std::string_view business_id) const {
        const MilestoneLadder* own = overrides.find(business_id);
        return own != nullptr ? *own : fallback;
    }
};

// The economy tuning of data/economy.json; every key is always present.
struct EconomySettings {
    double starting_caps = 4.0;
    std::int64_t offline_cap_seconds = 43200;
    std::int64_t max_sane_offline_seconds = 315360000;
    std::int64_t offline_popup_seconds = 15;
    double autosave_seconds = 15.0;
    double min_cycle_seconds = 0.05;
    double prestige_coefficient = 1.0;
    double prestige_threshold = 1000000000000.0;
    double prestige_exponent = 1.0;
    double core_bonus_per_core = 0.02;
    double min_prestige_gain = 1.0;
    double previous_return_ratio = 0.25;
    double cycle_scale = 0.25;
    double cycle_stretch_limit = 0.0;  // seconds a pile can stretch a cycle to at most; 0 for no bound
    std::int64_t max_buy_search = 1000000000;
    std::int64_t history_limit = 20;

    bool operator==(const EconomySettings&) const = default;
};

// The theme's texts and its colour table (name -> six-digit hex RGB text, unvalidated).
struct ThemeRecord {
    std::string game_title = "Dustmarch Dealer";
    std::string developer = "Quillbrook Works";
    std::string tagline = "Barter keeps the lights on.";
    std::string currency_name = "Bottle Caps";
    std::string currency_short = "Caps";
    std::string prestige_name = "Fusion Cores";
    std::string prestige_short = "Cores";
    // The fourteen palette colours first, then any further names a theme file adds.
    OrderedMap<std::string> colors{
        {"background", "1A1E18"}, {"panel", "2A3126"},   {"panel_alt", "22281F"}, {"amber", "E2B15A"},
        {"amber_dim", "A6843E"},  {"green", "9CBF78"},   {"text", "E6E1C8"},      {"text_dim", "8C907C"},
        {"metal", "3C4336"},      {"bar_bg", "12150F"},  {"bar_fill", "D4A017"},  {"danger", "C45C3E"},
        {"locked", "5C6156"},     {"good", "B7D39A"},
    };

    bool operator==(const ThemeRecord&) const = default;
};

}  // namespace dd
