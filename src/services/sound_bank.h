// The game's eight synthesised sounds by name.
#pragma once
#include <string>
#include <vector>

#include "platform/sound_buffer.h"

namespace dd {

struct NamedSound {
    std::string name;
    SoundBuffer sound;
};

// The game's eight sounds, synthesised: seven effects, then the looping "hum".
std::vector<NamedSound> render_sound_bank();

}  // namespace dd
