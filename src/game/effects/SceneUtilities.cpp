/*
 * Small scene components for timed removal, movement along a line, pose copying, timed moves,
 * stopping particles and passing host callbacks on as events. Line gathers its LinePoint children
 * and their total length when enabled. MoverByLine adds to its distance each frame, caps it at
 * that length and asks the line for the pose there. The length is as old as the last UpdatePoitns,
 * while poses are read from the points' transforms at each call, so points that have moved call
 * for another UpdatePoitns.
 */
#include "game/effects/SceneUtilities.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/time/Time.h"

#include <algorithm>
#include <cstddef>

namespace Assets::Scripts::Effects {

namespace SceneUtilitiesTime {
float Frame() {
    return Host::Engine::Current().time().deltaTime();
}
} // namespace SceneUtilitiesTime

void AutoDestroy::Update() {
    if (mDone) return;
    mTimer += SceneUtilitiesTime::Frame();
    if (mTimer < WaitBeforeTime) return;
    // Set before the destroy request, so that a further update cannot ask for it twice.
    mDone = true;
    Host::Destroy(&sceneObject());
}

void AutoDestroy::Declare(ClassTable& table) {
    table.Class<AutoDestroy>("AutoDestroy").Field("WaitBeforeTime", &AutoDestroy::WaitBeforeTime);
}

void LinePoint::Declare(ClassTable& table) {
    table.Class<LinePoint>("LinePoint");
}

void Line::OnEnable() {
    UpdatePoitns();
}

void Line::UpdatePoitns() {
    mPoints.clear();
    // Plain pointers are kept, so a point must outlive its use here or the points be collected
    // again.
    sceneObject().GetComponentsInChildren(mPoints);
    mCalculatedLength = 0.0f;
    // Starts at 1 because each step measures back to the previous point; with no point or a single
    // one the length stays 0.
    for (std::size_t i = 1; i < mPoints.size(); ++i)
        mCalculatedLength +=
            Host::Vector3::Distance(mPoints[i - 1]->transform().position(), mPoints[i]->transform().position());
}

void Line::GetPose(float distance, Host::Vector3& position, Host::Quaternion& rotation) const {
    MoveByLine(mPoints, distance, position, rotation);
}

void Line::MoveByLine(const std::vector<LinePoint*>& points, float distance, Host::Vector3& position,
                      Host::Quaternion& rotation) {
    if (points.empty()) return;
    float covered = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Host::Transform& from = points[i - 1]->transform();
        const Host::Transform& to = points[i]->transform();
        const Host::Vector3 start = from.position();
        const Host::Vector3 end = to.position();
        const float length = Host::Vector3::Distance(start, end);
        // Also keeps the division by length below from dividing by zero.
        if (length <= 0.0f) continue;
        if (covered + length >= distance) {
            // With segments of 3 and 4 and a distance of 5, the first leaves covered at 3 and the
            // second gives t = (5 - 3) / 4 = 0.5.
            const float t = (distance - covered) / length;
            // The position takes t unclamped, so a negative distance runs out backward; the
            // rotation is clamped and stays at the segment's first point.
            position = start + (end - start) * t;
            rotation = Host::Quaternion::Slerp(from.rotation(), to.rotation(), std::clamp(t, 0.0f, 1.0f));
            return;
        }
        covered += length;
    }
    // Reached past the end, and also with a single point or with segments that all have length 0.
    const Host::Transform& last = points.back()->transform();
    position = last.position();
    rotation = last.rotation();
}

void Line::Declare(ClassTable& table) {
    table.Class<Line>("Line");
}

// A length of 6 and a time of 3 give a Speed of 2. mDistance is not reset for a positive time, so
// a mover under way goes on from where it is, at the speed meant for the whole line.
void MoverByLine::CalculateSpeedFromLengthAndMovingTime(float time) {
    if (Line == nullptr) return;
    Time = time;
    if (time > 0.0f) {
        Speed = Line->CalculatedLength() / time;
        return;
    }
    mDistance = Line->CalculatedLength();
    // Poses the target in this same call; the cap in Update takes back whatever a positive Speed
    // adds.
    Update();
}

void MoverByLine::Update() {
    if (Line == nullptr) return;
    // Only the far end is capped. The distance advances even while there is no Target.
    mDistance = std::min(mDistance + Speed * SceneUtilitiesTime::Frame(), Line->CalculatedLength());
    if (Target == nullptr) return;
    Host::Transform& target = Target->transform();
    // Starts from the target's own pose because GetPose writes nothing for a line without points;
    // the target then stays put.
    Host::Vector3 position = target.position();
    Host::Quaternion rotation = target.rotation();
    Line->GetPose(mDistance, position, rotation);
    target.SetPosition(position);
    target.SetRotation(rotation);
}

void MoverByLine::Declare(ClassTable& table) {
    table.Class<MoverByLine>("MoverByLine")
        .Field("Target", &MoverByLine::Target)
        .Field("Line", &MoverByLine::Line)
        .Field("Speed", &MoverByLine::Speed)
        .Field("Time", &MoverByLine::Time);
}

// Both switches are off by default, and then nothing is copied.
void PoseListener::Update() {
    if (Target == nullptr) return;
    if (UpdatePosition) transform().SetPosition(Target->position());
    if (UpdateRotation) transform().SetRotation(Target->rotation());
}

void PoseListener::Declare(ClassTable& table) {
    table.Class<PoseListener>("PoseListener")
        .Field("Target", &PoseListener::Target)
        .Field("UpdatePosition", &PoseListener::UpdatePosition)
        .Field("UpdateRotation", &PoseListener::UpdateRotation);
}

void TransformObserver::OnEnable() {
    SetupTargetTransform();
}

void TransformObserver::LateUpdate() {
    SetupTargetTransform();
}

void TransformObserver::SetupTargetTransform() {
    if (Target == nullptr) return;
    transform().SetPosition(Target->position());
    transform().SetRotation(Target->rotation());
}

void TransformObserver::Declare(ClassTable& table) {
    table.Class<TransformObserver>("TransformObserver").Field("Target", &TransformObserver::Target);
}

void TempEffectMove::Update() {
    mTimer += SceneUtilitiesTime::Frame();
    // The check on Time avoids a division by zero. After the end t stays 1, so the end position is
    // written again on each update.
    const float t = Time > 0.0f ? std::clamp(mTimer / Time, 0.0f, 1.0f) : 1.0f;
    transform().SetPosition(StartPosition + (EndPosition - StartPosition) * t);
}

void TempEffectMove::Declare(ClassTable& table) {
    table.Class<TempEffectMove>("TempEffectMove")
        .Field("StartPosition", &TempEffectMove::StartPosition)
        .Field("EndPosition", &TempEffectMove::EndPosition)
        .Field("Time", &TempEffectMove::Time);
}

void TempEffectStopEmit::Update() {
    mTimer += SceneUtilitiesTime::Frame();
    if (mTimer < WaitBeforeTime || Target == nullptr) return;
    // Nothing marks the stop as done: it is repeated on each later update, so a target played
    // again is stopped again.
    Target->Stop(true);
}

void TempEffectStopEmit::Declare(ClassTable& table) {
    table.Class<TempEffectStopEmit>("TempEffectStopEmit")
        .Field("WaitBeforeTime", &TempEffectStopEmit::WaitBeforeTime)
        .Field("Target", &TempEffectStopEmit::Target);
}

void ProxyTriggerEvents::OnTriggerEnter(Host::BoxCollider& other) {
    OnEnter.Raise(this, &other);
}

void ProxyTriggerEvents::OnTriggerExit(Host::BoxCollider& other) {
    OnExit.Raise(this, &other);
}

void ProxyTriggerEvents::Declare(ClassTable& table) {
    table.Class<ProxyTriggerEvents>("ProxyTriggerEvents");
}

void ProxyColliderEvents::OnMouseUpAsButton() {
    // The lock is read at the moment of the click; a click made while locked is dropped, not kept
    // for later.
    if (!LockInput) OnMouseUpAsButtonHandler.Raise(this);
}

void ProxyColliderEvents::Declare(ClassTable& table) {
    table.Class<ProxyColliderEvents>("ProxyColliderEvents").Field("LockInput", &ProxyColliderEvents::LockInput);
}

} // namespace Assets::Scripts::Effects
