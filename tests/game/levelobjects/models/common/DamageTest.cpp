#include "support/LevelFixture.h"

#include "game/levelobjects/models/common/DamageContracts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

namespace GameplayTests {
namespace {

using Common::DamageSourceInfo;
using Common::DamageType;

// A taker of acid damage that notes each hit.
class AcidTaker : public Common::Primary<Common::PhysicalModel>, public virtual Common::IAcidDamageTaker {
public:
    std::string Label;

    void TakeDamage(const DamageSourceInfo& info) override {
        EXPECT_EQ(info.DamageType, DamageType::Acid);
        Note(Label, "Acid " + std::to_string(info.Value));
    }

protected:
    Nodus::Physics::PxLayer Layer() const override {
        return Nodus::Physics::PxLayer::Body | Nodus::Physics::PxLayer::Npc;
    }
};

// An acid pool: a trigger whose takers inside are hurt once per step, from the shared list pool of its kind.
class AcidPool : public Common::Primary<Common::PhysicalModel>, public virtual Common::IAcidDamageSource {
public:
    static constexpr float Rate = 64.0f;

    TakerList* List() const { return mTakers; }

    void OnManagedEnable() override {
        PhysicalModel::OnManagedEnable();
        mTakers = Allocator().Create();
    }
    void OnManagedDisable() override {
        Allocator().Destroy(mTakers);
        mTakers = nullptr;
        PhysicalModel::OnManagedDisable();
    }
    void ManagedFixedUpdate() override {
        for (TakerList::Node* node = mTakers->GetHead(); node != nullptr;) {
            TakerList::Node* next = node->Next;
            node->Value->TakeDamage(DamageSourceInfo(DamageType::Acid, Rate * Nodus::Step::DeltaTime, this));
            node = next;
        }
    }

protected:
    void CreateBody() override {
        if (mBody != nullptr) return;
        mBody = Level()->PxScene()->CreateTrigger(
            LocalBounds(), Position(), Orientation(),
            [this](auto*, Nodus::Physics::PxBody* other, auto contact) { OnContact(other, contact); }, this);
    }

private:
    void OnContact(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact) {
        auto* taker = dynamic_cast<Common::IAcidDamageTaker*>(other->Object);
        if (taker == nullptr) return;
        if (contact == Nodus::Physics::PxContact::Begin) {
            if (mTakers->IsEmpty()) AddFixedUpdateToList();
            mTakers->AddLast(taker);
        } else if (contact == Nodus::Physics::PxContact::End) {
            mTakers->Remove(taker);
            if (mTakers->IsEmpty()) RemoveFixedUpdateFromList();
        }
    }

    TakerList* mTakers = nullptr;
};

class Damage : public LevelTest {
protected:
    AcidTaker& AddTaker(const std::string& label, float x) {
        AcidTaker& taker = Add<AcidTaker>(label);
        taker.Label = label;
        taker.transform().SetPosition({x, 0.0f, 0.0f});
        return taker;
    }
};

// Two takers inside get one hit per step each, in the order they entered; one leaving ends its hits, and the
// source leaves the per-step list when its list runs empty.
TEST_F(Damage, AreaSourceHurtsItsTakersOncePerStep) {
    AcidPool& pool = Add<AcidPool>("Pool");
    pool.Rect->SetMinX(-3.0f);
    pool.Rect->SetMaxX(3.0f);
    AcidTaker& far = AddTaker("Far", 10.0f);
    Add<SolidProbe>("Bystander");
    AcidTaker& near = AddTaker("Near", 1.0f);
    BringUp();
    Tick();
    far.SetPosition({-1.0f, 0.0f});
    far.Body()->Update();
    Tick();
    EXPECT_EQ(TakeTrace(),
              (std::vector<std::string>{"Near:Acid 1.000000", "Near:Acid 1.000000", "Far:Acid 1.000000"}));
    EXPECT_EQ(pool.List()->Count(), 2);

    far.SetPosition({20.0f, 0.0f});
    far.Body()->Update();
    Tick();
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"Near:Acid 1.000000"}));
    near.SetPosition({-20.0f, 0.0f});
    near.Body()->Update();
    Tick();
    EXPECT_TRUE(pool.List()->IsEmpty());
    EXPECT_FALSE(pool.InFixedUpdateList());
}

// Lists and their nodes come back to the kind's pools emptied, so the next source starts from an empty list
// and no new node is made while the pools are warm; each kind has pools of its own.
TEST(DamagePools, ListsComeBackEmptiedAndAreReused) {
    auto& lists = Common::IAcidDamageSource::Allocator();
    auto& nodes = Common::DamageTakerPools<Common::IAcidDamageTaker>::Nodes();
    EXPECT_NE(static_cast<void*>(&lists), static_cast<void*>(&Common::IFireDamageSource::Allocator()));

    Common::IAcidDamageSource::TakerList* list = lists.Create();
    ASSERT_TRUE(list->IsEmpty());
    list->AddLast(nullptr);
    list->AddLast(nullptr);
    const std::int32_t nodesMade = nodes.Busy() + nodes.Free();
    lists.Destroy(list);
    EXPECT_EQ(nodes.Busy(), 0);

    Common::IAcidDamageSource::TakerList* again = lists.Create();
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->IsEmpty());
    again->AddLast(nullptr);
    again->AddLast(nullptr);
    EXPECT_EQ(nodes.Busy() + nodes.Free(), nodesMade);
    lists.Destroy(again);
}

// Games on two threads never share a pool: a thread takes lists and nodes from pools of its own, and what it
// takes and gives back leaves the other thread's pools as they were.
TEST(DamagePools, EachThreadHasPoolsOfItsOwn) {
    auto& lists = Common::IAcidDamageSource::Allocator();
    auto& nodes = Common::DamageTakerPools<Common::IAcidDamageTaker>::Nodes();
    Common::IAcidDamageSource::TakerList* held = lists.Create();
    held->AddLast(nullptr);
    const std::int32_t listsOut = lists.Busy();
    const std::int32_t listsKept = lists.Free();
    const std::int32_t nodesOut = nodes.Busy();
    const std::int32_t nodesKept = nodes.Free();

    const void* otherLists = nullptr;
    const void* otherNodes = nullptr;
    std::int32_t otherNodesOut = -1;
    std::thread other([&] {
        auto& theirLists = Common::IAcidDamageSource::Allocator();
        auto& theirNodes = Common::DamageTakerPools<Common::IAcidDamageTaker>::Nodes();
        otherLists = &theirLists;
        otherNodes = &theirNodes;
        for (int round = 0; round < 3; ++round) {
            Common::IAcidDamageSource::TakerList* list = theirLists.Create();
            for (int i = 0; i < 8; ++i) list->AddLast(nullptr);
            otherNodesOut = theirNodes.Busy();
            theirLists.Destroy(list);
        }
    });
    other.join();

    EXPECT_NE(otherLists, static_cast<const void*>(&lists));
    EXPECT_NE(otherNodes, static_cast<const void*>(&nodes));
    EXPECT_EQ(otherNodesOut, 8);
    EXPECT_EQ(lists.Busy(), listsOut);
    EXPECT_EQ(lists.Free(), listsKept);
    EXPECT_EQ(nodes.Busy(), nodesOut);
    EXPECT_EQ(nodes.Free(), nodesKept);
    lists.Destroy(held);
}

} // namespace
} // namespace GameplayTests
