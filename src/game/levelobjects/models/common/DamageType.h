/*
 * Numbers the kinds of damage a hit can carry, from 0 to 12.
 */
#pragma once

#include <cstdint>

namespace Assets::Scripts::LevelObjects::Models::Common {

enum class DamageType : std::int32_t {
    Physical = 0,
    Acid = 1,
    Virus = 2,
    Electrical = 3,
    Fire = 4,
    Radiation = 5,
    RadiationSubstance = 6,
    Pressure = 7,
    Optical = 8,
    Plasma = 9,
    RadiationSteam = 10,
    Rust = 11,
    // No taker contract in DamageContracts.h bears this name.
    FermaGun = 12,
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
