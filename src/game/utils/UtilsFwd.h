#pragma once

// Forward declarations of the game's shared utilities, so headers include little.
namespace Assets::Scripts::Utils {

class BoundsRect;

} // namespace Assets::Scripts::Utils
