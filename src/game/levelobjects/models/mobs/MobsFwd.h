#pragma once

// Forward declarations of the mobs, so headers include little.
namespace Assets::Scripts::LevelObjects::Models::Mobs {

class BallLightingModel;
class LaserModel;
class IDangerous;
class IMetal;
class INpc;

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
