/*
 * Tells how far the start of the online services platform got.
 */
#pragma once

#include <cstdint>

namespace Assets::Scripts::Core::Services {

enum class OnlineServicesStatus : std::int32_t { NotInitialized = 0, Initialized = 1, Error = 2 };

} // namespace Assets::Scripts::Core::Services
