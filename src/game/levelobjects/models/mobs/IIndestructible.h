#pragma once

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// Marks a level object that no hit, explosion or squeeze removes; a gate stands on such a base.
class IIndestructible {
public:
    virtual ~IIndestructible() = default;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
