#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Quaternion.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"

#include <cstdint>
#include <vector>

namespace Assets::Scripts::Effects {

class FragmentsFromExplosionEffect;

// One thrown piece: how it flies, turns and shrinks.
class PieceInfo {
public:
    FragmentsFromExplosionEffect* Owner = nullptr;
    Host::Transform* Piece = nullptr;
    Host::Vector3 Velocity;
    // A fixed turn each displayed frame, taken from the frame time at the start.
    Host::Quaternion RotationPerFrame = Host::Quaternion::identity();
    Host::Vector3 InitialLocalScale = Host::Vector3::one();
    float Timer = 0.0f;
    float LifeTime = 0.0f;
    float ShrinkStart = 0.0f;

    // One frame of flight; a piece whose life is over stays as it was.
    void ManualUpdate(float dt, float gravityScale, float drag);
};

// Throws its pieces away from the object, each with its own speed, spin, gravity and drag, shrinking to
// nothing at the end of its life.
class FragmentsFromExplosionEffect : public Host::SceneComponent {
public:
    enum class State : std::int32_t { Stopped = 0, StartWithDelay = 1, Playing = 2 };

    float LifeTime = 2.0f;
    float Speed = 3.5f;
    float AngularSpeed = 60.0f;
    float Drag = 0.05f;
    float GravityScale = 0.5f;
    float ScaleAfter = 1.5f;
    Host::Vector2 VerticalAngleRange{-5.0f, 5.0f};
    Host::Vector2 HorizontalAngleRange{-115.0f, -65.0f};
    bool WorldSpace = true;
    Host::Ref<Host::SceneObject> ControlObject;
    std::vector<Host::Transform*> Pieces;

    // Each activation throws the pieces anew: the records of the one before are replaced.
    void Activate(float delay);
    // Appends the transform of every active renderer under the target, then stops its clip animations.
    void AutoFillPeaces(Host::SceneObject& target);

    State CurrentState() const { return mState; }
    bool Started() const { return mStarted; }
    int Activations() const { return mActivations; }
    float Timer() const { return mTimer; }
    const std::vector<PieceInfo>& Records() const { return mRecords; }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    void Run(bool running);
    void BeginPlaying();

    State mState = State::Stopped;
    float mTimer = 0.0f;
    float mDelay = 0.0f;
    int mActivations = 0;
    bool mStarted = false;
    std::vector<PieceInfo> mRecords;
};

// Marks a thrown piece in content.
class EffectPiece : public Host::SceneComponent {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Effects
