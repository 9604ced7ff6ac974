// Encoding the save record and decoding a save file, repairing or refusing each damaged piece.
#include "core/save_codec.h"

#include <algorithm>
#include <cmath>
#include <fmt/printf.h>

#include "core/json_text.h"
#include "core/save_json.h"

namespace dd {

const std::array<std::string_view, SaveCodec::KNOWN_KEY_COUNT> SaveCodec::KNOWN_KEYS = {
    "schema",      "caps",           "lifetime_run", "lifetime_all",   "best_run",   "cores",
    "cores_spent", "cores_earned",   "prestige_count", "prestige_history", "businesses", "upgrades",
    "managers",    "manager_extras", "last_active",  "settings",       "unknown",    "business_extras",
    "stats",       "achievements"};

namespace {


const Json* member(const Json& object, std::string_view key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

bool contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool is_known_key(std::string_view key) {
    return std::find(SaveCodec::KNOWN_KEYS.begin(), SaveCodec::KNOWN_KEYS.end(), key) != SaveCodec::KNOWN_KEYS.end();
}

// True when the value nests more than `levels` lists or objects; looks no deeper than that.
bool deeper_than(const Json& value, std::size_t levels) {
    if (!value.is_structured()) return false;
    if (levels == 0) return true;
    return std::any_of(value.begin(), value.end(), [&](const Json& child) { return deeper_than(child, levels - 1); });
}

// Reads a list of ids: non-empty texts, each once. A repeat is dropped quietly; any other element is damage.
std::vector<std::string> read_id_list(const Json* raw, bool& repaired) {
    std::vector<std::string> ids;
    if (raw == nullptr) return ids;
    if (!raw->is_array()) {
        repaired = true;
        return ids;
    }
    for (const Json& element : *raw) {
        const std::string* id = element.get_ptr<const std::string*>();
        if (id == nullptr || id->empty()) {
            repaired = true;
        } else if (!contains(ids, *id)) {
            ids.push_back(*id);
        }
    }
    return ids;
}

// Manager ids the catalogue did not know: kept as they came, minus those hired and repeats; nothing here is damage.
std::vector<std::string> read_manager_extras(const Json* raw, const std::vector<std::string>& managers) {
    std::vector<std::string> extras;
    if (raw == nullptr || !raw->is_array()) return extras;
    for (const Json& element : *raw) {
        const std::string* id = element.get_ptr<const std::string*>();
        if (id != nullptr && !contains(managers, *id) && !contains(extras, *id)) extras.push_back(*id);
    }
    return extras;
}

double volume(const Json* raw, double fallback) {
    const std::optional<double> value = raw ? save_json::number(*raw) : std::nullopt;
    if (!value) return fallback;
    return std::clamp(std::isfinite(*value) ? *value : fallback, 0.0, 1.0);
}

}  // namespace

SaveDecodeResult SaveCodec::decode(std::string_view raw_text, const std::vector<std::string>& known_business_ids) {
    // A damaged file can be huge or nested without end; both are refused before the parser sees them.
    if (raw_text.size() > MAX_TEXT_BYTES) return _fail("Save is not a JSON object.");
    const std::optional<Json> raw = parse_json_text(raw_text, MAX_DEPTH);
    if (!raw || !raw->is_object()) return _fail("Save is not a JSON object.");
    return normalize(*raw, known_business_ids);
}

SaveDecodeResult SaveCodec::normalize(const Json& raw, const std::vector<std::string>& known_business_ids) {
    if (!raw.is_object()) return _fail("Save is not a JSON object.");
    const Json* schema = member(raw, "schema");
    if (schema == nullptr) return _fail("Save is missing a schema version.");
    const std::optional<double> version = save_json::number(*schema);
    if (!version) return _fail("Save schema is not a number.");
    if (std::trunc(*version) > SCHEMA_VERSION) return _fail("Save was written by a newer version of the game.");
    if (std::trunc(*version) < SCHEMA_VERSION) return _fail("Save schema is not supported.");

    SaveDecodeResult result;
    SaveRecord& data = result.data;
    data.schema = SCHEMA_VERSION;
    for (const auto& [label, target] : {std::pair{"caps", &data.caps}, {"lifetime_run", &data.lifetime_run},
                                        {"lifetime_all", &data.lifetime_all}, {"best_run", &data.best_run},
                                        {"cores", &data.cores}, {"cores_spent", &data.cores_spent},
                                        {"cores_earned", &data.cores_earned}}) {
        const std::optional<BigNum> value = _currency(raw, label, result);
        if (!value) return result;
        *target = *value;
    }

    if (const Json* count = member(raw, "prestige_count")) {
        const std::optional<double> value = save_json::number(*count);
        if (!value || *value < 0.0) return _fail("Prestige count is invalid.");
        data.prestige_count = save_json::whole(*count);
    }

    if (const Json* last_active = member(raw, "last_active")) {
        const std::optional<double> value = save_json::number(*last_active);
        if (value && *value >= 0.0) data.last_active = save_json::whole(*last_active);
        else result.repaired = true;
    }

    if (const Json* businesses = member(raw, "businesses")) {
        if (!businesses->is_object()) return _fail("Business records are invalid.");
        for (const auto& [id, stored] : businesses->items()) {
            std::optional<SaveBusiness> entry = _business_entry(id, stored);
            if (!entry) result.repaired = true;
            else if (known_business_ids.empty() || contains(known_business_ids, id)) data.runtimes.insert(id, *entry);
            else data.business_extras.insert(id, *entry);
        }
    }

    data.managers = read_id_list(member(raw, "managers"), result.repaired);
    data.manager_extras = read_manager_extras(member(raw, "manager_extras"), data.managers);
    data.upgrades = read_id_list(member(raw, "upgrades"), result.repaired);

    if (const Json* history = member(raw, "prestige_history")) {
        if (!history->is_array()) result.repaired = true;
        else {
            for (const Json& stored : *history) {
                std::optional<SaveHistoryEntry> entry = _history_entry(stored);
                if (entry) data.prestige_history.push_back(*entry);
                else result.repaired = true;
            }
        }
    }

    if (const Json* settings = member(raw, "settings")) {
        if (settings->is_object()) _settings(*settings, data);
        else result.repaired = true;
    }

    if (const Json* stats = member(raw, "stats")) data.play_time = _stats(*stats, result.repaired);
    if (const Json* reached = member(raw, "achievements")) data.achievements = _achievements(*reached, result.repaired);

    const Json* unknown = member(raw, "unknown");
    data.unknown_fields = unknown && unknown->is_object() ? *unknown : Json::object();
    // A stray member moves one level down into "unknown"; one that would then be too deep to read back is dropped.
    for (const auto& [key, value] : raw.items()) {
        if (is_known_key(key)) continue;
        if (deeper_than(value, MAX_DEPTH - 2)) result.repaired = true;
        else data.unknown_fields[key] = value;
    }

    // A stored extra of a venture the catalogue lists again becomes its entry again, when it is a valid one
    // and "businesses" holds none: the venture was skipped for a start, not lost.
    if (const Json* extras = member(raw, "business_extras"); extras && extras->is_object()) {
        for (const auto& [id, value] : extras->items()) {
            const bool listed = !known_business_ids.empty() && contains(known_business_ids, id);
            std::optional<SaveBusiness> entry = listed && !data.runtimes.contains(id) ? _business_entry(id, value)
                                                                                        : std::nullopt;
            if (entry) data.runtimes.insert(id, *entry);
            else data.business_extras.insert(id, value);
        }
    }

    result.ok = true;
    return result;
}

std::optional<BigNum> SaveCodec::_currency(const Json& raw, std::string_view label, SaveDecodeResult& result) {
    const bool required = label == "caps" || label == "lifetime_run" || label == "lifetime_all" || label == "cores";
    const Json* value = member(raw, label);
    if (required && (value == nullptr || value->is_null())) {
        result = _fail(fmt::sprintf("Save is missing %s.", label));
        return std::nullopt;
    }
    if (value == nullptr) return BigNum::zero();
    const std::optional<BigNum> amount = save_json::amount(*value);
    if (amount) return amount;
    if (required) {
        result = _fail(fmt::sprintf("Save has an invalid %s value.", label));
        return std::nullopt;
    }
    result.repaired = true;
    return BigNum::zero();
}

std::optional<BigNum> SaveCodec::_count(const Json& value) {
    if (const std::optional<double> number = save_json::number(value)) {
        if (!std::isfinite(*number) || *number < 0.0) return std::nullopt;
        return save_json::count(value);
    }
    if (!value.is_object()) return std::nullopt;
    const std::optional<BigNum> amount = save_json::amount(value);
    if (!amount || amount->is_negative()) return std::nullopt;
    return amount;
}

// A progress that is not a number counts as out of range; flags that are not true or false read as false.
std::optional<SaveBusiness> SaveCodec::_business_entry(std::string_view business_id, const Json& entry) {
    if (business_id.empty() || !entry.is_object()) return std::nullopt;
    const Json* owned = member(entry, "owned");
    if (owned == nullptr) return std::nullopt;
    SaveBusiness business;
    const std::optional<BigNum> owned_count = _count(*owned);
    if (!owned_count) return std::nullopt;
    business.owned = *owned_count;
    business.bought = business.owned;
    if (const Json* bought = member(entry, "bought")) {
        const std::optional<BigNum> bought_count = _count(*bought);
        if (!bought_count) return std::nullopt;
        business.bought = *bought_count;
    }
    if (const Json* progress = member(entry, "progress")) {
        const std::optional<double> seconds = save_json::number(*progress);
        const bool in_range = seconds && std::isfinite(*seconds) && *seconds >= 0.0 && *seconds <= save_json::MAX_PROGRESS;
        if (!in_range) return std::nullopt;
        business.progress = *seconds;
    }
    business.running = save_json::flag(member(entry, "running"));
    business.has_manager = save_json::flag(member(entry, "has_manager"));
    return business;
}

// A stamp that is not a number makes the entry invalid, as a negative one does.
std::optional<SaveHistoryEntry> SaveCodec::_history_entry(const Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    SaveHistoryEntry history;
    if (const Json* unix = member(entry, "unix")) {
        const std::optional<double> seconds = save_json::number(*unix);
        if (!seconds || *seconds < 0.0) return std::nullopt;
        history.unix = save_json::whole(*unix);
    }
    const Json* gained = member(entry, "gained");
    const Json* lifetime = member(entry, "lifetime");
    const std::optional<BigNum> gained_amount = gained ? save_json::amount(*gained) : std::nullopt;
    const std::optional<BigNum> lifetime_amount = lifetime ? save_json::amount(*lifetime) : std::nullopt;
    if (!gained_amount || !lifetime_amount) return std::nullopt;
    history.gained = *gained_amount;
    history.lifetime = *lifetime_amount;
    return history;
}

// A member of the wrong type keeps the value held: the default of the fresh record being decoded.
void SaveCodec::_settings(const Json& raw, Ledger& ledger) {
    ledger.sfx_volume = volume(member(raw, "sfx"), ledger.sfx_volume);
    ledger.music_volume = volume(member(raw, "music"), ledger.music_volume);
    if (const Json* preset = member(raw, "buy_preset"); preset && preset->is_number())
        ledger.buy_preset = save_json::whole(*preset);
    ledger.hints_dismissed = save_json::flag(member(raw, "hints_dismissed"));
    // A notation this game does not know (a newer game's, or damage) reads as the named one.
    if (const Json* notation = member(raw, "notation"); notation && notation->is_string())
        ledger.notation = notation_from_key(notation->get_ref<const std::string&>()).value_or(Notation::named);
    if (const Json* seen = member(raw, "achievements_seen"); seen && seen->is_number() && seen->get<double>() >= 0.0)
        ledger.achievements_seen = save_json::whole(*seen);
}

// A time that is not a number of seconds from zero to the most anyone has played is damage and counts from zero
// again.
SaveStats SaveCodec::_stats(const Json& raw, bool& repaired) {
    SaveStats stats;
    if (!raw.is_object()) {
        repaired = true;
        return stats;
    }
    for (const auto& [key, target] : {std::pair{"played_seconds", &stats.played_seconds}, {"run_seconds", &stats.run_seconds}}) {
        const Json* stored = member(raw, key);
        if (stored == nullptr) continue;
        const std::optional<double> seconds = save_json::number(*stored);
        if (seconds && *seconds >= 0.0 && *seconds <= SaveStats::MAX_SECONDS) *target = *seconds;
        else repaired = true;
    }
    return stats;
}

// A stamp that is not a whole second from zero up, or an empty id, is damage; the rest of the list stays.
OrderedMap<std::int64_t> SaveCodec::_achievements(const Json& raw, bool& repaired) {
    OrderedMap<std::int64_t> reached;
    if (!raw.is_object()) {
        repaired = true;
        return reached;
    }
    for (const auto& [id, stored] : raw.items()) {
        const std::optional<double> unix = save_json::number(stored);
        if (id.empty() || !unix || !std::isfinite(*unix) || *unix < 0.0) repaired = true;
        else reached.insert(id, save_json::whole(stored));
    }
    return reached;
}

SaveDecodeResult SaveCodec::_fail(std::string message) {
    SaveDecodeResult result;
    result.error = std::move(message);
    return result;
}

}  // namespace dd
