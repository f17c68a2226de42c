/*
 * Helpers that views call on their optional effect parts. The tint and sound helpers test the
 * pointer first, so a caller can pass a part its template left unset; the clip helper takes a
 * reference and therefore needs a real cache.
 */
#include "game/levelobjects/views/ViewParts.h"

#include "game/effects/AnimationClipCache.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/ComponentWithColorGroup.h"
#include "game/effects/materials/ColorSetter.h"

namespace Assets::Scripts::LevelObjects::Views::ViewParts {

void Tint(Effects::ColorSetter* part, Core::Gameplay::ColorGroup group) {
    // The group is turned into a colour only when there is a part to take it.
    if (part != nullptr) part->SetValue(Effects::ComponentWithColorGroup::ToColor(group));
}

void PlaySound(Effects::AudioSourceExtended* sound, float transitionTime) {
    if (sound != nullptr) sound->Play(0.0f, transitionTime);
}

void StopSound(Effects::AudioSourceExtended* sound) {
    if (sound != nullptr) sound->Stop(0.0f, 0.0f);
}

int PlaysOf(const Effects::AudioSourceExtended* sound) {
    return sound != nullptr ? sound->PlayCount() : 0;
}

void PlayAt(Effects::AnimationClipCache& cache, float normalizedTime) {
    // Playing rewinds the clip, so the time is set after.
    cache.Play();
    cache.SetNormalizedTime(normalizedTime);
}

} // namespace Assets::Scripts::LevelObjects::Views::ViewParts
