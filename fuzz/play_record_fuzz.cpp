// Plays on from any save the decoder accepts: the record becomes the game on the shipped content, time passes,
// every venture is bought, every manager hired, every upgrade bought, and the run is traded for cores. After each
// step the live save must decode with nothing to repair: nothing the game writes may be refused or mended by its
// own decoder, whatever it was handed. Booting costs far more than an input, so one game in memory-held files
// serves every input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_codec.h"
#include "platform/environment.h"
#include "platform/manual_clock.h"
#include "platform/memory_file_system.h"
#include "platform/silent_mixer.h"
#include "services/service_stack.h"

namespace {

constexpr std::int64_t START_UNIX = 1'800'000'000;

struct World {
    dd::ManualClock clock{START_UNIX};
    dd::FixedEnvironment environment;
    dd::MemoryFileSystem files;
    std::unique_ptr<dd::ServiceStack> stack;

    World() {
        environment.data_dir = "/fuzz";
        stack = std::make_unique<dd::ServiceStack>(DD_SOURCE_DIR, environment, clock,
                                                   std::make_unique<dd::SilentMixer>(), dd::QuitSeam{}, &files);
        stack->game.start();
        if (!stack->game.state().ready_for_play) std::abort();
    }
};

World& world() {
    static World shared;
    return shared;
}

// The live save, as a boot would read it, decodes whole, with nothing to repair; and so does the record the game
// holds now.
void require_whole(const dd::SaveDecodeResult& decoded) {
    if (!decoded.ok || decoded.repaired) std::abort();
}

void require_saves_decode(dd::ServiceStack& stack, const std::vector<std::string>& known) {
    stack.game.settle_saves();  // the writer's last save is down before the disk is read behind its back
    require_whole(dd::SaveCodec::decode(stack.saves.read_raw("save.json"), known));
    require_whole(dd::SaveCodec::decode(dd::SaveCodec::encode(stack.game.to_save_data()), known));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World& w = world();
    dd::GameSim& game = w.stack->game;
    const std::vector<std::string> known = w.stack->config.business_ids();
    const dd::SaveDecodeResult decoded =
        dd::SaveCodec::decode(std::string_view(reinterpret_cast<const char*>(data), size), known);
    if (!decoded.ok) return 0;

    game.load_record(decoded.data);
    game.save_now();
    require_saves_decode(*w.stack, known);

    game.apply_elapsed(3600);
    w.clock.advance(2.0);
    game.frame(2.0);
    game.save_now();
    require_saves_decode(*w.stack, known);

    for (const dd::BusinessRecord& business : w.stack->config.businesses) game.try_buy(business.id);
    require_saves_decode(*w.stack, known);
    for (const dd::ManagerRecord& manager : w.stack->config.managers) game.try_hire(manager.id);
    require_saves_decode(*w.stack, known);
    for (const dd::UpgradeRecord& upgrade : w.stack->config.upgrades) game.try_buy_upgrade(upgrade.id);
    require_saves_decode(*w.stack, known);
    game.commit_prestige();
    require_saves_decode(*w.stack, known);
    return 0;
}
