#pragma once

#include "game/effects/SoundGroup.h"

namespace Assets::Scripts::Effects {

// A sound that follows the volume and the pause state of its group.
class ISoundVolumeManagerListener {
public:
    virtual ~ISoundVolumeManagerListener() = default;

    virtual SoundGroup GetGroup() const = 0;
    virtual void OnVolumeChanged() = 0;
    virtual void OnPauseStateChanged(bool pause) = 0;

protected:
    ISoundVolumeManagerListener() = default;
    ISoundVolumeManagerListener(const ISoundVolumeManagerListener&) = default;
    ISoundVolumeManagerListener& operator=(const ISoundVolumeManagerListener&) = default;
};

} // namespace Assets::Scripts::Effects
