/*
 * Sorts keys by time as they enter through the constructor or SetKeys, so Evaluate can find the
 * neighbouring keys by binary search.
 */
#include "host/animation/AnimationCurve.h"

#include <algorithm>

namespace Host {

namespace AnimationCurveKeys {

void SortByTime(std::vector<Keyframe>& keys) {
    const auto earlier = [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; };
    // Keys that come in order are left as they are, which takes no scratch room.
    if (!std::is_sorted(keys.begin(), keys.end(), earlier)) std::stable_sort(keys.begin(), keys.end(), earlier);
}

} // namespace AnimationCurveKeys

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : mKeys(std::move(keys)) {
    AnimationCurveKeys::SortByTime(mKeys);
}

void AnimationCurve::SetKeys(std::span<const Keyframe> keys) {
    mKeys.assign(keys.begin(), keys.end());
    AnimationCurveKeys::SortByTime(mKeys);
}

AnimationCurve AnimationCurve::Linear01() {
    return AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (mKeys.empty()) return 0.0f;
    // Negated, so a NaN time gives the first key's value instead of reaching the search.
    if (!(time > mKeys.front().time)) return mKeys.front().value;
    if (!(time < mKeys.back().time)) return mKeys.back().value;
    // The time now lies strictly between the first and last key, so next has a key before it and
    // is not the end. Among inner keys of one time the last becomes the left neighbour, which
    // makes a step there.
    const auto next = std::upper_bound(mKeys.begin(), mKeys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (!(span > 0.0f)) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Slopes are per unit of time while s runs from 0 to 1, hence the factor span. Linear01 at
    // 0.25 gives 0.140625 + 0.15625 - 0.046875 = 0.25.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace Host
