#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"

namespace Host {
class AudioSource;
}

namespace Assets::Scripts::Effects {

class AudioSourcePreset;

// A tool of the content editor: copies a preset's seven spatial settings onto a source, or a source's back
// into the preset. The game does not call it.
class AudioSourcePresetSetter : public Host::SceneComponent {
public:
    Host::AudioSource* Source = nullptr;
    AudioSourcePreset* Preset = nullptr;

    // Roll-off mode and curve (as the custom roll-off), spread curve, Doppler level, spatial blend, minimum
    // and maximum distance, from the preset onto the source; nothing when either is missing.
    void Set();
    // The same seven from the source into the preset.
    void CopyFromObject();

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Effects
