// The game window's command line: --content, --data-dir, --scale, --test, help and version, or a refusal.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dd {

// Window pixels per layout unit that --scale accepts: a 1080 x 1920 canvas from 270 x 480 to 2160 x 3840 pixels.
inline constexpr double MIN_SCALE = 0.25;
inline constexpr double MAX_SCALE = 2.0;

// The factor a --scale value names, or the sentence that refuses it.
struct ScaleReading {
    std::optional<double> factor;
    std::string error;
};
ScaleReading read_scale(const std::string& text);

// What the game window was asked to do by its command line.
struct LaunchOptions {
    enum class Action { run, version, help, refuse };
    Action action = Action::run;
    std::optional<std::filesystem::path> content_root;  // --content DIR
    std::optional<std::filesystem::path> data_dir;      // --data-dir DIR
    std::optional<double> scale;                        // --scale F, from MIN_SCALE to MAX_SCALE
    std::string error;                                  // one sentence, for a refused command line

    // `arguments` are those after the program name. "--test" and any argument naming run_tests pass through
    // untouched: they choose isolated mode, which the save store reads from the environment.
    static LaunchOptions parse(const std::vector<std::string>& arguments);
    // The arguments without the window toolkit's own single-dash options ("-platform offscreen", "-reverse"),
    // so a command line can be judged before the toolkit starts. "-h" is ours, and so is the value of one of our
    // options ("--scale -1").
    static std::vector<std::string> without_toolkit_options(const std::vector<std::string>& arguments);
    // The help text, naming the content root and the save folder the game would use without options.
    static std::string usage(const std::filesystem::path& default_content, const std::filesystem::path& default_data_dir);
};

}  // namespace dd
