/*
 * Forwards each static call to the SoundMixer of the current game and keeps no state of its own.
 * Volumes, listeners and ramp therefore belong to whichever game is current at the time of the
 * call.
 */
#include "game/effects/SoundVolumeManager.h"
#include "game/core/GameContext.h"

#include "game/effects/SoundMixer.h"

namespace Assets::Scripts::Effects {

namespace SoundVolumeManagerMixer {

// Looked up anew on each call and not cached, so a listener must be removed while the game it was
// added under is current.
SoundMixer& CurrentMixer() {
    return SoundMixer::Of(Core::GameContext::Current());
}

} // namespace SoundVolumeManagerMixer

using SoundVolumeManagerMixer::CurrentMixer;

void SoundVolumeManager::AddListener(ISoundVolumeManagerListener* listener) {
    CurrentMixer().AddListener(listener);
}

void SoundVolumeManager::RemoveListener(ISoundVolumeManagerListener* listener) {
    CurrentMixer().RemoveListener(listener);
}

float SoundVolumeManager::GetVolume(SoundGroup group) {
    return CurrentMixer().GetVolume(group);
}

void SoundVolumeManager::SetVolume(float value, SoundGroup group) {
    CurrentMixer().SetVolume(value, group);
}

void SoundVolumeManager::ChangePauseState(bool pause, SoundGroup group) {
    CurrentMixer().ChangePauseState(pause, group);
}

void SoundVolumeManager::MuteAll(float time) {
    CurrentMixer().MuteAll(time);
}

void SoundVolumeManager::UnmuteAll(float time) {
    CurrentMixer().UnmuteAll(time);
}

void SoundVolumeManager::ManagedUpdate() {
    CurrentMixer().ManagedUpdate();
}

// This drops the mixer's synchronisation groups as well.
void SoundVolumeManager::Reset() {
    CurrentMixer().Reset();
}

} // namespace Assets::Scripts::Effects
