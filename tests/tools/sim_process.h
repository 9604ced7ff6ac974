#pragma once
// Runs the built dustmarch-sim as a separate process on a script and reads back its JSON lines.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/json.h"

namespace dd::testing {

struct SimRun {
    int exit_code = -1;
    std::vector<Json> lines;  // every line of standard output, parsed; a line that is not JSON is discarded
    std::string output;
};

// Arguments are quoted for the shell; the script is written to a file beside the data directory.
inline std::string quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline SimRun run_sim(const std::vector<std::string>& arguments, const std::string& script_text = "") {
    static int script_number = 0;
    const std::filesystem::path script =
        std::filesystem::temp_directory_path() / ("dd_sim_script_" + std::to_string(::getpid()) + "_" +
                                                  std::to_string(++script_number) + ".jsonl");
    std::ofstream(script, std::ios::binary) << script_text;

    std::string command = quoted(DD_SIM_PATH);
    for (const std::string& argument : arguments) command += " " + quoted(argument);
    command += " < " + quoted(script.string()) + " 2>&1";

    SimRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, read);
    const int status = ::pclose(pipe);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove(script);

    std::size_t start = 0;
    while (start < run.output.size()) {
        std::size_t end = run.output.find('\n', start);
        if (end == std::string::npos) end = run.output.size();
        run.lines.push_back(Json::parse(run.output.substr(start, end - start), nullptr, false));
        start = end + 1;
    }
    return run;
}

inline Json cmd(const std::string& name, Json arguments = Json::object()) {
    arguments["cmd"] = name;
    return arguments;
}

inline Json id_cmd(const std::string& name, const std::string& id) { return cmd(name, {{"id", id}}); }

// Lets the sound board's first cooldown pass: at 0 ms of the monotonic clock every name counts as just played.
inline const Json FIRST_FRAME = cmd("frame", {{"delta", 0.1}});

// Joins commands into a script, one a line.
inline std::string script(const std::vector<Json>& commands) {
    std::string text;
    for (const Json& command : commands) text += command.dump() + "\n";
    return text;
}

// A fresh data directory per test, removed afterwards.
class SimTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        data_dir = std::filesystem::temp_directory_path() /
                   (std::string("dd_sim_") + info->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(data_dir);
        std::filesystem::create_directories(data_dir);
    }
    void TearDown() override { std::filesystem::remove_all(data_dir); }

    // dustmarch-sim run on the shipped content, this test's data directory and a fixed wall clock.
    SimRun run(const std::vector<Json>& commands, std::int64_t now = START_UNIX, std::vector<std::string> extra = {}) {
        std::vector<std::string> arguments = {"run", "--content", DD_SOURCE_DIR, "--data-dir", data_dir.string(),
                                              "--now", std::to_string(now)};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return run_sim(arguments, script(commands));
    }

    static constexpr std::int64_t START_UNIX = 1'800'000'000;
    std::filesystem::path data_dir;
};

}  // namespace dd::testing
