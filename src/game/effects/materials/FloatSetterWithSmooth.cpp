/*
 * Moves a float in a straight line over scaled frame time and hands every step to a FloatSetter,
 * with a variant that adds noise on top. SetValueSmooth records both ends and enables the
 * component; Update then runs Ramp once a frame until the component switches itself off. The noisy
 * variant shares Ramp but has its own stopping rule, and its write replaces the plain value Ramp
 * has just written.
 */
#include "game/effects/materials/FloatSetterWithSmooth.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/materials/FloatSetter.h"
#include "game/utils/RandomRange.h"
#include "host/content/ClassTableFields.h"
#include "host/content/PathReferences.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"

#include <algorithm>

namespace Assets::Scripts::Effects {

void FloatSetterWithSmooth::SetValueSmooth(float value, float time) {
    mTimer = 0.0f;
    // Starting from the current value, not the old goal, avoids a jump when a ramp is cut short:
    // one from 0 to 1 stopped at 0.4 goes on from 0.4.
    mPreviousValue = mValue;
    mDesiredValue = value;
    mTime = time;
    SetEnabled(true);
}

float FloatSetterWithSmooth::Ramp() {
    mTimer += Host::Engine::Current().time().deltaTime();
    // No time to ramp over: the value at once, without 0 / 0 on a paused frame.
    const float progress = mTime > 0.0f ? std::clamp(mTimer / mTime, 0.0f, 1.0f) : 1.0f;
    mValue = mPreviousValue + (mDesiredValue - mPreviousValue) * progress;
    if (Target != nullptr) Target->SetValue(mValue);
    return mValue;
}

void FloatSetterWithSmooth::Update() {
    Ramp();
    if (RampDone()) SetEnabled(false);
}

void FloatSetterWithSmooth::Declare(ClassTable& table) {
    table.Class<FloatSetterWithSmooth>("FloatSetterWithSmooth")
        .Field("Target", &FloatSetterWithSmooth::Target);
}

// Seeded by the object's path, so each object flickers its own way and every run alike.
Nodus::Random& FloatSetterWithFrameNoise::Generator() {
    if (!mRandom) {
        std::uint32_t hash = 2166136261u;
        // The cast to unsigned char gives bytes above 127 the same hash whether char is signed or
        // not.
        for (const char c : Host::PathReferences::PathOf(sceneObject()))
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        mRandom.emplace(static_cast<std::int32_t>(hash & 0x7FFFFFFFu));
    }
    return *mRandom;
}

void FloatSetterWithFrameNoise::Update() {
    const float ramped = Ramp();
    Nodus::Random& random = Generator();
    const float sign = RandomSign && Utils::RandomRange(random, 0, 2) == 0 ? -1.0f : 1.0f;
    // An exact test is enough: with a goal of 0 the last step is previous + (0 - previous), which
    // is exactly 0.
    if (ramped != 0.0f) {
        const float noise = NoiseRange.x + (NoiseRange.y - NoiseRange.x) * Utils::RandomValue(random);
        if (Target != nullptr) Target->SetValue(ramped + sign * noise);
        return;
    }
    SetEnabled(false);
    if (Target != nullptr) Target->SetValue(0.0f);
}

void FloatSetterWithFrameNoise::Declare(ClassTable& table) {
    table.Class<FloatSetterWithFrameNoise, FloatSetterWithSmooth>("FloatSetterWithFrameNoise")
        .Field("NoiseRange", &FloatSetterWithFrameNoise::NoiseRange)
        .Field("RandomSign", &FloatSetterWithFrameNoise::RandomSign);
}

} // namespace Assets::Scripts::Effects
