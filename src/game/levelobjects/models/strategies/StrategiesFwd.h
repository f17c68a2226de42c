#pragma once

// Forward declarations of the behaviour strategies, so headers include little.
namespace Assets::Scripts::LevelObjects::Models::Strategies {

class BallLightingStrategy;
class GarbageBriquetteStrategy;
class ItemLandingStandardStrategy;
class LandingStandardStrategy;
class ManagedObjectBehaviorStrategyDirection;
class ManagedObjectBehaviorStrategyFlip;
class MagnetStrategy;
class SpringObjectBehaviorStrategy;

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
