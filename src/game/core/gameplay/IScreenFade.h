#pragma once

namespace Assets::Scripts::Core::Gameplay {

// A full-screen fade of the interface, as level objects drive it: into darkness and back, smoothly or at
// once, at a speed they choose.
class IScreenFade {
public:
    virtual ~IScreenFade() = default;

    virtual void PlungeIntoDarkness(bool smooth = true) = 0;
    virtual void BackToTheLight(bool smooth = true) = 0;
    // A speed not greater than 0 (NaN too) fails with ArgumentException, keeping the old speed.
    virtual void SetChangingSpeed(float value) = 0;
    // The speed that reaches full darkness in the time; unbounded for no time (0 or less).
    virtual float CalculateDarknessSpeed(float desiredTime) const = 0;
    // Seconds a fade to full darkness, or back to clear, still takes at the current speed.
    virtual float CalculateDarknessRestTime() const = 0;
    virtual float CalculateBackToLightRestTime() const = 0;
};

} // namespace Assets::Scripts::Core::Gameplay
