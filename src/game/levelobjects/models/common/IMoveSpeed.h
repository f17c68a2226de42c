#pragma once

namespace Assets::Scripts::LevelObjects::Models::Common {

// An object with an editor-set speed, in units per second.
class IMoveSpeed {
public:
    virtual ~IMoveSpeed() = default;

    virtual float GetMoveSpeed() const = 0;
    virtual void SetMoveSpeed(float speed) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
