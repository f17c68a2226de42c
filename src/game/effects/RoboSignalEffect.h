#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Host {
class ParticleSystem;
}

namespace Assets::Scripts::Effects {

// The stream of symbols from one relay to another: a signal instance looking from one to the other whose
// particles, one particle size apart, live as long as they take to arrive.
class RoboSignalEffect : public Host::SceneComponent {
public:
    void Create(const Host::Transform& from, const Host::Transform& to, const Host::SceneObject& signalTemplate,
                int symbolsCount);
    // True when a symbol left in this frame.
    bool ManualEmit(float dTime);
    void CompleteEmit();
    void Destroy();

    float ParticleSize() const { return mParticleSize; }
    float ParticleStartSpeed() const { return mParticleStartSpeed; }
    float ParticleLifeTime() const { return mParticleLifeTime; }
    int Emitted() const { return mEmitted; }
    int SymbolsCount() const { return mSymbolsCount; }
    bool EmitComplete() const { return mEmitComplete; }
    bool Created() const { return mCreated; }
    Host::ParticleSystem* Particles() const { return mParticles; }
    Host::SceneObject* Signal() const { return mSignal; }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    Host::ParticleSystem* mParticles = nullptr;
    Host::SceneObject* mSignal = nullptr;
    float mMessageLength = 0.0f;
    float mParticleSize = 0.0f;
    float mParticleStartSpeed = 0.0f;
    float mParticleLifeTime = 0.0f;
    int mEmitted = 0;
    int mSymbolsCount = 0;
    bool mEmitComplete = false;
    bool mCreated = false;
    // A signal without a way to travel: it emits nothing.
    bool mStill = false;
    float mRestLifeTime = 0.0f;
};

} // namespace Assets::Scripts::Effects
