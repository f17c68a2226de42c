#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"
#include "nodus/base/Random.h"

#include <cstdint>
#include <optional>

namespace Assets::Scripts::Effects {

class FloatSetter;

// Ramps its setter's value in a straight line to a new one over a time of scaled frames, so a pause holds
// it; switched on by SetValueSmooth, off at the end of the ramp. A ramp of no time takes the value at once.
class FloatSetterWithSmooth : public Host::SceneComponent {
public:
    FloatSetter* Target = nullptr;

    void SetValueSmooth(float value, float time);
    float Value() const { return mValue; }

    static void Declare(ClassTable& table);

protected:
    void Update() override;
    // One frame of the ramp, written to the setter; the value ramped to.
    float Ramp();
    bool RampDone() const { return !(mTimer < mTime); }

private:
    float mValue = 0.0f;
    float mPreviousValue = 0.0f;
    float mDesiredValue = 0.0f;
    float mTimer = 0.0f;
    float mTime = 0.0f;
};

// The same ramp with noise of a random sign and size in NoiseRange added each frame; it goes on past the
// end of the ramp and stops only once the value is ramped to exactly 0, which the setter then gets. The
// noise comes from a generator of its own, seeded by the object's path, so it draws nothing from the game's.
class FloatSetterWithFrameNoise : public FloatSetterWithSmooth {
public:
    Host::Vector2 NoiseRange{0.0f, 0.4f};
    bool RandomSign = true;

    // Replaces the generator; for tests that replay the draws.
    void Seed(std::int32_t seed) { mRandom.emplace(seed); }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    Nodus::Random& Generator();

    std::optional<Nodus::Random> mRandom;
};

} // namespace Assets::Scripts::Effects
