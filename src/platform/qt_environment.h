// QtEnvironment: the process as Qt sees it, with the per-user data folder of the game.
#pragma once
#include <optional>

#include "platform/environment.h"

namespace dd {

// The process as Qt sees it: its variables, its arguments after Qt took its own, and the per-user data folder
// (organisation "quillbrook", application "dustmarch-dealer") unless the command line names another.
class QtEnvironment final : public Environment {
public:
    explicit QtEnvironment(std::optional<std::filesystem::path> data_dir_override = std::nullopt);

    std::optional<std::string> variable(const std::string& name) const override;
    std::vector<std::string> arguments() const override;
    std::vector<std::string> user_arguments() const override;
    std::filesystem::path user_data_dir() const override { return data_dir_; }

    // The per-user data folder of the game; needs no application object.
    static std::filesystem::path default_data_dir();

    static constexpr const char* ORGANISATION = "quillbrook";
    static constexpr const char* APPLICATION = "dustmarch-dealer";

private:
    std::filesystem::path data_dir_;
};

}  // namespace dd
