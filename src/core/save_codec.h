// The save record and the codec that writes it as the save file's text and reads it back distrustfully.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/big_num.h"
#include "core/json.h"
#include "core/ledger.h"

namespace dd {

// The in-memory form of a save: the ledger, and the ids of upgrades and managers as the file lists them.
// Keyed members keep the order of the file, so a save reads back as it was written.
struct SaveRecord : Ledger {
    std::int64_t schema = 1;  // set by decode; encode always writes the current version
    std::vector<std::string> upgrades;
    std::vector<std::string> managers;
    std::vector<std::string> manager_extras;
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
    static constexpr std::size_t KNOWN_KEY_COUNT = 20;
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
    static void _settings(const Json& raw, Ledger& ledger);
    static SaveStats _stats(const Json& raw, bool& repaired);
    static OrderedMap<std::int64_t> _achievements(const Json& raw, bool& repaired);
    static SaveDecodeResult _fail(std::string message);
};

}  // namespace dd
