#pragma once

#include "host/core/Fwd.h"
#include "host/core/Quaternion.h"
#include "host/core/Vector3.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace Host {

// The frame a turn is given in.
enum class Space : int { World = 0, Self = 1 };

// Placement of a scene object: parent, ordered children, and local position, rotation and scale. A parent
// owns its children; world values are composed through the parent chain on every read, but the world rotation,
// which the views read every frame, is kept until a rotation up the chain or the parent changes.
class Transform {
public:
    explicit Transform(SceneObject& owner);
    ~Transform();

    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return mOwner; }
    Transform* parent() const { return mParent; }
    Transform& root();
    const Transform& root() const;
    std::size_t childCount() const { return mChildren.size(); }
    Transform* GetChild(std::size_t index) const;
    // A child by path of names separated by '/', the first match at each step.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    // Moves the object under newParent (null: to the top of its scene) as the last child. With
    // worldPositionStays the world position, rotation and scale are kept, otherwise the local ones.
    // Moving under a parent in another scene moves the object to that scene. Refused with invalid_argument
    // when newParent is this transform or one of its descendants, and with logic_error for objects of
    // templates on either side.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);

    const Vector3& localPosition() const { return mLocalPosition; }
    void SetLocalPosition(const Vector3& value) { mLocalPosition = value; }
    const Quaternion& localRotation() const { return mLocalRotation; }
    void SetLocalRotation(const Quaternion& value) {
        mLocalRotation = value.normalized();
        StaleRotation();
    }
    const Vector3& localScale() const { return mLocalScale; }
    void SetLocalScale(const Vector3& value) { mLocalScale = value; }
    Vector3 localEulerAngles() const { return mLocalRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const { return WorldRotation(); }
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale as the product of the local scales (exact without rotated non-uniform scales).
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    // Turns by degrees about the axis, taken in the object's own frame (Self) or the world's.
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const {
        WorldRotation();
        return mWorldInverse * world;
    }

private:
    friend class SceneObject;
    friend class Scene;
    friend class SceneManager;
    friend class Lifecycle;
    friend class ContentBuilder;
    friend class Cloner;

    // Ownership moves; none of them runs activation hooks, the caller refreshes afterwards.
    void AdoptChild(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> ReleaseChild(const SceneObject& child);
    // Marks the kept world rotation of this transform and of its descendants stale. A stale transform's
    // descendants are all stale, so the walk stops at the first stale one.
    void StaleRotation() {
        if (!mRotationStale) StaleRotationBelow();
    }
    void StaleRotationBelow();
    const Quaternion& WorldRotation() const {
        if (mRotationStale) RefreshRotation();
        return mWorldRotation;
    }
    void RefreshRotation() const;

    SceneObject& mOwner;
    Transform* mParent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> mChildren;
    Vector3 mLocalPosition;
    Quaternion mLocalRotation;
    Vector3 mLocalScale = Vector3::one();
    // The parent's world rotation times the local one, and its inverse, as composed when last read.
    mutable Quaternion mWorldRotation;
    mutable Quaternion mWorldInverse;
    mutable bool mRotationStale = true;
};

} // namespace Host
