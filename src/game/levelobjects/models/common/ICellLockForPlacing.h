#pragma once

namespace Assets::Scripts::LevelObjects::Models::Common {

// A level object in whose cells the girder tool places no block while PlacingLocked holds.
class ICellLockForPlacing {
public:
    virtual ~ICellLockForPlacing() = default;

    virtual bool PlacingLocked() const = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
