#pragma once

#include <cstdint>

namespace Assets::Scripts::LevelObjects::Models::Strategies {

// How a support carries the bodies that stand on it.
enum class BehaviourType : std::int32_t {
    // Standing; its speed is averaged with the other carrying supports.
    Elevator = 0,
    // Standing; the carried speed is the sum of the supports up to and including this one.
    CatapultAsElevator = 1,
    // Nothing standing on it counts as standing.
    Catapult = 2,
};

constexpr bool IsCatapultType(BehaviourType type) {
    return type == BehaviourType::CatapultAsElevator || type == BehaviourType::Catapult;
}

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
