/*
 * Advances the engine's clock by frames and divides scaled time into fixed ticks. BeginFrame adds
 * to the running totals; BeginFixedTick then brings the fixed time up to the scaled total step by
 * step, leaving any remainder for later frames.
 */
#include "host/time/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace Host {

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f)
        throw std::invalid_argument("The time scale must be finite and not negative.");
    mTimeScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f)
        throw std::invalid_argument("The fixed delta time must be positive.");
    mFixedDeltaTime = seconds;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f)
        throw std::invalid_argument("The maximum delta time must be positive.");
    mMaximumDeltaTime = seconds;
}

void Time::BeginFrame(float unscaledSeconds) {
    if (!std::isfinite(unscaledSeconds) || unscaledSeconds < 0.0f)
        throw std::invalid_argument("A frame cannot take a negative or non-finite time.");
    if (mPacing > 0) {
        const auto now = std::chrono::steady_clock::now();
        mPaceDue += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(unscaledSeconds));
        // A smaller delay keeps the old due time, so the following frames wait less until they
        // catch up.
        if (now - mPaceDue > std::chrono::duration<double>(mMaximumDeltaTime))
            mPaceDue = now;
        else if (now < mPaceDue)
            std::this_thread::sleep_until(mPaceDue);
    }
    ++mFrameCount;
    mInFixedStep = false;
    mUnscaledDeltaTime = unscaledSeconds;
    // The cap comes before the scale: a 1 s frame with a cap of 0.25 and a scale of 2 advances
    // scaled time by 0.5 s, unscaled time by 1 s.
    mDeltaTime = std::min(unscaledSeconds, mMaximumDeltaTime) * mTimeScale;
    mUnscaledTime += static_cast<double>(mUnscaledDeltaTime);
    mRealtimeSinceStartup.store(mUnscaledTime, std::memory_order_relaxed);
    mTime += static_cast<double>(mDeltaTime);
}

void Time::PaceOnRealClock(bool on) {
    if (on && mPacing++ == 0) mPaceDue = std::chrono::steady_clock::now();
    if (!on && mPacing > 0) --mPacing;
}

bool Time::BeginFixedTick() {
    const double next = mFixedTime + static_cast<double>(mFixedDeltaTime);
    // With a step of 1/64 s, a first frame of 0.04 s yields two ticks, up to 0.03125.
    if (next > mTime) {
        mInFixedStep = false;
        return false;
    }
    mFixedTime = next;
    mInFixedStep = true;
    return true;
}

} // namespace Host
