// The balance ledger's runs and days as terminal tables and CSV files.
#pragma once
// The runs and days of a balance run as a designer reads them: tables on the terminal, CSV files for a spreadsheet.
#include <filesystem>
#include <optional>
#include <ostream>

#include "tools/balance/balance_ledger.h"

namespace dd::sim {

// How long a run took to match the previous run's peak caps per second, as a share of the time the previous run
// took to reach it; absent for the first run and for a run that never matched it.
std::optional<double> share_of_previous_climb(const Ledger& ledger, std::size_t index);

void print_runs(std::ostream& out, const Ledger& ledger);
void print_days(std::ostream& out, const Ledger& ledger);

// run,start_h,first_foreman_h,trade_network_h,reset_h,cores_before,cores_after,peak_caps_per_s; false when the file
// cannot be written.
bool write_runs_csv(const std::filesystem::path& path, const Ledger& ledger);
// day,caps_per_s,cores_held,new_things; false when the file cannot be written.
bool write_daily_csv(const std::filesystem::path& path, const Ledger& ledger);

}  // namespace dd::sim
