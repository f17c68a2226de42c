#pragma once

#include "nodus/base/Direction2.h"

#include <cstdint>

namespace Nodus::Physics {

// The low bits give a body's kind, the higher ones its pushing rank.
enum class PxLayer : std::int32_t {
    None = 0,
    Trigger = 2,
    Body = 4,
    Compensator = 8,
    Effects = 16,
    Hero = 32,
    Npc = 64,
    Cargo = 128,
    Elevators = 256,
    Walls = 512,
    All = 14,
};

// Sides in the body's own frame; the flag of a direction d is 2 << d.
enum class PxTransparent : std::int32_t {
    None = 0,
    Right = 2,
    Top = 4,
    Left = 8,
    Bottom = 16,
};

// Trigger contact events.
enum class PxContact : std::int32_t {
    Begin = 1,
    Enter = 2,
    End = 4,
};

constexpr PxLayer operator|(PxLayer l, PxLayer r) {
    return static_cast<PxLayer>(static_cast<std::int32_t>(l) | static_cast<std::int32_t>(r));
}
constexpr PxLayer operator&(PxLayer l, PxLayer r) {
    return static_cast<PxLayer>(static_cast<std::int32_t>(l) & static_cast<std::int32_t>(r));
}
constexpr PxLayer operator~(PxLayer l) {
    return static_cast<PxLayer>(~static_cast<std::int32_t>(l));
}
constexpr PxTransparent operator|(PxTransparent l, PxTransparent r) {
    return static_cast<PxTransparent>(static_cast<std::int32_t>(l) | static_cast<std::int32_t>(r));
}
constexpr PxTransparent operator&(PxTransparent l, PxTransparent r) {
    return static_cast<PxTransparent>(static_cast<std::int32_t>(l) & static_cast<std::int32_t>(r));
}

// The rank bits of a layer, compared as signed numbers: several rank bits
// outrank the lowest of them alone.
constexpr std::int32_t ToRank(PxLayer layer) {
    return static_cast<std::int32_t>(layer) & ~static_cast<std::int32_t>(PxLayer::All);
}

constexpr bool HasAny(PxLayer layer, PxLayer bits) {
    return (static_cast<std::int32_t>(layer) & static_cast<std::int32_t>(bits)) != 0;
}

// Only a layer that is exactly Trigger computes contacts and moves without collision.
constexpr bool IsTrigger(PxLayer layer) {
    return layer == PxLayer::Trigger;
}

// The side flag of a direction; none for a value outside the four directions.
constexpr PxTransparent ToTransparent(Direction2 direction) {
    const auto d = static_cast<std::int32_t>(direction);
    if (d < 0 || d > 3) return PxTransparent::None;
    return static_cast<PxTransparent>(2 << d);
}

} // namespace Nodus::Physics
