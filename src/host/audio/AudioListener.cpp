/*
 * Registers the listener under its name, with no fields of its own.
 */
#include "host/audio/AudioListener.h"

#include "host/content/ClassTable.h"

namespace Host {

void AudioListener::Declare(ClassTable& table) {
    table.Class<AudioListener>("AudioListener");
}

} // namespace Host
