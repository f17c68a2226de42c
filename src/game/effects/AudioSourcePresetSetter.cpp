/*
 * Copies seven spatial settings between a sound source and a preset, one assignment per setting,
 * in the direction the caller picks. The two copies mirror each other, so a setting added to one
 * belongs in the other too, or a round trip would drop it.
 */
#include "game/effects/AudioSourcePresetSetter.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourcePreset.h"
#include "host/audio/AudioSource.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Effects {

void AudioSourcePresetSetter::Set() {
    if (Source == nullptr || Preset == nullptr) return;
    Source->rolloffMode = Preset->RolloffMode;
    Source->rolloffCurve = Preset->Rolloff;
    Source->spreadCurve = Preset->Spread;
    Source->dopplerLevel = Preset->DopplerLevel;
    Source->spatialBlend = Preset->SpatialBlend;
    Source->minDistance = Preset->MinDistance;
    Source->maxDistance = Preset->MaxDistance;
}

// Writes into the preset object itself, so another setter that points at the same preset hands out
// these values at its next Set.
void AudioSourcePresetSetter::CopyFromObject() {
    if (Source == nullptr || Preset == nullptr) return;
    Preset->RolloffMode = Source->rolloffMode;
    Preset->Rolloff = Source->rolloffCurve;
    Preset->Spread = Source->spreadCurve;
    Preset->DopplerLevel = Source->dopplerLevel;
    Preset->SpatialBlend = Source->spatialBlend;
    Preset->MinDistance = Source->minDistance;
    Preset->MaxDistance = Source->maxDistance;
}

void AudioSourcePresetSetter::Declare(ClassTable& table) {
    table.Class<AudioSourcePresetSetter>("AudioSourcePresetSetter")
        .Field("Source", &AudioSourcePresetSetter::Source)
        .Field("Preset", &AudioSourcePresetSetter::Preset);
}

} // namespace Assets::Scripts::Effects
