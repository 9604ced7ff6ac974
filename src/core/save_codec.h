#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/big_num.h"
#include "core/json.h"
#include "core/notation.h"
#include "core/ordered_map.h"

namespace dd {

// One venture's entry in a save: copies held and bought, and where its cycle stands.
struct SaveBusiness {
    BigNum owned;
    BigNum bought;
    double progress = 0.0;
    bool running = false;
    bool has_manager = false;
};

// One prestige reset as the history remembers it.
struct SaveHistoryEntry {
    std::int64_t unix = 0;
    BigNum gained;
    BigNum lifetime;
};

struct SaveSettings {
    double sfx = 0.7;
    double music = 0.25;
    std::int64_t buy_preset = 1;
    bool hints_dismissed = false;
    Notation notation = Notation::named;
};

// Play time in seconds: frames while the game runs, plus credited absences.
struct SaveStats {
    double played_seconds = 0.0;  // over all runs
    double run_seconds = 0.0;     // since the last reset
};

// A venture the catalogue does not list: its decoded entry, or the value stored for it, kept as it was.
using SaveBusinessExtra = std::variant<SaveBusiness, Json>;

// The in-memory form of a save. Keyed members keep the order of the file, so a save reads back as it was written.
struct SaveRecord {
    std::int64_t schema = 1;  // set by decode; encode always writes the current version
    BigNum caps;
    BigNum lifetime_run;
    BigNum lifetime_all;
    BigNum best_run;
    BigNum cores;
    BigNum cores_spent;
    BigNum cores_earned;
    std::int64_t prestige_count = 0;
    std::vector<SaveHistoryEntry> prestige_history;
    OrderedMap<SaveBusiness> businesses;             // venture id -> entry, in chain order
    OrderedMap<SaveBusinessExtra> business_extras;  // ventures the catalogue does not list
    std::vector<std::string> upgrades;
    std::vector<std::string> managers;
    std::vector<std::string> manager_extras;
    std::int64_t last_active = 0;
    SaveSettings settings;
    SaveStats stats;
    Json unknown = Json::object();  // members the game does not interpret, carried through unchanged
};

struct SaveDecodeResult {
    bool ok = false;
    std::string error;      // empty on success
    bool repaired = false;  // some damaged piece was dropped or reset; always false on failure
    SaveRecord data;        // a default record on failure
};

// Turns a save record into the text of the save file and back. Stateless; reading distrusts everything.
class SaveCodec {
public:
    static constexpr std::int64_t SCHEMA_VERSION = 1;
    static constexpr std::size_t KNOWN_KEY_COUNT = 19;
    static const std::array<std::string_view, KNOWN_KEY_COUNT> KNOWN_KEYS;
    // A file larger or deeper than this is damage, not a save: it is refused before parsing.
    static constexpr std::size_t MAX_TEXT_BYTES = 16u * 1024u * 1024u;
    static constexpr std::size_t MAX_DEPTH = 512;

    static std::string encode(const SaveRecord& data);
    // An empty list of known venture ids means every venture id counts as known.
    static SaveDecodeResult decode(std::string_view raw_text, const std::vector<std::string>& known_business_ids);
    static SaveDecodeResult normalize(const Json& raw, const std::vector<std::string>& known_business_ids);

private:
    // One currency member of the top-level object; a fault in one of the four required ones fails `result`.
    static std::optional<BigNum> _currency(const Json& raw, std::string_view label, SaveDecodeResult& result);
    static std::optional<BigNum> _count(const Json& value);
    static std::optional<SaveBusiness> _business_entry(std::string_view business_id, const Json& entry);
    static std::optional<SaveHistoryEntry> _history_entry(const Json& entry);
    static SaveSettings _settings(const Json& raw);
    static SaveStats _stats(const Json& raw, bool& repaired);
    static SaveDecodeResult _fail(std::string message);
};

}  // namespace dd
