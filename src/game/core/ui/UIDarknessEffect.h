#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/gameplay/IScreenFade.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Core::UI {

// A full-screen fade: darkness from 0 (clear) to 1 (black), shown as the alpha of a full-screen image. Fades
// move at ChangingSpeed darkness units per second of clamped unscaled time, so they run while the game is
// paused. The effect's object is active only while there is darkness to show.
class UIDarknessEffect : public Host::SceneComponent, public Gameplay::IScreenFade {
public:
    static constexpr float DarkValue = 1.0f;
    static constexpr float LightValue = 0.0f;
    static constexpr float DefaultChangingSpeed = 0.5f;

    // Template-set: the overlay whose alpha is the darkness.
    Host::Image* OverAllScreenImage = nullptr;

    float Darkness() const { return mDarknessValue; }
    float Target() const { return mEndDarknessValue; }
    // A fade runs (or waits out its frame delay).
    bool IsFading() const { return mUpdating; }

    float ChangingSpeed() const { return mChangingSpeed; }
    // A speed not greater than 0 (NaN too) fails with ArgumentException, keeping the old speed.
    void SetChangingSpeed(float value) override;

    // The speed that reaches the value, or full darkness, in the time; unbounded for no time (0 or less).
    float CalculateSpeed(float desiredValue, float desiredTime) const;
    float CalculateDarknessSpeed(float desiredTime) const override;
    // Seconds a fade to full darkness, or back to clear, still takes at the current speed.
    float CalculateDarknessRestTime() const override;
    float CalculateBackToLightRestTime() const override;

    void PlungeIntoDarkness(bool smooth = true) override;
    // A smooth return starts two frames after it was asked for.
    void BackToTheLight(bool smooth = true) override;
    // Fades from the current darkness to the value; a value already aimed at is ignored. A fade that takes
    // no time (an unbounded speed) lands at once.
    void SmoothChange(float value);
    void ForceChange(float darknessValue);

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    void SetDarknessValueToImage();

    float mDarknessValue = 0.0f;
    float mStartDarknessValue = 0.0f;
    float mEndDarknessValue = 0.0f;
    float mChangingSpeed = DefaultChangingSpeed;
    float mSmoothTimer = 0.0f;
    float mSmoothChangingTime = 0.0f;
    bool mFrameDelayEnable = false;
    int mFramesCountInFrameDelay = 2;
    int mFramesCounter = 0;
    // The per-frame update is on.
    bool mUpdating = false;
};

} // namespace Assets::Scripts::Core::UI
