/*
 * Two components that deform an object through its local scale. StretchEffectWhenFalling follows a
 * landing strategy: ManualAwake subscribes to its events, which switch the state, and Update
 * stretches by fall speed, then squashes and recovers after landing before disabling itself.
 * StretchEffectWhenMoving needs no events; it compares the root's position between frames and
 * stretches by accumulated changes in speed.
 */
#include "game/effects/StretchEffects.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/strategies/LandingStandardStrategy.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "host/time/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Assets::Scripts::Effects {

namespace StretchEffectsMath {
// Doesn't limit t; callers clamp it first.
Host::Vector2 Lerp(const Host::Vector2& a, const Host::Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
} // namespace StretchEffectsMath

void StretchEffectWhenFalling::ManualAwake(LevelObjects::Models::Strategies::LandingStandardStrategy& strategy) {
    mStrategy = &strategy;
    mStartFalling = strategy.OnStartFalling.Subscribe([this] { OnStartFalling(); });
    mLanded = strategy.OnLanded.Subscribe([this] { OnLanded(); });
    SetEnabled(true);
    // Starts as falling without waiting for the event, so Update works from the first frame.
    mState = State::Falling;
}

void StretchEffectWhenFalling::OnStartFalling() {
    mState = State::Falling;
    SetEnabled(true);
}

void StretchEffectWhenFalling::OnLanded() {
    mState = State::Landing;
    // The landing blends from the shape and strength held at touchdown, so the scale doesn't jump
    // there.
    mSavedValues = {mScaleValues.x, mScaleValues.y};
    mSavedStrength = mStrength;
    mTimer = 0.0f;
}

void StretchEffectWhenFalling::Update() {
    // The strategy goes as its model is disabled, which empties the subscriptions to its events.
    if (mStrategy != nullptr && !mLanded) mStrategy = nullptr;
    const Host::Vector3& h = HorizontalScaleRange;
    const Host::Vector3& v = VerticalScaleRange;
    if (mState == State::Falling) {
        if (mStrategy == nullptr) return;
        // Strength grows with vertical speed in either direction and is full from 5 up: 2.5 gives
        // 0.5.
        mStrength = std::min(std::abs(mStrategy->BodySpeed().Y) / 5.0f, 1.0f);
        // In both ranges y is the scale at rest and z the one at full strength; x is used only for
        // the landing squash.
        mScaleValues = {h.y + (h.z - h.y) * mStrength, v.y + (v.z - v.y) * mStrength, 1.0f};
        Apply();
        return;
    }
    if (mState != State::Landing) return;
    mTimer += Host::Engine::Current().time().deltaTime();
    const Host::Vector2 rest{h.y, v.y};
    const Host::Vector2 squash{h.x, v.x};
    float t = 1.0f;
    Host::Vector2 values = rest;
    // Without strength or length the landing is over in its first frame.
    const float length = mSavedStrength * LandingPartTime;
    // A weaker fall has a shorter landing: strength 0.5 with a LandingPartTime of 0.2 lasts 0.1
    // seconds. At 0.025 seconds t is 0.25, halfway to the squash; from t 0.5 on it returns to
    // rest. The test also prevents a division by zero.
    if (mSavedStrength > std::numeric_limits<float>::denorm_min() && length > 0.0f) {
        t = mTimer / length;
        if (t < 0.5f)
            values = StretchEffectsMath::Lerp(mSavedValues, squash, std::clamp(2.0f * t, 0.0f, 1.0f));
        else if (t < 1.0f)
            values = StretchEffectsMath::Lerp(squash, rest, std::clamp(2.0f * (t - 0.5f), 0.0f, 1.0f));
    }
    // Strength also limits the depth: with rest 1, squash 0.6 and strength 0.5, the lowest scale
    // is 0.8.
    const float k = std::clamp(mSavedStrength, 0.0f, 1.0f);
    mScaleValues = {h.y + k * (values.x - h.y), v.y + k * (values.y - v.y), 1.0f};
    Apply();
    // When the blend was skipped t is still 1, so the rest scale is applied and the component is
    // disabled in the same frame.
    if (t >= 1.0f) {
        mState = State::None;
        SetEnabled(false);
    }
}

void StretchEffectWhenFalling::Apply() {
    if (ScaleRoot == nullptr) return;
    // The scale is meant along world axes, so it is turned into the root's own. A turn can make
    // components negative, which would mirror the model; hence the absolute values.
    const Host::Vector3 local = ScaleRoot->InverseTransformDirection(mScaleValues);
    ScaleRoot->SetLocalScale({std::abs(local.x), std::abs(local.y), std::abs(local.z)});
}

void StretchEffectWhenFalling::OnDestroy() {
    // The callbacks capture this object, so they must not outlive it.
    mStartFalling.Reset();
    mLanded.Reset();
    mStrategy = nullptr;
}

void StretchEffectWhenFalling::Declare(ClassTable& table) {
    table.Class<StretchEffectWhenFalling>("StretchEffectWhenFalling")
        .Field("ScaleRoot", &StretchEffectWhenFalling::ScaleRoot)
        .Field("HorizontalScaleRange", &StretchEffectWhenFalling::HorizontalScaleRange)
        .Field("VerticalScaleRange", &StretchEffectWhenFalling::VerticalScaleRange)
        .Field("LandingPartTime", &StretchEffectWhenFalling::LandingPartTime);
}

void StretchEffectWhenMoving::Awake() {
    // Without this the first frame would count the distance from the field's initial value as
    // movement.
    if (Root != nullptr) mPreviousPosition = Root->position();
}

void StretchEffectWhenMoving::Update() {
    const float delta = Host::Engine::Current().time().deltaTime();
    // A paused frame has no speed: it changes nothing.
    if (Root == nullptr || !(delta > 0.0f)) return;
    const Host::Vector3 position = Root->position();
    const Host::Vector3 speed = (position - mPreviousPosition) / delta;
    const Host::Vector3 change = speed - mPreviousSpeed;
    mAccumulated = mAccumulated + change;
    // Damping shortens the accumulated vector along its own direction, scaled by frame time:
    // Damping 10 over 0.02 seconds takes off 0.2.
    mAccumulated = mAccumulated - mAccumulated.normalized() * (Damping * delta);
    Host::Log(change.ToString() + "   " + mAccumulated.ToString());
    // With nothing accumulated the scale is 1; an accumulated 2 on an axis with Scale 0.1 gives
    // 1.2, whatever the sign.
    Root->SetLocalScale({std::abs(mAccumulated.x) * Scale + 1.0f, std::abs(mAccumulated.y) * Scale + 1.0f,
                         std::abs(mAccumulated.z) * Scale + 1.0f});
    // Stored last, as the differences above need the previous frame's values.
    mPreviousSpeed = speed;
    mPreviousPosition = position;
}

void StretchEffectWhenMoving::Declare(ClassTable& table) {
    table.Class<StretchEffectWhenMoving>("StretchEffectWhenMoving")
        .Field("Scale", &StretchEffectWhenMoving::Scale)
        .Field("Damping", &StretchEffectWhenMoving::Damping)
        .Field("Root", &StretchEffectWhenMoving::Root);
}

} // namespace Assets::Scripts::Effects
