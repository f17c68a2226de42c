#pragma once

// Forward declarations of the level, so headers include little.
namespace Assets::Scripts::Core::Gameplay {

class BaseLevel;
class Level;

} // namespace Assets::Scripts::Core::Gameplay
