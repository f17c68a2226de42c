#pragma once

// Forward declarations of the level, so headers include little.
namespace Assets::Scripts::Core::Gameplay {

class BaseLevel;
class Level;
struct LevelServices;
class LevelWorld;

} // namespace Assets::Scripts::Core::Gameplay
