/*
 * Turns the enable and disable callbacks of a component into Play and Stop on its target sound,
 * both without delay or fade. Without a target the callbacks do nothing.
 */
#include "game/effects/AudioSourceExtendedPlayStart.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Effects {

void AudioSourceExtendedPlayStart::OnEnable() {
    if (Target != nullptr) Target->Play(0.0f, 0.0f);
}

void AudioSourceExtendedPlayStart::OnDisable() {
    if (Target != nullptr) Target->Stop(0.0f, 0.0f);
}

void AudioSourceExtendedPlayStart::Declare(ClassTable& table) {
    table.Class<AudioSourceExtendedPlayStart>("AudioSourceExtendedPlayStart")
        .Field("Target", &AudioSourceExtendedPlayStart::Target);
}

} // namespace Assets::Scripts::Effects
