/*
 * The two volume groups; SoundMixer uses their values as array indexes.
 */
#pragma once

#include <cstdint>

namespace Assets::Scripts::Effects {

enum class SoundGroup : std::int32_t { Effects = 0, Music = 1 };

} // namespace Assets::Scripts::Effects
