// Dropping Qt's harmless XDG_RUNTIME_DIR warning at start.
#pragma once

namespace dd {

// Without a desktop session Qt warns on every start that XDG_RUNTIME_DIR is not set and that it made a folder of
// its own instead. Nothing the player did causes it and nothing is wrong, so this drops that one warning; every
// other message goes on to the handler that was in place. Call it before the application object is made.
void drop_runtime_dir_warning();

}  // namespace dd
