#pragma once

#include <cstdint>

namespace Assets::Scripts::Core::Storage {

// Where a progress write goes: the saved set, written to the progress file, or the in-memory set, kept
// until the application ends.
enum class SaveType : std::int32_t { Storage = 0, Memory = 1 };

} // namespace Assets::Scripts::Core::Storage
