// OpenAL Soft's log level lowered and a silent ALSA error handler installed, unless the player asked for logs.
#include "platform/openal_backend_logs.h"

#include <dlfcn.h>

#include <cstdlib>

namespace dd {

namespace {

// The ALSA library's error handler type (snd_lib_error_handler_t), spelt out so the build needs no ALSA headers.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

// OpenAL Soft loads libasound.so.2 itself when it tries ALSA; loading it first hands the same copy our handler.
// The library stays loaded for the whole process, since it keeps a pointer to the handler.
void quiet_alsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa == nullptr) return;
    if (auto set_handler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set_handler(ignore_alsa_error);
}

}  // namespace

void quiet_audio_backend_logs() {
    if (std::getenv("ALSOFT_LOGLEVEL") != nullptr) return;
    // OpenAL Soft reads its level once, on the first call that opens a device.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    quiet_alsa();
}

}  // namespace dd
