#pragma once

namespace Assets::Scripts::LevelObjects::Views {

// A value that follows its target at a fixed rate, so the figure's animation eases into a new speed.
class SmoothFloat {
public:
    explicit SmoothFloat(float speed = 2.0f) : mSpeed(speed) {}

    void SetDerivedValue(float value) { mDerivedValue = value; }
    float DerivedValue() const { return mDerivedValue; }
    float Value() const { return mValue; }

    // Moves the value toward the target by the speed times the frame time, stopping at the target.
    void ManagedUpdate(float deltaTime) {
        const float step = mSpeed * deltaTime;
        if (mValue < mDerivedValue)
            mValue = mValue + step < mDerivedValue ? mValue + step : mDerivedValue;
        else
            mValue = mValue - step > mDerivedValue ? mValue - step : mDerivedValue;
    }

private:
    float mDerivedValue = 0.0f;
    float mValue = 0.0f;
    float mSpeed;
};

} // namespace Assets::Scripts::LevelObjects::Views
