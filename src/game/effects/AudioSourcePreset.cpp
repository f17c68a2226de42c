/*
 * Registers the preset's seven settings in the class table, each under the name of its member. A
 * setting added to the class needs an entry of its own here to be registered with the others.
 */
#include "game/effects/AudioSourcePreset.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Effects {

void AudioSourcePreset::Declare(ClassTable& table) {
    table.Class<AudioSourcePreset>("AudioSourcePreset")
        .Field("RolloffMode", &AudioSourcePreset::RolloffMode)
        .Field("Rolloff", &AudioSourcePreset::Rolloff)
        .Field("Spread", &AudioSourcePreset::Spread)
        .Field("MinDistance", &AudioSourcePreset::MinDistance)
        .Field("MaxDistance", &AudioSourcePreset::MaxDistance)
        .Field("DopplerLevel", &AudioSourcePreset::DopplerLevel)
        .Field("SpatialBlend", &AudioSourcePreset::SpatialBlend);
}

} // namespace Assets::Scripts::Effects
