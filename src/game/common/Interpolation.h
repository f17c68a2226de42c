#pragma once

#include "host/core/Vector3.h"

#include <cstdint>

namespace Assets::Scripts::Common {

// Relative: each update is given the time elapsed since the previous one. Absolute: a clock reading.
enum class TimeValueType : std::int32_t { Relative = 0, Absolute = 1 };

// A spring smoother: the position moves toward the target with a pull proportional to the distance left
// (springs), and each step decays by the damping.
class Interpolation {
public:
    explicit Interpolation(TimeValueType timeValueType = TimeValueType::Relative);
    explicit Interpolation(const Host::Vector3& position);

    // The first point places the smoother there; later ones move the target.
    void AddPoint(const Host::Vector3& position);
    void Update(float timeValue);
    void Reset(const Host::Vector3& value);

    const Host::Vector3& CurrentPosition() const { return mCurrentPosition; }
    const Host::Vector3& NeedPosition() const { return mNeedPosition; }

    float Springs() const { return mSprings; }
    // Values below 1 become 1.
    void SetSprings(float value) { mSprings = value < 1.0f ? 1.0f : value; }
    float Damping() const { return mDamping; }
    void SetDamping(float value) { mDamping = value < 1.0f ? 1.0f : value; }

private:
    void InnerReset(const Host::Vector3& position);

    Host::Vector3 mNeedPosition;
    Host::Vector3 mOldNeedPosition;
    Host::Vector3 mCurrentPosition;
    Host::Vector3 mCurrentOffset;
    Host::Vector3 mRealLen;
    float mSprings = 10.0f;
    float mDamping = 4.5f;
    bool mInitialized = false;
    TimeValueType mTimeValueType = TimeValueType::Relative;
    float mOldTimeValue = 0.0f;
    bool mTimeInitialized = false;
};

} // namespace Assets::Scripts::Common
