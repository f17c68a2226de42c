#include "game/core/GameClasses.h"

#include "game/effects/AudioSourceExtended.h"
#include "game/effects/BlockSetEffect.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/effects/CommonMaterialPropertyBlock.h"
#include "game/effects/DestructionEffects.h"
#include "game/effects/HeatingEffect.h"
#include "game/effects/LevelPostProcessor.h"
#include "game/effects/ObjectCreationEffect.h"
#include "game/effects/PressureDestructionEffect.h"
#include "game/effects/TakeCollectableEffect.h"

namespace Assets::Scripts {

void DeclareEffects(ClassTable& table) {
    Effects::PressureDestructionEffect::Declare(table);
    Effects::AudioSourceExtended::Declare(table);
    Effects::TakeCollectableEffect::Declare(table);
    Effects::BubbleSpeakEffect::Declare(table);
    Effects::LevelPostProcessor::Declare(table);
    Effects::DissolveDestructionEffect::Declare(table);
    Effects::MeltingDestructionEffect::Declare(table);
    Effects::FragmentsFromExplosionEffect::Declare(table);
    Effects::HeatingEffect::Declare(table);
    Effects::BlockSetEffect::Declare(table);
    Effects::CommonMaterialPropertyBlock::Declare(table);
    Effects::ObjectCreationEffect::Declare(table);
}

} // namespace Assets::Scripts
