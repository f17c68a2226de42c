#pragma once

#include "host/content/FieldTraits.h"

#include <span>
#include <vector>

namespace Host {

// One key of a curve: the value at the time and the slopes on either side of it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A value over time through keys with tangents: cubic Hermite between neighbouring keys, held at the first
// and last key's values outside them. A curve without keys is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys in order of time (they are sorted).
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // From (0, 0) to (1, 1) with slope 1 throughout.
    static AnimationCurve Linear01();

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return mKeys; }
    // Replaces the keys by these (sorted by time, in their order among equal times), reusing the room the
    // curve has.
    void SetKeys(std::span<const Keyframe> keys);
    // 0 for a curve without keys.
    float firstKeyTime() const { return mKeys.empty() ? 0.0f : mKeys.front().time; }
    float lastKeyTime() const { return mKeys.empty() ? 0.0f : mKeys.back().time; }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> mKeys;
};

inline bool operator==(const Keyframe& a, const Keyframe& b) {
    return a.time == b.time && a.value == b.value && a.inTangent == b.inTangent && a.outTangent == b.outTangent;
}

// A curve is a list of keys, each [time, value] or [time, value, inTangent, outTangent].
template <> struct FieldTraits<AnimationCurve> {
    static std::string TypeName() { return "AnimationCurve"; }
    static nlohmann::json ToJson(const AnimationCurve& curve, References&) {
        nlohmann::json keys = nlohmann::json::array();
        for (const Keyframe& key : curve.keys())
            keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
        return keys;
    }
    static AnimationCurve FromJson(const nlohmann::json& j, References&) {
        if (!j.is_array()) throw std::invalid_argument("expected a list of keys");
        std::vector<Keyframe> keys;
        for (const nlohmann::json& key : j) {
            detail::NumberArray(key, 2, 4, "[time, value] or [time, value, inTangent, outTangent]");
            if (key.size() == 3) throw std::invalid_argument("a key has both tangents or none");
            Keyframe frame{detail::ToFloat(key[0]), detail::ToFloat(key[1])};
            if (key.size() == 4) {
                frame.inTangent = detail::ToFloat(key[2]);
                frame.outTangent = detail::ToFloat(key[3]);
            }
            if (!std::isfinite(frame.time)) throw std::invalid_argument("a key's time must be finite");
            keys.push_back(frame);
        }
        return AnimationCurve(std::move(keys));
    }
    static AnimationCurve Copy(const AnimationCurve& curve, References&) { return curve; }
};

} // namespace Host
