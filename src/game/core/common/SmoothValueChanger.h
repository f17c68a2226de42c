#pragma once

#include "nodus/base/Event.h"

#include <cstdint>

namespace Assets::Scripts::Core {

// A float that moves toward its desired value at a speed per second, on the game's scaled frame time or on
// the application's clamped unscaled one (which runs during the pause).
class SmoothValueChanger {
public:
    enum class TimeSource : std::int32_t { DeltaTime = 0, UnscaledDeltaTime = 1 };
    static constexpr float Tolerance = 0.001f;

    SmoothValueChanger(float value, float speed, TimeSource source = TimeSource::DeltaTime);

    // Raised after every move and every forced value.
    Nodus::Event<> OnChanged;

    float mDesiredValue;
    float mValue;
    float mSpeed;

    float Value() const { return mValue; }
    // The target only; the value moves there at the speed.
    void Change(float value) { mDesiredValue = value; }
    // Value and target at once.
    void ForceSet(float value);
    // One frame's move toward the target, never past it; false when already within the tolerance.
    bool ManagedUpdate();
    // The same with the frame time given.
    bool ManagedUpdate(float deltaTime);

private:
    TimeSource mSource;
};

} // namespace Assets::Scripts::Core
