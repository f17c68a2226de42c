/*
 * Registers the audio classes; each sits directly on a built-in root, so none needs another
 * declared first.
 */
#include "host/content/HostClasses.h"

#include "host/audio/AudioClip.h"
#include "host/audio/AudioListener.h"
#include "host/audio/AudioSource.h"

namespace Host {

void DeclareAudio(ClassTable& table) {
    AudioClip::Declare(table);
    AudioSource::Declare(table);
    AudioListener::Declare(table);
}

} // namespace Host
