/*
 * Throws the listed pieces outwards, lets them fall, spin and shrink, and plays the particle
 * systems beneath the object. Activate draws a random flight for each piece and stores it as a
 * record, then Update waits out the delay and moves the records until the effect's lifetime is
 * over. Pieces must be filled before Activate, since that is when the records are built. The state
 * decides what a frame does, and the component is enabled only while there is waiting or moving to
 * do.
 */
#include "game/effects/FragmentsFromExplosionEffect.h"

#include "game/common/classes/ClassTable.h"
#include "game/utils/RandomRange.h"
#include "host/animation/Animation.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/physics/Physics.h"
#include "host/render/Renderer.h"
#include "host/time/Time.h"
#include "host/core/SceneObservers.h"

#include <cmath>

namespace Assets::Scripts::Effects {

namespace FragmentsFromExplosionEffectParts {

constexpr float DegreesToRadians = 0.017453292f;

float Between(float from, float to) {
    return from + (to - from) * Utils::RandomValue();
}

float FrameTime() {
    return Host::Engine::Current().time().deltaTime();
}

} // namespace FragmentsFromExplosionEffectParts

void PieceInfo::ManualUpdate(float dt, float gravityScale, float drag) {
    // A piece whose time is up is left as it is, even while the effect goes on for the others.
    if (!(Timer < LifeTime) || Piece == nullptr) return;
    Timer += dt;
    Velocity = Velocity + Host::Physics::gravity * (dt * gravityScale);
    // Drag takes a share of the speed: at drag 0.5 and a step of 0.02 s, 1 percent is lost.
    // Gravity and drag both act before the move, so the position uses the new velocity.
    Velocity = Velocity - Velocity * (drag * dt);
    Piece->SetPosition(Piece->position() + Velocity * dt);
    // The turn is a fixed step per call and, unlike the movement, does not depend on dt.
    Piece->SetRotation(Piece->rotation() * RotationPerFrame);
    // The scale falls linearly from full at ShrinkStart to zero at LifeTime: with 1 and 2 seconds,
    // a piece at 1.5 has half its initial size.
    if (Timer > ShrinkStart) Piece->SetLocalScale(InitialLocalScale * (1.0f - (Timer - ShrinkStart) / (LifeTime - ShrinkStart)));
}

void FragmentsFromExplosionEffect::Run(bool running) {
    SetEnabled(running);
}

void FragmentsFromExplosionEffect::BeginPlaying() {
    mState = State::Playing;
    // Restarted here so that time spent waiting for the delay is not taken from the playing time.
    mTimer = 0.0f;
    mStarted = true;
    std::vector<Host::ParticleSystem*> systems;
    sceneObject().GetComponentsInChildren(systems);
    for (Host::ParticleSystem* system : systems) system->Play(false);
}

void FragmentsFromExplosionEffect::Activate(float delay) {
    using namespace FragmentsFromExplosionEffectParts;
    ++mActivations;
    Host::SceneObservers::TellActivated(*this);
    mTimer = 0.0f;
    mDelay = delay;
    // Records of an earlier activation are dropped, so a restart never moves a piece twice in a
    // frame.
    mRecords.clear();
    if (delay > 0.0f) mState = State::StartWithDelay;
    else BeginPlaying();
    Run(true);
    // The flights are drawn now even when there is a delay; the pieces rest until the state is
    // Playing, as only then does Update move the records.
    const float frameTime = FrameTime();
    mRecords.reserve(Pieces.size());
    for (Host::Transform* piece : Pieces) {
        if (piece == nullptr) continue;
        const float h = Between(HorizontalAngleRange.x, HorizontalAngleRange.y) * DegreesToRadians;
        // The draw is between tangents, so v is the rise per unit of horizontal distance. For a
        // range of 0 to 45 degrees v lies between 0 and 1, and 0.5 means a climb of about 26.6
        // degrees.
        const float v = Between(std::tan(VerticalAngleRange.x * DegreesToRadians),
                                std::tan(VerticalAngleRange.y * DegreesToRadians));
        Host::Vector3 direction = Host::Vector3(std::cos(h), v, std::sin(h)).normalized();
        if (!WorldSpace) direction = transform().TransformDirection(direction);
        PieceInfo& record = mRecords.emplace_back();
        record.Owner = this;
        record.Piece = piece;
        record.Velocity = direction * Speed;
        // Each piece gets between half and all of LifeTime, so none is meant to outlast the
        // effect, which stops at the full value.
        record.LifeTime = Between(LifeTime * 0.5f, LifeTime);
        record.ShrinkStart = Between(ScaleAfter * 0.5f, ScaleAfter);
        const float rx = Between(-AngularSpeed, AngularSpeed);
        const float ry = Between(-AngularSpeed, AngularSpeed);
        const float rz = Between(-AngularSpeed, AngularSpeed);
        // Turns a speed per second into a step per frame, using the length of the activating
        // frame: 180 at 0.02 s gives at most 3.6 degrees on each axis.
        record.RotationPerFrame = Host::Quaternion::Euler(rx * frameTime, ry * frameTime, rz * frameTime);
        record.InitialLocalScale = piece->localScale();
    }
}

// Adds to Pieces without clearing it, so filling twice from the same target lists its pieces
// twice. Parts whose renderer is disabled are left out.
void FragmentsFromExplosionEffect::AutoFillPeaces(Host::SceneObject& target) {
    std::vector<Host::Renderer*> renderers;
    target.GetComponentsInChildren(renderers);
    for (Host::Renderer* renderer : renderers)
        if (renderer->enabled()) Pieces.push_back(&renderer->transform());
    std::vector<Host::Animation*> animations;
    target.GetComponentsInChildren(animations, true);
    for (Host::Animation* animation : animations) {
        // The animations are halted so that they do not overwrite the positions and rotations
        // written to the pieces.
        animation->Stop();
        animation->SetEnabled(false);
    }
}

void FragmentsFromExplosionEffect::Update() {
    const float dt = FragmentsFromExplosionEffectParts::FrameTime();
    switch (mState) {
    case State::StartWithDelay:
        mTimer += dt;
        // The pieces first move in the next frame, because this branch returns right after the
        // switch to Playing.
        if (mTimer >= mDelay) BeginPlaying();
        return;
    case State::Playing:
        mTimer += dt;
        for (PieceInfo& record : mRecords) record.ManualUpdate(dt, GravityScale, Drag);
        if (mTimer >= LifeTime) {
            mState = State::Stopped;
            Run(false);
        }
        return;
    case State::Stopped:
        // If the component is enabled again from outside after its end, it simply switches itself
        // off; only Activate starts a new run.
        Run(false);
        return;
    }
}

void FragmentsFromExplosionEffect::Declare(ClassTable& table) {
    table.Class<FragmentsFromExplosionEffect>("FragmentsFromExplosionEffect")
        .Field("LifeTime", &FragmentsFromExplosionEffect::LifeTime)
        .Field("Speed", &FragmentsFromExplosionEffect::Speed)
        .Field("AngularSpeed", &FragmentsFromExplosionEffect::AngularSpeed)
        .Field("Drag", &FragmentsFromExplosionEffect::Drag)
        .Field("GravityScale", &FragmentsFromExplosionEffect::GravityScale)
        .Field("ScaleAfter", &FragmentsFromExplosionEffect::ScaleAfter)
        .Field("VerticalAngleRange", &FragmentsFromExplosionEffect::VerticalAngleRange)
        .Field("HorizontalAngleRange", &FragmentsFromExplosionEffect::HorizontalAngleRange)
        .Field("WorldSpace", &FragmentsFromExplosionEffect::WorldSpace)
        .Field("ControlObject", &FragmentsFromExplosionEffect::ControlObject)
        .Field("Pieces", &FragmentsFromExplosionEffect::Pieces);
}

void EffectPiece::Declare(ClassTable& table) {
    table.Class<EffectPiece>("EffectPiece");
}

} // namespace Assets::Scripts::Effects
