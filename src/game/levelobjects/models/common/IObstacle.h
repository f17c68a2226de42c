#pragma once

namespace Assets::Scripts::LevelObjects::Models::Common {

// Marks the owner of a compensator that every probe of the movement strategies treats as solid, whoever
// the compensator lets through.
class IObstacle {
public:
    virtual ~IObstacle() = default;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
