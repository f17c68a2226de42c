#pragma once

namespace Assets::Scripts::Core::Gameplay {

// The music player's level as level scripts turn it down for a scene and back afterwards.
class IMusicVolume {
public:
    virtual ~IMusicVolume() = default;

    virtual float Volume() const = 0;
    // Smooth: the level approaches the value at the player's speed; otherwise it is set at once.
    virtual void ChangeVolume(float value, bool smooth) = 0;
};

} // namespace Assets::Scripts::Core::Gameplay
