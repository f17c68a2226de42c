#include "game/core/GameClasses.h"

#include "game/effects/AudioSourceExtended.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/effects/LevelPostProcessor.h"
#include "game/effects/PressureDestructionEffect.h"
#include "game/effects/TakeCollectableEffect.h"

namespace Assets::Scripts {

void DeclareEffects(ClassTable& table) {
    Effects::PressureDestructionEffect::Declare(table);
    Effects::AudioSourceExtended::Declare(table);
    Effects::TakeCollectableEffect::Declare(table);
    Effects::BubbleSpeakEffect::Declare(table);
    Effects::LevelPostProcessor::Declare(table);
}

} // namespace Assets::Scripts
