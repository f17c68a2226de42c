#pragma once

namespace Assets::Scripts::LevelObjects::Models::Common {

// An object with an editor-set starting health.
class IHealth {
public:
    virtual ~IHealth() = default;

    virtual float GetHealth() const = 0;
    virtual void SetHealth(float health) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
