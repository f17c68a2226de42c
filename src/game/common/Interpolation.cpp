/*
 * Moves a position smoothly toward a target. AddPoint stores the target and the pull toward it,
 * and Update turns that pull into an offset, damps it and adds it to the position.
 */
#include "game/common/Interpolation.h"

namespace Assets::Scripts::Common {

Interpolation::Interpolation(TimeValueType timeValueType) : mTimeValueType(timeValueType) {}

Interpolation::Interpolation(const Host::Vector3& position) {
    Reset(position);
}

void Interpolation::AddPoint(const Host::Vector3& position) {
    if (!mInitialized) {
        Reset(position);
        return;
    }
    mNeedPosition = position;
    mRealLen = (position - mCurrentPosition) * mSprings;
}

void Interpolation::Update(float timeValue) {
    // A target that stays put is pulled at again from where the position has got to.
    if ((mNeedPosition - mOldNeedPosition).sqrMagnitude() < 9.9999994e-11f) AddPoint(mNeedPosition);

    float dt = timeValue;
    if (mTimeValueType == TimeValueType::Absolute) {
        // The first absolute reading has no predecessor, so it contributes no time and just sets
        // the baseline.
        dt = mTimeInitialized ? timeValue - mOldTimeValue : 0.0f;
        mOldTimeValue = timeValue;
        mTimeInitialized = true;
    }
    mOldNeedPosition = mNeedPosition;
    // From rest, with distance 1, springs 10, damping 4.5 and dt 0.1, the offset is 10 * 0.1 /
    // 4.5, about 0.222.
    mCurrentOffset = (mCurrentOffset + mRealLen * dt) / mDamping;
    mCurrentPosition = mCurrentPosition + mCurrentOffset;
}

void Interpolation::Reset(const Host::Vector3& value) {
    InnerReset(value);
    mInitialized = true;
}

// mRealLen may stay stale here: with old and new target equal, the next Update recomputes it
// through AddPoint.
void Interpolation::InnerReset(const Host::Vector3& position) {
    mNeedPosition = position;
    mOldNeedPosition = position;
    mCurrentPosition = position;
    mCurrentOffset = Host::Vector3::zero();
}

} // namespace Assets::Scripts::Common
