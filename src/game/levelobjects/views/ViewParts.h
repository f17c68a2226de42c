#pragma once

#include "game/core/gameplay/ColorGroup.h"

namespace Assets::Scripts::Effects {
class AnimationClipCache;
class AudioSourceExtended;
class ColorSetter;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Views::ViewParts {

// The group's colour on the part; nothing without one.
void Tint(Effects::ColorSetter* part, Core::Gameplay::ColorGroup group);
// Played with no delay; nothing without a sound.
void PlaySound(Effects::AudioSourceExtended* sound, float transitionTime = 0.0f);
void StopSound(Effects::AudioSourceExtended* sound);
// Plays of the sound started; 0 without one.
int PlaysOf(const Effects::AudioSourceExtended* sound);
// Plays the clip from its start and then moves it to the normalized time.
void PlayAt(Effects::AnimationClipCache& cache, float normalizedTime);

} // namespace Assets::Scripts::LevelObjects::Views::ViewParts
