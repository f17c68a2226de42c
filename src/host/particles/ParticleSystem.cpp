#include "host/particles/ParticleSystem.h"

#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Host {

template <class Fn> void ParticleSystem::ForEach(bool withChildren, Fn&& fn) {
    if (!withChildren || !attached()) {
        fn(*this);
        return;
    }
    sceneObject().Visit(true, [&](SceneComponent& component) {
        if (auto* system = dynamic_cast<ParticleSystem*>(&component)) fn(*system);
        return true;
    });
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.mPlaying = true; });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.mPlaying = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        system.mParticleCount = 0;
        system.mPending = 0.0;
    });
}

void ParticleSystem::Emit(int count) {
    if (count > 0) Add(count);
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForEach(withChildren, [&](ParticleSystem& system) {
        if (restart) {
            system.mTime = 0.0f;
            system.mParticleCount = 0;
            system.mPending = 0.0;
        }
        system.Advance(t);
    });
}

void ParticleSystem::Add(double particles) {
    const double total = mParticleCount + mPending + particles;
    const double whole = std::floor(total);
    mParticleCount = static_cast<int>(std::min(whole, static_cast<double>(std::max(maxParticles, 0))));
    mPending = total - whole;
}

void ParticleSystem::Advance(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
    if (!(duration > 0.0f)) {
        mTime = 0.0f;
        mPlaying = false;
        return;
    }
    const float rate = emissionRate > 0.0f ? emissionRate : 0.0f;
    const float rest = std::max(duration - mTime, 0.0f);
    if (seconds < rest) {
        Add(static_cast<double>(rate) * seconds);
        mTime += seconds;
        return;
    }
    // A system that does not loop emits only until the end of its pass.
    if (!looping) {
        Add(static_cast<double>(rate) * rest);
        mTime = duration;
        mPlaying = false;
        return;
    }
    Add(static_cast<double>(rate) * seconds);
    mTime = std::fmod(seconds - rest, duration);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    if (mPlaying) Advance(Engine::Current().time().deltaTime());
}

void ParticleSystem::Declare(ClassTable& table) {
    table.Class<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("maxParticles", &ParticleSystem::maxParticles);
}

} // namespace Host
