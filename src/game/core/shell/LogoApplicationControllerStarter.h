#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/tasks/Task.h"
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core {

// On an object of the first scene: plays the logo and starts the application meanwhile; once both are over
// the progress manager chooses the first level and has it loaded. A failed start-up is logged and the logo
// scene stays.
class LogoApplicationControllerStarter : public Host::SceneComponent {
public:
    // Editor-set: the animation that shows the logo and the clip it plays.
    Host::Animation* Logo = nullptr;
    Host::AnimationClip* LogoClip = nullptr;

    // Both the logo wait and the start-up are over, whatever their outcome.
    bool IsFinished() const { return mRun.IsCompleted(); }

    static void Declare(ClassTable& table);

protected:
    void Start() override;

private:
    Host::Task<void> Run();

    Host::Task<void> mRun;
};

} // namespace Assets::Scripts::Core
