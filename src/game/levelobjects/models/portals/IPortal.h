#pragma once

namespace Assets::Scripts::LevelObjects::Models::Portals {

// Marks a door or gate of the level, whatever drives its stroke.
class IPortal {
public:
    virtual ~IPortal() = default;
};

} // namespace Assets::Scripts::LevelObjects::Models::Portals
