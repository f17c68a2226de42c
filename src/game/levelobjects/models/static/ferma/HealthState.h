#pragma once

#include <cstdint>

namespace Assets::Scripts::LevelObjects::Models::Static {

// How far a girder block has fallen apart; it only goes forward.
enum class HealthState : std::int32_t {
    Normal = 0,
    Damaged = 1,
    Destroying = 2,
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
