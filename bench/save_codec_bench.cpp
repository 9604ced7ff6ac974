// What one save costs in CPU apart from the disk: encoding the record the game builds, and decoding the file text
// as every load does. The record is a late-game one: ten ventures, 40 upgrades, a 20-entry prestige history.
// The JSON library's own dump and parse of the same text are the yardsticks, run beside them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/json.h"
#include "core/save_codec.h"

namespace {

std::vector<std::string> venture_ids() {
    std::vector<std::string> ids;
    for (int i = 0; i < 10; ++i) ids.push_back("venture_" + std::to_string(i));
    return ids;
}

dd::SaveRecord late_game_record() {
    dd::SaveRecord record;
    record.caps = dd::BigNum(4.25, 87);
    record.lifetime_run = dd::BigNum(7.5, 88);
    record.lifetime_all = dd::BigNum(1.25, 95);
    record.best_run = dd::BigNum(7.5, 88);
    record.cores = dd::BigNum(3.5, 12);
    record.prestige_count = 20;
    int venture = 0;
    for (const std::string& id : venture_ids()) {
        const dd::BigNum owned = venture < 5 ? dd::BigNum::from_float(1234.0 * (venture + 1)) : dd::BigNum(2.5, 20 + venture);
        record.runtimes.insert(id, {owned, owned, 0.37 * venture, true, venture % 2 == 0});
        ++venture;
    }
    for (int i = 0; i < 40; ++i) record.upgrades.push_back("upgrade_" + std::to_string(i));
    for (int i = 0; i < 10; ++i) record.managers.push_back("manager_" + std::to_string(i));
    for (int i = 0; i < 20; ++i)
        record.prestige_history.push_back({1700000000 + 3600 * i, dd::BigNum(1.5, i), dd::BigNum(2.75, 40 + i)});
    record.last_active = 1700090000;
    record.sfx_volume = 0.4;
    record.music_volume = 0.2;
    record.buy_preset = 10;
    record.hints_dismissed = true;
    return record;
}

void BM_SaveEncode(benchmark::State& state) {
    const dd::SaveRecord record = late_game_record();
    for (auto _ : state) benchmark::DoNotOptimize(dd::SaveCodec::encode(record));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(dd::SaveCodec::encode(record).size()));
}
BENCHMARK(BM_SaveEncode);

void BM_SaveDecode(benchmark::State& state) {
    const std::string text = dd::SaveCodec::encode(late_game_record());
    const std::vector<std::string> known = venture_ids();
    for (auto _ : state) benchmark::DoNotOptimize(dd::SaveCodec::decode(text, known));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_SaveDecode);

void BM_LibraryDump(benchmark::State& state) {
    const dd::Json tree = dd::Json::parse(dd::SaveCodec::encode(late_game_record()));
    for (auto _ : state) benchmark::DoNotOptimize(tree.dump());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(tree.dump().size()));
}
BENCHMARK(BM_LibraryDump);

void BM_LibraryParse(benchmark::State& state) {
    const std::string text = dd::SaveCodec::encode(late_game_record());
    for (auto _ : state) benchmark::DoNotOptimize(dd::Json::parse(text, nullptr, false));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_LibraryParse);

}  // namespace
