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

// How long a run took to earn as many caps as the whole previous run, as a share of that run's length; absent for
// the first run, for a run that never did, and after a run still going.
std::optional<double> share_of_previous_run(const Ledger& ledger, std::size_t index);

void print_runs(std::ostream& out, const Ledger& ledger);
void print_days(std::ostream& out, const Ledger& ledger);

// One line a run (the columns are in the help text); false when the file cannot be written.
bool write_runs_csv(const std::filesystem::path& path, const Ledger& ledger);
// One line a game day (the columns are in the help text); false when the file cannot be written.
bool write_daily_csv(const std::filesystem::path& path, const Ledger& ledger);

}  // namespace dd::sim
