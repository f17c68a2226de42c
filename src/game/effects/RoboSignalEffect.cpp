/*
 * Sends symbols as particles from one transform to another. Create places the signal instance and
 * works out how long a symbol takes to arrive, ManualEmit then releases symbols spaced by
 * distance, and CompleteEmit starts a countdown that Update runs down before destroying the
 * object. Create has to come first, since the pacing and the symbol limit rest on the values it
 * reads.
 */
#include "game/effects/RoboSignalEffect.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/Instantiate.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/Quaternion.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/platform/Logger.h"
#include "host/time/Time.h"

#include <array>
#include <cmath>
#include <string>

namespace Assets::Scripts::Effects {

void RoboSignalEffect::Create(const Host::Transform& from, const Host::Transform& to,
                              const Host::SceneObject& signalTemplate, int symbolsCount) {
    mCreated = true;
    mSymbolsCount = symbolsCount;
    const Host::Vector3 d = to.position() - from.position();
    const float a = d.magnitude();
    const Host::Vector3 look = a > 0.00001f ? d / a : Host::Vector3::zero();
    mSignal = Host::Instantiate(signalTemplate, from.position(), Host::Quaternion::LookRotation(look));
    mParticles = mSignal->GetComponentInChildren<Host::ParticleSystem>(true);
    mMessageLength = 0.0f;
    mEmitted = 0;
    if (mParticles == nullptr) {
        mStill = true;
    } else {
        mParticleStartSpeed = mParticles->startSpeed.constant;
        mParticleSize = mParticles->startSize.constant;
        // Written as negated comparisons so that a NaN also counts as still.
        mStill = !(a > 0.00001f) || !(mParticleStartSpeed > 0.0f) || !(mParticleSize > 0.0f);
    }
    if (mStill) {
        // Relays at one point, or symbols without speed or size, would divide by zero.
        std::string message = "Robot signal of object named ";
        message.append(sceneObject().name()).append(" has no way to travel: it sends nothing.");
        Host::LogWarning(message);
        mParticleLifeTime = 0.0f;
        // Already complete with no rest time, so the next Update destroys the object without a
        // call to CompleteEmit.
        mEmitComplete = true;
        mRestLifeTime = 0.0f;
        return;
    }
    // Distance over speed: 6 units at speed 3 give each symbol 2 seconds.
    mParticleLifeTime = a / mParticleStartSpeed;
    mParticles->maxParticles = symbolsCount;
    mParticles->startLifetime = Host::MinMaxCurve(mParticleLifeTime);
    mParticles->sizeOverLifetimeEnabled = true;
    // Each symbol grows within its first 0.4 units of travel and shrinks within its last 0.4.
    const std::array<Host::Keyframe, 7> keys{{{0.0f, 0.2f},
                                              {0.2f / a, 0.2f},
                                              {0.4f / a, 1.0f},
                                              {0.5f, 1.0f},
                                              {(a - 0.4f) / a, 1.0f},
                                              {(a - 0.2f) / a, 0.2f},
                                              {1.0f, 0.2f}}};
    mParticles->sizeOverLifetime.SetKeys(keys);
}

bool RoboSignalEffect::ManualEmit(float dTime) {
    if (mStill) return false;
    // Counts the distance covered since the last symbol. With size 0.5, speed 2 and steps of 0.1,
    // the third call reaches 0.6, emits and carries 0.1 over. One call releases at most one
    // symbol, however long the step.
    mMessageLength += mParticleStartSpeed * dTime;
    if (mEmitted >= mSymbolsCount || mMessageLength < mParticleSize) return false;
    mMessageLength = std::fmod(mMessageLength, mParticleSize);
    mParticles->Emit(1);
    ++mEmitted;
    return true;
}

void RoboSignalEffect::CompleteEmit() {
    mEmitComplete = true;
    // The last symbol may have just left, so the object waits one full flight.
    mRestLifeTime = mParticleLifeTime;
}

void RoboSignalEffect::Update() {
    if (!mEmitComplete) return;
    mRestLifeTime -= Host::Engine::Current().time().deltaTime();
    if (mRestLifeTime <= 0.0f) Host::Destroy(&sceneObject());
}

void RoboSignalEffect::Destroy() {
    if (mSignal != nullptr) Host::Destroy(mSignal);
    mSignal = nullptr;
    mParticles = nullptr;
}

void RoboSignalEffect::Declare(ClassTable& table) {
    table.Class<RoboSignalEffect>("RoboSignalEffect");
}

} // namespace Assets::Scripts::Effects
