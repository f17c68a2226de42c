#pragma once

namespace Assets::Scripts::Core::Gameplay {

// The music's volume level as level scripts ramp it: down for a scene and back to where it was.
class IMusicVolume {
public:
    virtual ~IMusicVolume() = default;

    virtual float Volume() const = 0;
    // A smooth change ramps to the level; otherwise it is there at once.
    virtual void ChangeVolume(float value, bool smooth) = 0;
};

} // namespace Assets::Scripts::Core::Gameplay
