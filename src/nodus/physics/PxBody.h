#pragma once

#include "nodus/base/BaseFwd.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Direction2.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Vector2f.h"
#include "nodus/containers/LnkList.h"
#include "nodus/memory/MemoryFwd.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"
#include "nodus/physics/PxSettings.h"
#include "nodus/physics/PxUpdateList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Nodus::Physics {

// An axis-aligned box of the level's physics. Bodies are made, pooled and
// destroyed by their scene; a destroyed body object goes back to the pool and
// comes out again under a new id, so a holder drops its pointer when it
// destroys the body. What every pass of a step and a speed request read and
// write of a body lies in its first cache line; what a move adds, its boxes and
// the head of its trigger list, in the second; a trigger's contact lists follow.
class alignas(64) PxBody {
public:
    using OnTrigger = std::function<void(PxBody* trigger, PxBody* other, PxContact contact)>;
    using List = Containers::LnkList<PxBody*>;
    using Node = Containers::LnkListNode<PxBody*>;

    explicit PxBody(PxScene* scene);
    PxBody(const PxBody&) = delete;
    PxBody& operator=(const PxBody&) = delete;

    // Bodies are made in their scene's block memory; their places go with it, so deleting a body only
    // ends it.
    static void* operator new(std::size_t size, PxBlockMemory& memory);
    static void operator delete(void*, PxBlockMemory&) noexcept {}
    static void operator delete(void*) noexcept {}

    PxScene* Scene() const { return mScene; }

private:
    PxLayer mLayer = PxLayer::None;

public:
    // Unique within the scene, from 1 in creation order; 0 once destroyed.
    std::int32_t Id = 0;

private:
    std::int32_t mUpdateSlot = PxUpdateList::NoSlot;

public:
    // A speed request or a change of layer or side flags since the body last took part in a step.
    bool Changes = false;

private:
    // On the push chain of the collision being resolved.
    bool mOnPushChain = false;
    std::array<bool, 4> mHit{};
    PxTransparent mTransparent = PxTransparent::None;

public:
    // Requested world speed, summed since the last step, which consumes it.
    Vector2f UserGlobalSpeed;
    // Units per second over the last step the body took part in; 0 inside a step until its end.
    Vector2f GlobalSpeed;
    // The position at the beginning of the last step the body took part in.
    Vector2f OldPosition;

private:
    Vector2f mPosition;
    Orientation2 mOrientation;

public:
    // The local box turned by the orientation and placed at the position.
    Bounds2f GlobalBounds = Bounds2f::One;

private:
    Bounds2f mLocalBounds = Bounds2f::One;
    PxScene* const mScene;
    List mBodyContactList;
    PxFilter* mFilter = nullptr;

    // Of a trigger, next: the old and the new contact list; a computation ends by swapping their roles.
    std::array<List, 2> mTriggerContactLists;
    int mOld = 0;
    OnTrigger mOnTrigger;

public:
    Nodus::Object* Object = nullptr;
    // Added to the measured speed where the speeds of several bodies are averaged.
    Vector2f LocalStaticSpeed;
    Node* BodiesListNode = nullptr;

    PxLayer Layer() const { return mLayer; }
    void SetLayer(PxLayer layer);
    PxTransparent Transparent() const { return mTransparent; }
    void SetTransparent(PxTransparent transparent);

    // The three setters move the body at once, without a collision test.
    const Bounds2f& LocalBounds() const { return mLocalBounds; }
    void SetLocalBounds(const Bounds2f& bounds);
    const Orientation2& Orientation() const { return mOrientation; }
    void SetOrientation(const Orientation2& orientation);
    const Vector2f& Position() const { return mPosition; }
    void SetPosition(const Vector2f& position);

    // Places the body directly: grid cells, box, and the triggers touching it.
    void Set(const Bounds2f& bounds, const Vector2f& position, const Orientation2& orientation);

    void AddGlobalSpeed(const Vector2f& speed);
    // The speed in the body's own frame.
    void AddLocalSpeed(const Vector2f& speed);
    // Takes part in the next step without a speed (a trigger recomputes its contacts).
    void Update();

    Vector2f GlobalStaticSpeed() const;

    // Blocked flags of the last step, by world direction.
    bool GetGlobalHit(Direction2 direction) const { return mHit[HitIndex(direction)]; }
    // The flag of the world direction a direction of the body's own frame maps to.
    bool GetLocalHit(Direction2 direction) const;
    void SetGlobalHit(Direction2 direction, bool hit) { mHit[HitIndex(direction)] = hit; }

    bool GetLocalTransparent(Direction2 direction) const;
    // The direction is mapped through the orientation as GetLocalHit maps it.
    bool GetGlobalTransparent(Direction2 direction) const;

    PxFilter* Filter() const { return mFilter; }
    // The body's own filter applied to another body; false without a filter.
    bool Filtrate(const PxBody* body) const;
    const OnTrigger& TriggerCallback() const { return mOnTrigger; }

    void AddUpdateList();
    void RemoveUpdateList();
    bool InUpdateList() const { return mUpdateSlot != PxUpdateList::NoSlot; }

    // Of a trigger: the bodies of its last contact computation, in the order found.
    const List& TriggerContacts() const { return mTriggerContactLists[mOld]; }
    // The triggers that count this body as a contact, in the order they first touched it.
    const List& BodyContacts() const { return mBodyContactList; }

    // Contact bookkeeping of the step.
    void SetContact(PxBody* body);
    void AddTriggerContact(PxBody* trigger);
    void RemoveContact(PxBody* body);
    void RemoveTriggerContact(PxBody* trigger);
    void CalculateContacts();
    void ClearContacts();
    void ClearContactsList();
    void UpdateContactList();
    void BeginStep();
    void EndStep();

    // Position, orientation, local box, layer and side flags as the viewers' body record holds them.
    void Packing(MemoryPacking& memory) const;
    // The owner's text; empty without an owner.
    std::string ToString() const;

private:
    friend class PxScene;

    void Create(std::int32_t id, const Bounds2f& bounds, const Vector2f& position,
                const Orientation2& orientation, const PxSettings& settings, OnTrigger onTrigger,
                PxFilter* filter, Nodus::Object* object);
    void Destroy();
    void ThrowIfDestroyed() const;
    void MarkChanged();
    List& NewContacts() { return mTriggerContactLists[1 - mOld]; }
    List& OldContacts() { return mTriggerContactLists[mOld]; }
    static std::size_t HitIndex(Direction2 direction);
};

} // namespace Nodus::Physics
