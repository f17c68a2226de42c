#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Routine.h"
#include "host/core/SceneComponent.h"

namespace Host {
class Animation;
class AnimationClip;
} // namespace Host

namespace Assets::Scripts::Core::UI {

// Loops a clip in unscaled time, so interface animations go on while the game is paused. A clip that does
// not loop is shown frozen at its first frame.
class UIAnimationPlayer : public Host::SceneComponent {
public:
    Host::Animation* Animation = nullptr;

    // Stops the clip playing now, if any.
    void Play(const Host::AnimationClip* clip);
    bool Playing() const { return IsRoutineRunning(mRoutine); }

    static void Declare(ClassTable& table);

private:
    Host::Routine PlayClip(const Host::AnimationClip* clip);

    Host::RoutineHandle mRoutine;
};

} // namespace Assets::Scripts::Core::UI
