#pragma once

#include <cstdint>

namespace Assets::Scripts::Core {

// States kept as int progress variables holding the enumerator's number.

// Of a story card or a code card, keyed by the card's id.
enum class CardState : std::int32_t { NotFound = 0, Collected = 1, Read = 2 };

// Of a machine the player pays loot to repair.
enum class RepairState : std::int32_t { Broken = 0, Fix = 1, Works = 2 };

// Whether and when to ask the player for a review.
enum class Critique : std::int32_t { None = 0, Later = 1, Ready = 2 };

// Whether the hub's level selector lets the player into a level.
enum class LevelAccessState : std::int32_t { Locked = 0, Open = 1 };

} // namespace Assets::Scripts::Core
