#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Host {

// Emits particles while it plays: at its rate on the scaled frame time, and at once by Emit. Headless, the
// particles are a count (never more than maxParticles; they do not die by age) and the play position.
class ParticleSystem : public SceneComponent {
public:
    // Seconds of one pass of its main module; a looping system starts over, another stops at the end.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    // Particles per second while playing.
    float emissionRate = 10.0f;
    int maxParticles = 1000;

    bool isPlaying() const { return mPlaying; }
    // Seconds into the current pass.
    float time() const { return mTime; }
    int particleCount() const { return mParticleCount; }

    // With children: the systems of the subtree as well.
    void Play(bool withChildren = true);
    // Stops emitting; the particles made stay.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Advances by t seconds at once (from the start, emptied, with restart), as if it had played that long.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    template <class Fn> void ForEach(bool withChildren, Fn&& fn);
    void Advance(float seconds);
    void Add(double particles);

    bool mPlaying = false;
    float mTime = 0.0f;
    int mParticleCount = 0;
    // Particles due from the rate but not yet whole.
    double mPending = 0.0;
};

} // namespace Host
