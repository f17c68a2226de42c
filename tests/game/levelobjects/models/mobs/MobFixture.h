#pragma once

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/StrategyFlipModel.h"
#include "game/levelobjects/models/mobs/IEyesOwner.h"
#include "game/levelobjects/models/mobs/IExternalContact.h"
#include "game/levelobjects/models/mobs/MobDamageIntake.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/Event.h"
#include "nodus/physics/PxLayer.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <memory>
#include <string>

namespace MobTests {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;
namespace Mobs = Assets::Scripts::LevelObjects::Models::Mobs;

// A walking mob built from the mob contract's shared parts the way the game's walkers are: its machine takes
// every kind into "PhysicalDamage" but electrical hits, which go to "ElectricalDamage", and records the last
// hit; touching it gives a virus taker Virus 1; its hit ahead gives a physical taker within half a unit
// Physical 1; its dying removes its body by hand. Eyes on it find it always awake, never stunned, and leave
// the search to themselves.
class TestMob : public Common::Primary<Common::StrategyFlipModel>,
                public virtual Mobs::IEyesOwner,
                public virtual Mobs::IExternalContact,
                public virtual Mobs::ILastTakenDamage,
                public virtual Common::IPhysicalDamageTaker,
                public virtual Common::IElectricalDamageTaker,
                public virtual Common::IVirusDamageSource {
public:
    static constexpr float HitDistance = 0.5f;

    Nodus::Event<const Common::DamageSourceInfo*> OnStartDestruction;
    Host::TextAsset* StateMachine = nullptr;
    int Contacts = 0;

    void OnManagedEnable() override {
        mMachine = Mobs::CreateObjectMachine(*this, StateMachine);
        mIntake.Bind(*mMachine);
        mIntake.Route(*mMachine, Common::DamageType::Electrical, "ElectricalDamage");
        Primary::OnManagedEnable();
        Strategy()->OnManagedEnable();
    }
    void OnManagedDisable() override {
        Primary::OnManagedDisable();
        mIntake.Release();
        if (mMachine) mMachine->Dispose();
        mMachine.reset();
    }

    void TakeDamage(const Common::DamageSourceInfo& info) override { mIntake.Take(info); }
    void ExternalContact(Common::IModel& toucher) override {
        if (Mobs::DealContactDamage<Common::IVirusDamageTaker>(toucher, Common::DamageType::Virus, 1.0f, this))
            ++Contacts;
    }
    const Common::DamageSourceInfo* LastTakenDamage() const override { return mIntake.LastTakenDamage(); }
    float GetActivationStatus() const override { return 1.0f; }
    bool GetEnemyInViewAreaState() const override { return false; }
    float GetStunStatus() const override { return 0.0f; }

    // Machine callbacks.
    void HitOnEnter() {
        Mobs::HitAhead<Common::IPhysicalDamageTaker>(*Strategy(), HitDistance, Common::DamageType::Physical, 1.0f,
                                                     this);
    }
    void DyingOnEnter() { Mobs::StartDying(*this, OnStartDestruction, LastTakenDamage()); }
    void DieOnEnter() { Mobs::Die(*this); }

    float Float(const std::string& name) const { return mMachine->GetFloat(name).Get(); }

    // The parameters the mob and its walk bind, without a rule of their own; a name can be left out.
    static std::string Definition(const std::string& without = {}) {
        std::string text = R"({"Storage": [)";
        bool first = true;
        const auto add = [&](const std::string& name, const char* value) {
            if (name == without) return;
            text += std::string(first ? "" : ", ") + R"({"Name": ")" + name + R"(", "StartingValue": )" + value +
                    "}";
            first = false;
        };
        for (const char* name : {"Move", "Jump", "ManualMove", "Fly", "Landed", "TopHit", "Obstacle", "Emptiness",
                                 "Danger", "Npc", "Pushing"})
            add(name, "false");
        for (const char* name : {"MoveSpeed", "PhysicalDamage", "ElectricalDamage"}) add(name, "0.0");
        return text + R"(], "Layers": []})";
    }

    static void Declare(Assets::Scripts::ClassTable& table) {
        table.Class<TestMob, Common::StrategyFlipModel>("TestMob")
            .Field("StateMachine", &TestMob::StateMachine)
            .Method("HitOnEnter", &TestMob::HitOnEnter)
            .Method("DyingOnEnter", &TestMob::DyingOnEnter)
            .Method("DieOnEnter", &TestMob::DieOnEnter)
            .Mark(Mobs::MobMark);
    }

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Mobs::MobDamageIntake mIntake{true};
};

} // namespace MobTests
