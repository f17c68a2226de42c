#pragma once

#include "game/levelobjects/models/common/DamageContracts.h"
#include "nodus/containers/Allocator.h"
#include "nodus/containers/LnkList.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxLayer.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// The takers of one damage kind inside a hazard's trigger, in the order they came in. The list is taken
// from the kind's shared pool while the hazard is enabled, or, for a hazard that keeps its own, made once
// with a node pool of its own.
template <class Taker> class HazardTakers {
public:
    using List = Nodus::Containers::LnkList<Taker*>;
    using Node = typename List::Node;

    explicit HazardTakers(bool ownList) : mOwnList(&mOwnNodes) {
        if (ownList) mList = &mOwnList;
    }
    HazardTakers(const HazardTakers&) = delete;
    HazardTakers& operator=(const HazardTakers&) = delete;
    ~HazardTakers() { Disable(); }

    void Enable() {
        if (mList == nullptr) mList = Common::DamageTakerPools<Taker>::Lists().Create();
    }
    // After the trigger is gone: the list is empty by then.
    void Disable() {
        if (mList == &mOwnList) {
            mOwnList.Clear();
        } else if (mList != nullptr) {
            Common::DamageTakerPools<Taker>::Lists().Destroy(mList);
            mList = nullptr;
        }
    }

    bool IsEmpty() const { return mList == nullptr || mList->IsEmpty(); }
    const List* Takers() const { return mList; }

    // A contact of the trigger: a taker of the kind joins on Begin and leaves on End. first runs before the
    // first taker is added, last after the last one left; anything else is ignored.
    template <class First, class Last>
    void Contact(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact, First&& first,
                 Last&& last) {
        if (mList == nullptr || other == nullptr) return;
        if (contact != Nodus::Physics::PxContact::Begin && contact != Nodus::Physics::PxContact::End) return;
        auto* taker = dynamic_cast<Taker*>(other->Object);
        if (taker == nullptr) return;
        if (contact == Nodus::Physics::PxContact::Begin) {
            if (mList->Contains(taker)) return;
            if (mList->IsEmpty()) first();
            mList->AddLast(taker);
        } else if (mList->Remove(taker) && mList->IsEmpty()) {
            last();
        }
    }

    // One hit to every taker, in list order.
    void Deal(Common::DamageType type, float value, Common::IDamageSource* source) {
        if (mList == nullptr) return;
        for (Node* node = mList->GetHead(); node != nullptr;) {
            Node* next = node->Next;
            node->Value->TakeDamage(Common::DamageSourceInfo(type, value, source));
            node = next;
        }
    }

private:
    Nodus::Allocator<Node> mOwnNodes = List::CreateNodeAllocator();
    List mOwnList;
    List* mList = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
