#include "host/content/HostClasses.h"

#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"

namespace Host {

void DeclareAnimation(ClassTable& table) {
    AnimationClip::Declare(table);
    Animation::Declare(table);
}

} // namespace Host
