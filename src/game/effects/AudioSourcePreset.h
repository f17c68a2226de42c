#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/animation/AnimationCurve.h"
#include "host/audio/AudioSource.h"
#include "host/content/Asset.h"

namespace Assets::Scripts::Effects {

// The spatial settings that sources of one kind share, as the content editor keeps them.
class AudioSourcePreset : public Host::Asset {
public:
    Host::AudioRolloffMode RolloffMode = Host::AudioRolloffMode::Logarithmic;
    Host::AnimationCurve Rolloff;
    Host::AnimationCurve Spread;
    float MinDistance = 1.0f;
    float MaxDistance = 10.0f;
    float DopplerLevel = 0.0f;
    float SpatialBlend = 1.0f;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Effects
