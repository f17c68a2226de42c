#include "game/core/GameClasses.h"

#include "game/effects/AudioSourceExtended.h"
#include "game/effects/LevelPostProcessor.h"
#include "game/effects/PressureDestructionEffect.h"

namespace Assets::Scripts {

void DeclareEffects(ClassTable& table) {
    Effects::PressureDestructionEffect::Declare(table);
    Effects::AudioSourceExtended::Declare(table);
    Effects::LevelPostProcessor::Declare(table);
}

} // namespace Assets::Scripts
