/*
 * Finds overlapping pairs of box colliders by comparing world bounds, and tells both objects when
 * a pair begins or ends. Each Step builds the current pairs, swaps them with the previous ones and
 * reports the differences, ends before begins. Callbacks run only after the collider list has been
 * walked, so they may add or remove colliders.
 */
#include "host/physics/TriggerContacts.h"

#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/ui/BoxCollider.h"

#include <algorithm>

namespace Host {

void TriggerContacts::Add(BoxCollider& collider) {
    if (std::find(mColliders.begin(), mColliders.end(), &collider) == mColliders.end())
        mColliders.push_back(&collider);
}

// Contacts are left alone here; the next Step no longer finds the pair and reports its end.
void TriggerContacts::Remove(BoxCollider& collider) { std::erase(mColliders, &collider); }

bool TriggerContacts::Holds(const std::vector<Contact>& list, const BoxCollider* a, const BoxCollider* b) {
    return std::any_of(list.begin(), list.end(), [&](const Contact& c) {
        // A pair counts in either order, since removing and adding a collider again can swap the
        // two.
        return (c.KeyA == a && c.KeyB == b) || (c.KeyA == b && c.KeyB == a);
    });
}

bool TriggerContacts::Touching(const BoxCollider& a, const BoxCollider& b) const {
    return Holds(mContacts, &a, &b);
}

void TriggerContacts::Tell(BoxCollider* self, BoxCollider* other, bool begins) {
    // A collider destroyed since the contact was recorded gives null, and then neither side is
    // told.
    if (self == nullptr || other == nullptr) return;
    SceneObject& object = self->sceneObject();
    const Ref<SceneObject> alive(&object);
    // A callback may destroy the object or change its components, so both are checked again on
    // each round.
    for (std::size_t i = 0; alive.get() != nullptr && i < object.componentCount(); ++i) {
        SceneComponent* component = object.componentAt(i);
        if (!component->isActiveAndEnabled()) continue;
        try {
            if (begins)
                component->OnTriggerEnter(*other);
            else
                component->OnTriggerExit(*other);
        } catch (...) {
            mEngine.LogException(std::current_exception(), component);
        }
    }
}

void TriggerContacts::Step() {
    // Contacts alone are reason enough to go on: after the last collider is removed they still
    // have to end.
    if (mColliders.empty() && mContacts.empty()) return;
    mBoxes.resize(mColliders.size());
    for (std::size_t i = 0; i < mColliders.size(); ++i) mColliders[i]->WorldBounds(mBoxes[i].Min, mBoxes[i].Max);
    mNext.clear();
    for (std::size_t i = 0; i < mColliders.size(); ++i)
        for (std::size_t j = i + 1; j < mColliders.size(); ++j) {
            BoxCollider* a = mColliders[i];
            BoxCollider* b = mColliders[j];
            if (!a->isTrigger && !b->isTrigger) continue;
            if (&a->sceneObject() == &b->sceneObject()) continue;
            const Box& p = mBoxes[i];
            const Box& q = mBoxes[j];
            // The comparisons are strict, so boxes that merely share a face, one ending at x = 1
            // where the other starts, do not touch.
            if (p.Max.x > q.Min.x && q.Max.x > p.Min.x && p.Max.y > q.Min.y && q.Max.y > p.Min.y &&
                p.Max.z > q.Min.z && q.Max.z > p.Min.z)
                mNext.push_back({Ref<BoxCollider>(a), Ref<BoxCollider>(b), a, b});
        }
    // Swapping before any callback lets Touching answer with the new state from inside one.
    mContacts.swap(mNext);
    // mNext now holds last tick's contacts: those gone ended, the new ones begin.
    for (std::size_t i = 0; i < mNext.size(); ++i) {
        const Contact ended = mNext[i];
        // The raw keys are only compared, never followed, so a pair can be looked up even after
        // its collider is gone.
        if (Holds(mContacts, ended.KeyA, ended.KeyB)) continue;
        Tell(ended.A.get(), ended.B.get(), false);
        Tell(ended.B.get(), ended.A.get(), false);
    }
    for (std::size_t i = 0; i < mContacts.size(); ++i) {
        const Contact begun = mContacts[i];
        if (Holds(mNext, begun.KeyA, begun.KeyB)) continue;
        Tell(begun.A.get(), begun.B.get(), true);
        Tell(begun.B.get(), begun.A.get(), true);
    }
}

} // namespace Host
