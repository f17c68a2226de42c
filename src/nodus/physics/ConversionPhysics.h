#pragma once

#include "nodus/base/Direction2.h"
#include "nodus/physics/PxLayer.h"

#include <cstdint>

namespace Nodus::Conversion {

// The two layer masks share at least one bit.
constexpr bool Check(Physics::PxLayer layer, Physics::PxLayer filter) {
    return Physics::HasAny(layer, filter);
}

// Every side of the filter is set; an empty filter always passes.
constexpr bool Check(Physics::PxTransparent transparent, Physics::PxTransparent filter) {
    return (transparent & filter) == filter;
}

constexpr bool Check(Physics::PxTransparent transparent, Direction2 direction) {
    const Physics::PxTransparent flag = Physics::ToTransparent(direction);
    return flag != Physics::PxTransparent::None && (transparent & flag) == flag;
}

} // namespace Nodus::Conversion
