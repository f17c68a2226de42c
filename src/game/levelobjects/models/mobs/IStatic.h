#pragma once

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// Marks a level object that never moves.
class IStatic {
public:
    virtual ~IStatic() = default;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
