#pragma once

namespace Assets {

// A behaviour of an animation state that does nothing on the state's updates.
class DisableAnimationOnStateEnter {
public:
    virtual ~DisableAnimationOnStateEnter() = default;

    virtual void OnStateUpdate() {}
};

} // namespace Assets
