/*
 * Computes world poses from local ones and edits the tree the transforms form. Position, rotation
 * and scale are stored relative to the parent; world position and scale are worked out up the
 * chain on each call, while world rotation and its inverse are cached and marked stale down the
 * tree. Children are owned through their SceneObject, so moving one means releasing it from one
 * list and adopting it into another.
 */
#include "host/core/Transform.h"

#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/core/SceneObservers.h"

#include <algorithm>
#include <stdexcept>

namespace Host {
namespace {

// An axis with scale zero has no inverse; zero is returned for it instead of infinity or NaN.
float DivideOrZero(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

} // namespace

Transform::Transform(SceneObject& owner) : mOwner(owner) {}

Transform::~Transform() = default;

Transform& Transform::root() {
    Transform* t = this;
    while (t->mParent) t = t->mParent;
    return *t;
}

const Transform& Transform::root() const {
    const Transform* t = this;
    while (t->mParent) t = t->mParent;
    return *t;
}

Transform* Transform::GetChild(std::size_t index) const {
    if (index >= mChildren.size()) throw std::out_of_range("Transform child index out of range.");
    return &mChildren[index]->mTransform;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // With "a/b" the first pass takes "a" and leaves "b"; the last name leaves an empty path,
        // which ends the loop.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        // The first child of that name is taken, with no return to a later namesake if the rest of
        // the path fails there.
        for (const auto& child : current->mChildren)
            if (child->name() == name) {
                next = &child->mTransform;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    // An empty path gives null, not this transform.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->mParent)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == mParent) return;
    // IsChildOf also counts a transform as its own child, so this covers making it its own parent.
    if (newParent && newParent->IsChildOf(*this))
        throw std::invalid_argument("A transform cannot become a child of itself or of its descendants.");
    // Templates stay as they were authored: nothing moves into or out of them.
    if (!mOwner.mScene || (newParent && !newParent->mOwner.mScene))
        throw std::logic_error("Only objects of a scene can be moved, and only within scenes.");
    Scene* scene = newParent ? nullptr : mOwner.mScene;
    // World values are read while the old parent is still linked; releasing and adopting change
    // mParent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    std::unique_ptr<SceneObject> self = mOwner.ReleaseFromOwner();
    if (newParent)
        newParent->AdoptChild(std::move(self));
    else
        scene->AdoptRoot(std::move(self));
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = mParent ? mParent->lossyScale() : Vector3::one();
        // Undoes the parent's scale: a world scale of 6 under a parent of 2 becomes 3 locally.
        mLocalScale = {DivideOrZero(worldScale.x, parentScale.x), DivideOrZero(worldScale.y, parentScale.y),
                       DivideOrZero(worldScale.z, parentScale.z)};
    }
    // Comes last so that hooks run by the change see the final parent and pose.
    mOwner.RefreshActivation();
}

std::size_t Transform::GetSiblingIndex() const {
    // A root's siblings are the other roots of its scene; a template root has none.
    const auto* list = mParent ? &mParent->mChildren : mOwner.mScene ? &mOwner.mScene->mRoots : nullptr;
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == &mOwner) return i;
    return 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
    auto* list = mParent ? &mParent->mChildren : mOwner.mScene ? &mOwner.mScene->mRoots : nullptr;
    if (!list || list->empty()) return;
    const std::size_t from = GetSiblingIndex();
    // The index is the place after removal: in A, B, C, D, moving B to 2 leaves A, C, D and gives
    // A, C, B, D. Larger values mean the end.
    const std::size_t to = std::min(index, list->size() - 1);
    std::unique_ptr<SceneObject> self = std::move((*list)[from]);
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(from));
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
}

Vector3 Transform::position() const {
    return mParent ? mParent->TransformPoint(mLocalPosition) : mLocalPosition;
}

void Transform::SetPosition(const Vector3& value) {
    mLocalPosition = mParent ? mParent->InverseTransformPoint(value) : value;
}

void Transform::RefreshRotation() const {
    mWorldRotation = mParent ? mParent->WorldRotation() * mLocalRotation : mLocalRotation;
    // The inverse is kept with the rotation so that SetRotation on children need not invert it
    // each time.
    mWorldInverse = Quaternion::Inverse(mWorldRotation);
    mRotationStale = false;
}

void Transform::StaleRotationBelow() {
    mRotationStale = true;
    for (const auto& child : mChildren) child->mTransform.StaleRotation();
}

void Transform::SetRotation(const Quaternion& value) {
    if (mParent == nullptr) {
        SetLocalRotation(value);
        return;
    }
    // Called for its effect: it brings the parent's mWorldInverse up to date before the next line
    // reads it.
    mParent->WorldRotation();
    SetLocalRotation(mParent->mWorldInverse * value);
}

Vector3 Transform::lossyScale() const {
    return mParent ? Vector3::Scale(mParent->lossyScale(), mLocalScale) : mLocalScale;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    const Vector3 inParent = mLocalRotation * Vector3::Scale(mLocalScale, local) + mLocalPosition;
    return mParent ? mParent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes TransformPoint in reverse order, outermost parent first: without turning, scale 2 and
    // position 1 take local 2 to 5, and here (5 - 1) / 2 gives 2 back.
    const Vector3 inParent = mParent ? mParent->InverseTransformPoint(world) : world;
    const Vector3 turned = Quaternion::Inverse(mLocalRotation) * (inParent - mLocalPosition);
    return {DivideOrZero(turned.x, mLocalScale.x), DivideOrZero(turned.y, mLocalScale.y),
            DivideOrZero(turned.z, mLocalScale.z)};
}

void Transform::AdoptChild(std::unique_ptr<SceneObject> child) {
    child->mTransform.mParent = this;
    child->mTransform.StaleRotation();
    child->SetSceneInTree(mOwner.mScene);
    SceneObject& adopted = *child;
    mChildren.push_back(std::move(child));
    if (mOwner.mScene != nullptr) SceneObservers::TellEnter(adopted);
}

std::unique_ptr<SceneObject> Transform::ReleaseChild(const SceneObject& child) {
    auto it =
        std::find_if(mChildren.begin(), mChildren.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == mChildren.end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    mChildren.erase(it);
    owned->mTransform.mParent = nullptr;
    owned->mTransform.StaleRotation();
    return owned;
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(mLocalRotation * turn);
    else
        SetRotation(turn * rotation());
}

} // namespace Host
