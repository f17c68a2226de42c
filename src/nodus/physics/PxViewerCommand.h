#pragma once

#include <cstdint>

namespace Nodus::Physics {

// Kinds of the records the scene streams to physics viewers.
enum class PxViewerCommand : std::int32_t {
    EndFrame = 0,
    CreateBody = 1,
    DestroyBody = 2,
    ChangeBody = 3,
    AreaCast = 4,
    RayCast = 5,
};

} // namespace Nodus::Physics
