// Quieting OpenAL Soft's and ALSA's own messages while a sound device is looked for.
#pragma once

namespace dd {

// Keeps OpenAL Soft and the ALSA library from printing their own messages while a device is looked for: on a
// machine without sound they write a dozen lines about cards that do not exist. A player who sets
// ALSOFT_LOGLEVEL to debug the sound sees all of them again.
void quiet_audio_backend_logs();

}  // namespace dd
