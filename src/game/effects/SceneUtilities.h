#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"
#include "host/ui/BoxCollider.h"
#include "nodus/base/Event.h"

#include <vector>

namespace Host {
class ParticleSystem;
}

namespace Assets::Scripts::Effects {

// Removes its object once WaitBeforeTime has passed.
class AutoDestroy : public Host::SceneComponent {
public:
    float WaitBeforeTime = 0.0f;

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    float mTimer = 0.0f;
    bool mDone = false;
};

// Marks a point of the line it lies under.
class LinePoint : public Host::SceneComponent {
public:
    static void Declare(ClassTable& table);
};

// A path through the points under its object, in hierarchy order.
class Line : public Host::SceneComponent {
public:
    const std::vector<LinePoint*>& Points() const { return mPoints; }
    float CalculatedLength() const { return mCalculatedLength; }

    // Collects the points and measures the line.
    void UpdatePoitns();
    void GetPose(float distance, Host::Vector3& position, Host::Quaternion& rotation) const;
    // Beyond the line's end, the last point's pose; before its start, the first segment drawn backward. A
    // segment of length 0 is passed over; with no points the outputs stay as they were.
    static void MoveByLine(const std::vector<LinePoint*>& points, float distance, Host::Vector3& position,
                           Host::Quaternion& rotation);

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;

private:
    std::vector<LinePoint*> mPoints;
    float mCalculatedLength = 0.0f;
};

// Carries Target along the line at Speed, and stops at its end.
class MoverByLine : public Host::SceneComponent {
public:
    Host::SceneObject* Target = nullptr;
    Effects::Line* Line = nullptr;
    float Speed = 0.0f;
    float Time = 0.0f;

    // The speed that covers the whole line in that time; a time of 0 or less puts the mover at the end.
    void CalculateSpeedFromLengthAndMovingTime(float time);
    float Distance() const { return mDistance; }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    float mDistance = 0.0f;
};

// Copies the target's world pose each frame.
class PoseListener : public Host::SceneComponent {
public:
    Host::Transform* Target = nullptr;
    bool UpdatePosition = false;
    bool UpdateRotation = false;

    static void Declare(ClassTable& table);

protected:
    void Update() override;
};

// Copies the target's world pose after every frame's updates, so it sees where the target ended.
class TransformObserver : public Host::SceneComponent {
public:
    Host::Transform* Target = nullptr;

    void SetupTargetTransform();

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;
    void LateUpdate() override;
};

// Moves its object from StartPosition to EndPosition over Time; a time of 0 or less is at the end at once.
class TempEffectMove : public Host::SceneComponent {
public:
    Host::Vector3 StartPosition;
    Host::Vector3 EndPosition;
    float Time = 0.0f;

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    float mTimer = 0.0f;
};

// Stops the target's emission, and that of the systems under it, once the wait is over.
class TempEffectStopEmit : public Host::SceneComponent {
public:
    float WaitBeforeTime = 0.0f;
    Host::ParticleSystem* Target = nullptr;

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    float mTimer = 0.0f;
};

// Raises the host's trigger contacts of its object as events.
class ProxyTriggerEvents : public Host::SceneComponent {
public:
    Nodus::Event<ProxyTriggerEvents*, Host::BoxCollider*> OnEnter;
    Nodus::Event<ProxyTriggerEvents*, Host::BoxCollider*> OnExit;

    static void Declare(ClassTable& table);

protected:
    void OnTriggerEnter(Host::BoxCollider& other) override;
    void OnTriggerExit(Host::BoxCollider& other) override;
};

// Raises a click on its object's collider as an event, unless input is locked.
class ProxyColliderEvents : public Host::SceneComponent, public Host::IColliderPointerHandler {
public:
    Nodus::Event<ProxyColliderEvents*> OnMouseUpAsButtonHandler;
    bool LockInput = false;

    void OnMouseUpAsButton() override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Effects
