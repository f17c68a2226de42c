/*
 * Registers the animation classes with the class table in one call, RuntimeAnimatorController
 * ahead of the two controllers that name it as their base, and Animator last.
 */
#include "host/content/HostClasses.h"

#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/Animator.h"
#include "host/animation/AnimatorController.h"
#include "host/animation/StateMachineBehaviour.h"

namespace Host {

void DeclareAnimation(ClassTable& table) {
    AnimationClip::Declare(table);
    Animation::Declare(table);
    RuntimeAnimatorController::Declare(table);
    AnimatorController::Declare(table);
    AnimatorOverrideController::Declare(table);
    StateMachineBehaviour::Declare(table);
    Animator::Declare(table);
}

} // namespace Host
