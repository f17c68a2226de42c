#pragma once

#include <cstdint>
#include <string>

namespace Assets::Scripts::Core::Gameplay {

class Level;

// A 64-bit digest of what a level's play depends on: its step clock; every physics body in id order with its
// position, old position, speeds, boxes, orientation, layer, side flags, hit flags and contacts; every
// machine in id order with its layers' current states and its variables; and the level's queues (pending
// high and low signals, queued creations and destructions, the registry's size). Floats enter by their exact
// bits, so two runs match only when they computed the very same values. Reading it changes nothing.
std::uint64_t LevelDigest(const Level& level);

// The digest as 16 lower-case hexadecimal digits.
std::string DigestText(std::uint64_t digest);

} // namespace Assets::Scripts::Core::Gameplay
