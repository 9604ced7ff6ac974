// ServiceStack: the catalogue, save store, sound board and game, built in their start order.
#pragma once
#include <filesystem>
#include <memory>

#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/posix_file_system.h"
#include "platform/mixer.h"
#include "services/config_db.h"
#include "services/game_sim.h"
#include "services/save_system.h"
#include "services/sound_board.h"

namespace dd {

// The catalogue, loaded as its start hook does, before the next service is made.
struct LoadedConfig : ConfigDatabase {
    explicit LoadedConfig(const std::filesystem::path& content_root);
};

// The four services in their start order: the catalogue loads, the save store picks its folder, the sound
// board synthesises, and the game comes last because it reads all three. Members are destroyed in reverse.
// The game is built but not started: a caller attaches what listens to it (an EventLog, a screen), then calls
// game.start().
struct ServiceStack {
    // The saves go to the disk unless other files are given, such as a throwaway game's held in memory.
    ServiceStack(const std::filesystem::path& content_root, const Environment& environment, const Clock& clock,
                 std::unique_ptr<Mixer> mixer, QuitSeam quit = {}, FileSystem* files = nullptr);
    ServiceStack(const ServiceStack&) = delete;
    ServiceStack& operator=(const ServiceStack&) = delete;

    LoadedConfig config;
    PosixFileSystem disk;
    SaveSystem saves;
    std::unique_ptr<Mixer> mixer;
    SoundBoard audio;
    GameSim game;
};

}  // namespace dd
