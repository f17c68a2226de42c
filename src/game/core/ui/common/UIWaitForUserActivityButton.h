#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/common/UIClickArea.h"
#include "game/effects/AnimationClipCache.h"
#include "host/core/Fwd.h"

#include <string>

namespace Assets::Scripts::Core::UI {

// The continue button: idle and deaf to presses until made available, then it plays its waiting clip and
// clicks like a button.
class UIWaitForUserActivityButton : public UIClickArea {
public:
    // Template-set: the animation and the names of its two clips.
    Host::Animation* Animation = nullptr;
    std::string IdleClip = "Idle";
    std::string WaitingClip = "Waiting";
    // Template-set: the two clips themselves; where given they are played in place of the names.
    Host::AnimationClip* Idle = nullptr;
    Host::AnimationClip* Wait = nullptr;

    // Starts idle and unavailable.
    void ManagedAwake();
    // Drops a press in progress, then takes presses (playing the waiting clip) or ignores them (idle).
    void ChangeAvailableState(bool available);
    void Active(bool active);
    bool IsAvailable() const { return mAvailable; }

    static void Declare(ClassTable& table);

private:
    bool mAvailable = false;
    Effects::AnimationClipCache mIdle;
    Effects::AnimationClipCache mWait;
};

} // namespace Assets::Scripts::Core::UI
