#include "host/animation/AnimationClip.h"

#include "host/content/TypeRegistry.h"

namespace Host {

void AnimationClip::Register(TypeRegistry& types) {
    types.Register<AnimationClip>("AnimationClip").Field("length", &AnimationClip::length);
}

} // namespace Host
