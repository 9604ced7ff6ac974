// PrefixedLines: a stream buffer that starts every line with the program's name.
#pragma once
#include <ostream>
#include <streambuf>
#include <string>

namespace dd::sim {

// A stream buffer that passes everything to `target` with `prefix` at the start of each line, so that every
// message of the driver and its subcommands names the program as the game's messages do.
class PrefixedLines final : public std::streambuf {
public:
    PrefixedLines(std::ostream& target, std::string prefix) : target_(target), prefix_(std::move(prefix)) {}

protected:
    int overflow(int character) override;
    int sync() override;

private:
    std::ostream& target_;
    std::string prefix_;
    bool at_line_start_ = true;
};

}  // namespace dd::sim
