#pragma once

#include "game/effects/SoundGroup.h"

namespace Assets::Scripts::Effects {

class ISoundVolumeManagerListener;

// The mixer of the calling thread's game (SoundMixer), for the shell and the interface: the player's volume
// per sound group, times a global scale, told to the group's listeners. Level objects and views reach their
// game's mixer through their level instead. Main thread only.
class SoundVolumeManager {
public:
    SoundVolumeManager() = delete;

    static void AddListener(ISoundVolumeManagerListener* listener);
    // Removes the first registration of the listener.
    static void RemoveListener(ISoundVolumeManagerListener* listener);

    // The group's volume times the global scale.
    static float GetVolume(SoundGroup group);
    // Stores the group's volume and tells that group's listeners, in the order they registered.
    static void SetVolume(float value, SoundGroup group);
    // Tells the group's listeners to pause or resume.
    static void ChangePauseState(bool pause, SoundGroup group);

    // Ramp the global scale to 0 or back to 1 over the time in seconds (at once for 0); every listener of
    // either group is told of each step.
    static void MuteAll(float time);
    static void UnmuteAll(float time);
    // One step of the ramp on the application's clamped unscaled frame time; once per displayed frame.
    static void ManagedUpdate();

    // Both volumes and the global scale at 1, no listeners.
    static void Reset();
};

} // namespace Assets::Scripts::Effects
