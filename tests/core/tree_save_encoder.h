// The save's text as it was written before the codec wrote it directly: a JSON tree of the record, dumped by the
// library. The direct writer must give the same bytes for every record.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "core/json.h"
#include "core/save_codec.h"
#include "core/save_json.h"

namespace dd::testing {

inline Json tree_business(const SaveBusiness& entry) {
    // Finiteness is tested first because clamp hands a NaN back unchanged, and JSON has no way to
    // write one. A progress of -2 becomes 0, and one above MAX_PROGRESS becomes MAX_PROGRESS.
    const double progress =
        std::isfinite(entry.progress) ? std::clamp(entry.progress, 0.0, save_json::MAX_PROGRESS) : 0.0;
    return Json{{"owned", save_json::count_json(entry.owned)},
                {"bought", save_json::count_json(entry.bought)},
                {"progress", progress},
                {"running", entry.running},
                {"has_manager", entry.has_manager}};
}

inline std::string tree_encode(const SaveRecord& data) {
    using save_json::amount_json;
    Json out = Json::object();
    out["schema"] = SaveCodec::SCHEMA_VERSION;
    out["caps"] = amount_json(data.caps);
    out["lifetime_run"] = amount_json(data.lifetime_run);
    out["lifetime_all"] = amount_json(data.lifetime_all);
    out["best_run"] = amount_json(data.best_run);
    out["cores"] = amount_json(data.cores);
    out["cores_spent"] = amount_json(data.cores_spent);
    out["cores_earned"] = amount_json(data.cores_earned);
    out["prestige_count"] = data.prestige_count;
    // Set before the loop so that a record without history still writes an empty array and not a
    // missing key; the objects below are set up front for the same reason.
    out["prestige_history"] = Json::array();
    for (const SaveHistoryEntry& entry : data.prestige_history)
        out["prestige_history"].push_back(Json{
            {"unix", entry.unix}, {"gained", amount_json(entry.gained)}, {"lifetime", amount_json(entry.lifetime)}});
    out["businesses"] = Json::object();
    // Keyed by id, so of two runtimes with the same id the later one would stay.
    for (const BusinessRuntime& venture : data.runtimes) out["businesses"][venture.id] = tree_business(venture);
    out["upgrades"] = data.upgrades;
    out["managers"] = data.managers;
    out["manager_extras"] = data.manager_extras;
    out["last_active"] = data.last_active;
    out["settings"] = Json{{"sfx", data.sfx_volume},
                           {"music", data.music_volume},
                           {"buy_preset", data.buy_preset},
                           {"hints_dismissed", data.hints_dismissed},
                           {"notation", notation_key(data.notation)},
                           {"achievements_seen", data.achievements_seen}};
    // Anything but an object is written as an empty object, so the key has one type in every save.
    out["unknown"] = data.unknown_fields.is_object() ? data.unknown_fields : Json::object();
    out["business_extras"] = Json::object();
    for (const auto& [id, extra] : data.business_extras) {
        // An extra held as a SaveBusiness gets the same clamping as a live venture, while one held
        // as Json is written as it stands.
        const auto* entry = std::get_if<SaveBusiness>(&extra);
        out["business_extras"][id] = entry ? tree_business(*entry) : std::get<Json>(extra);
    }
    out["stats"] = Json{{"played_seconds", data.play_time.played_seconds}, {"run_seconds", data.play_time.run_seconds}};
    out["achievements"] = Json::object();
    for (const auto& [id, unix] : data.achievements) out["achievements"][id] = unix;
    // An indent of -1 puts everything on one line, and the false leaves non-ASCII text as UTF-8
    // without escapes. With the replace handler a malformed UTF-8 byte becomes the replacement
    // character, where the default handler would throw.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace dd::testing
