#pragma once

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The class-table mark of the mob classes: the level's actors besides the hero, which reports follow.
inline constexpr const char* MobMark = "Mob";

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
