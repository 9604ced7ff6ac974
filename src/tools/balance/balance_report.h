// The balance timeline as a terminal table and a CSV file, with the amount and time texts they use.
#pragma once
// The run's timeline as a designer reads it: a table on the terminal and a CSV file for a spreadsheet.
#include <filesystem>
#include <ostream>
#include <string>

#include "core/big_num.h"
#include "tools/balance/balance_timeline.h"

namespace dd::sim {

// An amount in a form spreadsheets and plotting tools read, even beyond the range of a float: "1.2345e12".
std::string plain_amount(const BigNum& amount);
// A money amount on one line: the game's display text with its line break turned into a space.
std::string one_line_amount(const BigNum& amount);
// Hours and minutes of game time, "26:04".
std::string clock_text(double seconds);
// The log10 of an amount as text, or "NaN" when the amount is zero, so plots leave a gap.
std::string log10_text(const BigNum& amount);

void print_table(std::ostream& out, const Timeline& timeline);

// Every sample and every event in time order; false when the file cannot be written.
bool write_csv(const std::filesystem::path& path, const Timeline& timeline);

}  // namespace dd::sim
