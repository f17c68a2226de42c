#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/animation/AnimationCurve.h"
#include "host/core/Fwd.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneComponent.h"

namespace Host {
class ParticleSystem;
class Renderer;
} // namespace Host

namespace Assets::Scripts::Effects {

// A block growing into place from a random turn, or splitting apart into one: a short scale-and-turn of its
// model root along curves, leaving a trace while it runs.
class SplittingOfMatterEffect : public Host::SceneComponent {
public:
    float Duration = 0.1f;
    Host::AnimationCurve CreationScale;
    Host::AnimationCurve SplittingScale;
    Host::AnimationCurve Rotation;
    float RotationAmount = 60.0f;
    Host::Transform* ModelRoot = nullptr;
    Host::Renderer* TrackModel = nullptr;
    Host::ParticleSystem* TrackEffect = nullptr;

    void Activate(bool isCreation);

    int Activations() const { return mActivations; }
    bool IsCreation() const { return mCreation; }
    bool IsRunning() const { return mRunning; }
    const Host::Quaternion& StartRotation() const { return mStartRotation; }
    const Host::Quaternion& EndRotation() const { return mEndRotation; }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    Host::Quaternion RandomRotation() const;
    void Run(bool running);

    Host::Quaternion mStartRotation = Host::Quaternion::identity();
    Host::Quaternion mEndRotation = Host::Quaternion::identity();
    float mRemaining = 0.0f;
    int mActivations = 0;
    bool mCreation = false;
    bool mRunning = false;
};

} // namespace Assets::Scripts::Effects
