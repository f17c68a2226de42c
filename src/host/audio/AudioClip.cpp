#include "host/audio/AudioClip.h"

#include "host/content/ClassTableFields.h"

namespace Host {

void AudioClip::Declare(ClassTable& table) {
    table.Class<AudioClip>("AudioClip").Field("length", &AudioClip::length);
}

} // namespace Host
