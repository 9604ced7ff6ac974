// Building the four services in their start order, the catalogue loaded first.
#include "services/service_stack.h"

namespace dd {

LoadedConfig::LoadedConfig(const std::filesystem::path& content_root) : ConfigDatabase(content_root) { load_all(); }

ServiceStack::ServiceStack(const std::filesystem::path& content_root, const Environment& environment,
                           const Clock& clock, std::unique_ptr<Mixer> mixer_in, QuitSeam quit, FileSystem* files)
    : config(content_root),
      saves(environment, clock, files != nullptr ? *files : disk),
      mixer(std::move(mixer_in)),
      audio(*mixer, clock),
      game(config, saves, audio, clock, std::move(quit)) {}

}  // namespace dd
