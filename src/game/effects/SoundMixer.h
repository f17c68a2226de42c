#pragma once

#include "game/effects/SoundGroup.h"
#include "host/core/Ref.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::Core {
class GameContext;
class SmoothValueChanger;
} // namespace Assets::Scripts::Core

namespace Assets::Scripts::Effects {

class AudioSourceExtended;
class ISoundVolumeManagerListener;

// One game's mixer: the player's volume per sound group, one global scale that ramps smoothly (to mute
// everything around an advert), the listeners told of both, and the synchronisation groups of the game's
// sources. SoundVolumeManager is the same mixer for the shell and the interface; a level's sounds reach it
// through their level. Main thread only.
class SoundMixer {
public:
    using SyncGroup = std::vector<Host::Ref<AudioSourceExtended>>;

    SoundMixer();
    // The sources still listening forget it.
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    static SoundMixer& Of(Core::GameContext& game);

    void AddListener(ISoundVolumeManagerListener* listener);
    // Removes the first registration of the listener.
    void RemoveListener(ISoundVolumeManagerListener* listener);
    const std::vector<ISoundVolumeManagerListener*>& Listeners() const { return mListeners; }

    // The group's volume times the global scale.
    float GetVolume(SoundGroup group) const;
    // Stores the group's volume and tells that group's listeners, in the order they registered.
    void SetVolume(float value, SoundGroup group);
    // Tells the group's listeners to pause or resume.
    void ChangePauseState(bool pause, SoundGroup group);

    // Ramp the global scale to 0 or back to 1 over the time in seconds (at once for 0 or less), whatever the
    // present scale; every listener of either group is told of each step.
    void MuteAll(float time);
    void UnmuteAll(float time);
    // One step of the ramp on the application's clamped unscaled frame time; once per displayed frame.
    void ManagedUpdate();
    // The same step on the frame time given.
    void ManagedUpdate(float clampedUnscaledDeltaTime);

    // The synchronisation group of the name, made empty when there is none; none for FindSyncGroup.
    SyncGroup& GetSyncGroup(std::string_view name);
    SyncGroup* FindSyncGroup(std::string_view name);

    // Both volumes and the global scale at 1, no listeners, no synchronisation groups.
    void Reset();

private:
    void ChangeScale(float value, float time);
    void OnScaleChanged();
    // The sources listening find the mixer of their level's game again, unless that game ended.
    void ForgetSources(bool gameEnded);
    template <class Tell> void TellGroup(SoundGroup group, Tell tell);

    std::vector<ISoundVolumeManagerListener*> mListeners;
    std::array<float, 2> mVolumes{1.0f, 1.0f};
    std::array<float, 2> mVolumesScale{1.0f, 1.0f};
    // On the clamped unscaled clock, so that it runs while the game is paused.
    std::unique_ptr<Core::SmoothValueChanger> mVolumeScaleLevel;
    std::map<std::string, SyncGroup, std::less<>> mSyncGroups;
};

} // namespace Assets::Scripts::Effects
