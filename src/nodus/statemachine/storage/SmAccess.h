#pragma once

#include <cstdint>

namespace Nodus::StateMachine {

// A tag for editors and viewers; the machine keeps it but never consults it.
enum class SmAccess : std::int32_t {
    R = 0,
    W = 1,
    RW = 2,
    T = 3,
    C = 4,
};

} // namespace Nodus::StateMachine
