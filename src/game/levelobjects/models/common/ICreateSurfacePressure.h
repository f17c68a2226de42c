#pragma once

namespace Assets::Scripts::LevelObjects::Models::Common {

// Marks a body that presses the pressure sensors it stands on.
class ICreateSurfacePressure {
public:
    virtual ~ICreateSurfacePressure() = default;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
