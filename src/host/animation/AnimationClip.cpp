#include "host/animation/AnimationClip.h"

#include "host/content/ClassTableFields.h"

namespace Host {

void AnimationClip::Declare(ClassTable& table) {
    table.Class<AnimationClip>("AnimationClip").Field("length", &AnimationClip::length);
}

} // namespace Host
