#pragma once

#include <cstdint>

namespace Assets::Scripts::Core {

// What a progress change asks of its subscribers: redraw every progress value they show, or only the one
// variable named by the key.
enum class ProgressEventType : std::int32_t { ReloadAll = 0, Normal = 1 };

} // namespace Assets::Scripts::Core
