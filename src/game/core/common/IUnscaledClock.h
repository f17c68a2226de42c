#pragma once

namespace Assets::Scripts::Core {

// The application's clamped unscaled time, for what animates on while the game is paused and cannot reach
// the application itself.
class IUnscaledClock {
public:
    virtual ~IUnscaledClock() = default;

    // Seconds since the application's first frame, each frame counted at most its maximum length.
    virtual float ClampedUnscaledTime() const = 0;
};

} // namespace Assets::Scripts::Core
