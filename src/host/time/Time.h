#pragma once

#include <atomic>
#include <chrono>

namespace Host {

// The engine's clock. Frame times are floats; the running totals are kept as doubles, in which sums of float
// frame times are exact, so tick counts never drift. Inside a fixed tick deltaTime() is the fixed delta and
// time() the fixed time.
class Time {
public:
    static constexpr float DefaultFixedDeltaTime = 1.0f / 64.0f;
    static constexpr float DefaultMaximumDeltaTime = 1.0f / 3.0f;

    float deltaTime() const { return mInFixedStep ? mFixedDeltaTime : mDeltaTime; }
    float unscaledDeltaTime() const { return mUnscaledDeltaTime; }
    float timeScale() const { return mTimeScale; }
    // Throws invalid_argument for a negative or non-finite scale.
    void SetTimeScale(float scale);
    float fixedDeltaTime() const { return mFixedDeltaTime; }
    // Throws invalid_argument unless positive and finite.
    void SetFixedDeltaTime(float seconds);
    // The most scaled time one frame may advance, and so the most fixed ticks it gathers.
    float maximumDeltaTime() const { return mMaximumDeltaTime; }
    void SetMaximumDeltaTime(float seconds);
    int frameCount() const { return mFrameCount; }
    bool inFixedTimeStep() const { return mInFixedStep; }

    float time() const { return static_cast<float>(timeAsDouble()); }
    double timeAsDouble() const { return mInFixedStep ? mFixedTime : mTime; }
    float unscaledTime() const { return static_cast<float>(mUnscaledTime); }
    double unscaledTimeAsDouble() const { return mUnscaledTime; }
    float fixedTime() const { return static_cast<float>(mFixedTime); }
    double fixedTimeAsDouble() const { return mFixedTime; }
    // Seconds since the engine started, on its clock (the unscaled time as of the current frame). Unlike
    // the rest of the clock it may be read from any thread, so logs from workers can be stamped.
    float realtimeSinceStartup() const {
        return static_cast<float>(mRealtimeSinceStartup.load(std::memory_order_relaxed));
    }

    // Starts a frame that took unscaledSeconds of real (or simulated) time.
    void BeginFrame(float unscaledSeconds);

    // Paced on the real clock, while at least one holder asks (each true counts, each false takes one
    // off): a frame begins only once the steady clock has gone past the lengths of the frames before it
    // since pacing began, so the simulated time keeps step with real time for a peer watching from outside.
    // Frames keep the lengths they are given, so what runs is the same; a frame late by more than the
    // maximum delta is not made up for, pacing starts again from it.
    void PaceOnRealClock(bool on);
    bool pacedOnRealClock() const { return mPacing > 0; }
    // Enters the next fixed tick when the scaled time has gathered one; false when there is none.
    bool BeginFixedTick();
    void EndFixedTicks() { mInFixedStep = false; }

private:
    float mDeltaTime = 0.0f;
    float mUnscaledDeltaTime = 0.0f;
    float mTimeScale = 1.0f;
    float mFixedDeltaTime = DefaultFixedDeltaTime;
    float mMaximumDeltaTime = DefaultMaximumDeltaTime;
    int mFrameCount = 0;
    bool mInFixedStep = false;
    double mTime = 0.0;
    double mUnscaledTime = 0.0;
    double mFixedTime = 0.0;
    std::atomic<double> mRealtimeSinceStartup{0.0};
    int mPacing = 0;
    std::chrono::steady_clock::time_point mPaceDue;
};

} // namespace Host
