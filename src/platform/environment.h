// Environment: the process's variables, arguments and user data folder, and a fixed one for tests and tools.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dd {

// What the game reads of its process: variables, arguments and where the player's files live.
class Environment {
public:
    virtual ~Environment() = default;
    virtual std::optional<std::string> variable(const std::string& name) const = 0;
    // The whole command line, program name first.
    virtual std::vector<std::string> arguments() const = 0;
    // The arguments meant for the game itself, after those the runtime consumes.
    virtual std::vector<std::string> user_arguments() const = 0;
    virtual std::filesystem::path user_data_dir() const = 0;
};

// An environment given in full by its owner: tests, the headless driver.
class FixedEnvironment final : public Environment {
public:
    std::vector<std::pair<std::string, std::string>> variables;
    std::vector<std::string> args;
    std::vector<std::string> user_args;
    std::filesystem::path data_dir;

    std::optional<std::string> variable(const std::string& name) const override {
        for (const auto& [key, value] : variables)
            if (key == name) return value;
        return std::nullopt;
    }
    std::vector<std::string> arguments() const override { return args; }
    std::vector<std::string> user_arguments() const override { return user_args; }
    std::filesystem::path user_data_dir() const override { return data_dir; }
};

}  // namespace dd
