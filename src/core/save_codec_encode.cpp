// The save's text, written member by member straight into one string: a save costs what its text costs.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <variant>

#include "core/json_text_writer.h"
#include "core/save_codec.h"
#include "core/save_json.h"

namespace dd {

namespace {

// The reader takes an amount only when both members are there as numbers, so both are written even
// for zero. For "caps", "lifetime_run", "lifetime_all" and "cores" a missing one would make the
// whole save unreadable, not just that value.
void write_amount(JsonTextWriter& out, const BigNum& value) {
    out.begin_object();
    out.number_member("m", value.m());
    out.integer_member("e", value.e());
    out.end_object();
}

// Picks one of two forms, both of which the reader's _count accepts. Below 10^15 it is a plain
// integer: 2.9995 lies within 0.001 of 3 and is written as 3, while 2.5 is floored to 2. Zero and
// negative counts become 0, and from 10^15 on the amount object is used.
void write_count(JsonTextWriter& out, const BigNum& value) {
    if (const std::optional<std::int64_t> copies = save_json::whole_count(value)) out.integer(*copies);
    else write_amount(out, value);
}

// "owned" may not be left out: _business_entry refuses an entry without it. "bought" would fall
// back to the owned count when absent, so it is written even when the two are equal.
void write_business(JsonTextWriter& out, const SaveBusiness& entry) {
    out.begin_object();
    out.key("owned");
    write_count(out, entry.owned);
    out.key("bought");
    write_count(out, entry.bought);
    // Within what the reader accepts, so that a venture's entry is never lost to its own cycle.
    const double progress =
        std::isfinite(entry.progress) ? std::clamp(entry.progress, 0.0, save_json::MAX_PROGRESS) : 0.0;
    // The reader's upper bound is inclusive, so a progress of 12000000 is written as 10000000 and
    // reads back. NaN has to be caught before the clamp, which would pass it through.
    out.number_member("progress", progress);
    out.flag_member("running", entry.running);
    out.flag_member("has_manager", entry.has_manager);
    out.end_object();
}

// The reader drops an entry that lacks either amount or has a negative stamp, and marks the save
// as repaired.
void write_history_entry(JsonTextWriter& out, const SaveHistoryEntry& entry) {
    out.begin_object();
    out.integer_member("unix", entry.unix);
    out.key("gained");
    write_amount(out, entry.gained);
    out.key("lifetime");
    write_amount(out, entry.lifetime);
    out.end_object();
}

// Ids go out in list order without any filtering; read_id_list is what drops repeats and empty ids
// from upgrades and managers.
void write_ids(JsonTextWriter& out, const std::vector<std::string>& ids) {
    out.begin_array();
    for (const std::string& id : ids) out.text(id);
    out.end_array();
}

// A venture id held twice keeps its first place with its last entry, as a JSON object assigned twice does.
void write_businesses(JsonTextWriter& out, const RuntimeTable& runtimes) {
    out.begin_object();
    for (std::size_t i = 0; i < runtimes.size(); ++i) {
        const std::string& id = runtimes[i].id;
        bool seen = false;
        // With the ids a, b, a the first pass writes a with the entry at index 2, the second
        // writes b, and the third finds a behind it and skips. The scans compare each id with the
        // others, so the cost grows with the square of the table's size.
        for (std::size_t j = 0; j < i && !seen; ++j) seen = runtimes[j].id == id;
        if (seen) continue;
        std::size_t last = i;
        for (std::size_t j = i + 1; j < runtimes.size(); ++j)
            if (runtimes[j].id == id) last = j;
        out.key(id);
        write_business(out, runtimes[last]);
    }
    out.end_object();
}

void write_business_extras(JsonTextWriter& out, const OrderedMap<SaveBusinessExtra>& extras) {
    out.begin_object();
    for (const auto& [id, extra] : extras) {
        out.key(id);
        // The record holds two kinds of extra: entries parsed from "businesses" whose id the
        // catalogue did not list, and raw JSON carried over from an earlier "business_extras". A
        // parsed one takes the same form as in "businesses", so normalize can turn it back into a
        // runtime once its id is listed.
        if (const auto* entry = std::get_if<SaveBusiness>(&extra)) write_business(out, *entry);
        else out.json(std::get<Json>(extra));
    }
    out.end_object();
}

void write_settings(JsonTextWriter& out, const Ledger& ledger) {
    out.begin_object();
    out.number_member("sfx", ledger.sfx_volume);
    out.number_member("music", ledger.music_volume);
    out.integer_member("buy_preset", ledger.buy_preset);
    out.flag_member("hints_dismissed", ledger.hints_dismissed);
    // Stored as a text key, which _settings turns back through notation_from_key.
    out.text_member("notation", notation_key(ledger.notation));
    out.integer_member("achievements_seen", ledger.achievements_seen);
    out.end_object();
}

void write_stats(JsonTextWriter& out, const SaveStats& stats) {
    out.begin_object();
    out.number_member("played_seconds", stats.played_seconds);
    out.number_member("run_seconds", stats.run_seconds);
    out.end_object();
}

// Each achievement reached, with the Unix second it was reached.
void write_achievements(JsonTextWriter& out, const OrderedMap<std::int64_t>& reached) {
    out.begin_object();
    for (const auto& [id, unix] : reached) out.integer_member(id, unix);
    out.end_object();
}

// A value that is not an object is written as {}, since normalize ignores any other form. Stray
// members nest at most 510 levels when normalize lets them in; this object and the save around it
// bring that to 512, the codec's MAX_DEPTH.
void write_unknown(JsonTextWriter& out, const Json& unknown) {
    if (unknown.is_object()) {
        out.json(unknown);
        return;
    }
    out.begin_object();
    out.end_object();
}

// One top-level member: encode writes the key, and the function must then write exactly one value.
// Plain function pointers suffice because the lambdas capture nothing. The table's size is
// KNOWN_KEY_COUNT, so a new member also needs that count raised and its key in KNOWN_KEYS; with
// too few rows a null pointer would be called, and a key not known there would be read back as a
// stray one.
struct Member {
    std::string_view key;
    void (*write)(JsonTextWriter&, const SaveRecord&);
};

// The members of a save in the order they are written; a new member is one more line.
constexpr std::array<Member, SaveCodec::KNOWN_KEY_COUNT> MEMBERS = {{
    {"schema", [](JsonTextWriter& out, const SaveRecord&) { out.integer(SaveCodec::SCHEMA_VERSION); }},
    {"caps", [](JsonTextWriter& out, const SaveRecord& r) { write_amount(out, r.caps); }},
    {"lifetime_run", [](JsonTextWriter& out, const SaveRecord& r) { write_amount(out, r.lifetime_run); }},
    {"lifetime_all", [](JsonTextWriter& out, const SaveRecord& r) { write_amount(out, r.lifetime_all); }},
    {"best_run", [](JsonTextWriter& out, const SaveRecord& r) { write_amount(out, r.best_run); }},
    {"cores", [](JsonTextWriter& out, const SaveRecord& r) { write_amount(out, r.cores); }},
    {"cores_spent", [](JsonTextWriter& out, const SaveRecord& r) { write_amount(out, r.cores_spent); }},
    {"cores_earned", [](JsonTextWriter& out, const SaveRecord& r) { write_amount(out, r.cores_earned); }},
    {"prestige_count", [](JsonTextWriter& out, const SaveRecord& r) { out.integer(r.prestige_count); }},
    {"prestige_history",
     [](JsonTextWriter& out, const SaveRecord& r) {
         out.begin_array();
         for (const SaveHistoryEntry& entry : r.prestige_history) write_history_entry(out, entry);
         out.end_array();
     }},
    {"businesses", [](JsonTextWriter& out, const SaveRecord& r) { write_businesses(out, r.runtimes); }},
    {"upgrades", [](JsonTextWriter& out, const SaveRecord& r) { write_ids(out, r.upgrades); }},
    {"managers", [](JsonTextWriter& out, const SaveRecord& r) { write_ids(out, r.managers); }},
    {"manager_extras", [](JsonTextWriter& out, const SaveRecord& r) { write_ids(out, r.manager_extras); }},
    {"last_active", [](JsonTextWriter& out, const SaveRecord& r) { out.integer(r.last_active); }},
    {"settings", [](JsonTextWriter& out, const SaveRecord& r) { write_settings(out, r); }},
    {"unknown", [](JsonTextWriter& out, const SaveRecord& r) { write_unknown(out, r.unknown_fields); }},
    {"business_extras",
     [](JsonTextWriter& out, const SaveRecord& r) { write_business_extras(out, r.business_extras); }},
    {"stats", [](JsonTextWriter& out, const SaveRecord& r) { write_stats(out, r.play_time); }},
    {"achievements", [](JsonTextWriter& out, const SaveRecord& r) { write_achievements(out, r.achievements); }},
}};

// Room for a late-game save at once, so the text grows once or not at all.
constexpr std::size_t TEXT_RESERVE = 4096;

}  // namespace

// Each member is written even when it holds its default, so the currencies that decode requires
// are present in a fresh record's save too.
std::string SaveCodec::encode(const SaveRecord& data) {
    std::string text;
    text.reserve(TEXT_RESERVE);
    // The writer appends to the string declared above it, which therefore has to outlive it.
    JsonTextWriter out(text);
    out.begin_object();
    for (const Member& member : MEMBERS) {
        out.key(member.key);
        member.write(out, data);
    }
    out.end_object();
    return text;
}

}  // namespace dd
