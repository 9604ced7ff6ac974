// Feeds arbitrary script lines to the headless driver's command reader, in process, against a game booted on the
// shipped content. Every line gets at most one answer; an answer is a JSON object that either carries an error
// sentence or names its command with a result and what the command caused; and it can be written out as the driver
// writes it. Booting costs far more than a line (the catalogue loads, the sound bank renders), so one game serves
// many inputs: it is booted afresh in an emptied data folder after it quits and every REBOOT_EVERY inputs, which
// keeps the quarantine of repeated resets small and a finding close to the lines that caused it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/json.h"
#include "services/content_json.h"
#include "tools/sim_session.h"

namespace {

namespace fs = std::filesystem;

// Frame runs longer than this only spend the fuzzer's time: the reader and the handlers are the same for every count.
constexpr double MAX_FUZZED_FRAMES = 64;
constexpr std::size_t MAX_LINES = 64;
constexpr int REBOOT_EVERY = 500;

// The game's data folder: memory-backed where possible, so the save store's syncs cost nothing; removed at exit.
struct DataFolder {
    fs::path path;
    DataFolder() {
        std::error_code error;
        const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        path = base / ("dd_driver_fuzz_" + std::to_string(::getpid()));
    }
    ~DataFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

const fs::path& data_dir() {
    static const DataFolder folder;
    return folder.path;
}

void require(bool condition) {
    if (!condition) std::abort();
}

bool too_slow(std::string_view line) {
    const std::optional<dd::Json> command = dd::parse_content_json(line);
    if (!command || !command->is_object()) return false;
    const auto count = command->find("count");
    return count != command->end() && count->is_number() && count->get<double>() > MAX_FUZZED_FRAMES;
}

bool has(const dd::Json& answer, const char* key, dd::Json::value_t type) {
    const auto member = answer.find(key);
    return member != answer.end() && member->type() == type;
}

void check_answer(const dd::Json& answer) {
    require(answer.is_object());
    if (answer.contains("error")) {
        require(answer.size() == 1 && has(answer, "error", dd::Json::value_t::string) &&
                !answer.find("error")->get_ref<const std::string&>().empty());
    } else {
        require(has(answer, "cmd", dd::Json::value_t::string) && answer.contains("result"));
        require(has(answer, "notices", dd::Json::value_t::array) && has(answer, "sounds", dd::Json::value_t::array) &&
                has(answer, "signals", dd::Json::value_t::array));
    }
    answer.dump(-1, ' ', false, dd::Json::error_handler_t::replace);
}

std::unique_ptr<dd::sim::SimSession> boot_session() {
    std::error_code ignored;
    fs::remove_all(data_dir(), ignored);
    fs::create_directories(data_dir(), ignored);
    dd::sim::SessionOptions options;
    options.content_root = DD_SOURCE_DIR;
    options.data_dir = data_dir();
    options.now = 1'800'000'000;
    auto session = std::make_unique<dd::sim::SimSession>(options);
    const dd::Json boot = session->boot();
    require(has(boot, "event", dd::Json::value_t::string) && has(boot, "ready_for_play", dd::Json::value_t::boolean));
    return session;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<dd::sim::SimSession> session;
    static int inputs = 0;
    if (!session || session->quit_requested() || ++inputs % REBOOT_EVERY == 0) {
        session.reset();
        session = boot_session();
    }

    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::size_t lines = 0; !text.empty() && lines < MAX_LINES && !session->quit_requested(); ++lines) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (too_slow(line)) continue;
        if (const std::optional<dd::Json> answer = session->answer(line)) check_answer(*answer);
    }
    return 0;
}
