#pragma once

#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/Vector3.h"

#include <vector>

namespace Host {

// The trigger contacts of the 3D boxes, found once per fixed tick after FixedUpdate: two active and enabled
// box colliders of different objects touch while their world boxes overlap with some depth and either is a
// trigger. A contact that begins tells OnTriggerEnter, one that ends OnTriggerExit, to every active and
// enabled component of each object, with the other's collider; pairs in the order their colliders were
// enabled. A collider switched off or destroyed leaves its contacts, which end at the next tick and are told
// to what is still alive of either side. Warm ticks allocate nothing.
class TriggerContacts {
public:
    explicit TriggerContacts(Engine& engine) : mEngine(engine) {}
    TriggerContacts(const TriggerContacts&) = delete;
    TriggerContacts& operator=(const TriggerContacts&) = delete;

    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);
    std::size_t colliderCount() const { return mColliders.size(); }

    void Step();
    // The pairs touching since the last step.
    std::size_t contactCount() const { return mContacts.size(); }
    bool Touching(const BoxCollider& a, const BoxCollider& b) const;

private:
    struct Contact {
        Ref<BoxCollider> A;
        Ref<BoxCollider> B;
        const BoxCollider* KeyA = nullptr;
        const BoxCollider* KeyB = nullptr;
    };
    struct Box {
        Vector3 Min;
        Vector3 Max;
    };

    static bool Holds(const std::vector<Contact>& list, const BoxCollider* a, const BoxCollider* b);
    void Tell(BoxCollider* self, BoxCollider* other, bool begins);

    Engine& mEngine;
    std::vector<BoxCollider*> mColliders;
    std::vector<Box> mBoxes;
    std::vector<Contact> mContacts;
    std::vector<Contact> mNext;
};

} // namespace Host
