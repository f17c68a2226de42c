/*
 * Runs a brick that crumbles under weight or a head punch. Enabling creates the state machine, a
 * solid body and a thin trigger above the top face; contacts and hits only write the machine's
 * values, while the destruction callbacks, registered by name, do the breaking. The value pointers
 * are valid only while the machine lives, so they are null outside enable and disable and are
 * tested before use.
 */
#include "game/levelobjects/models/static/bricks/CrumblingBrickModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/heromisc/IHero.h"
#include "game/levelobjects/models/mobs/IGarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/INpc.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/static/props/SceneryBodies.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/step/Step.h"

#include <algorithm>
#include <typeinfo>

namespace Assets::Scripts::LevelObjects::Models::Static {

CrumblingBrickModel::CrumblingBrickModel() = default;

CrumblingBrickModel::~CrumblingBrickModel() = default;

float CrumblingBrickModel::DestructionTime() const {
    return mDestructionTime != nullptr ? mDestructionTime->Get() : 0.0f;
}

void CrumblingBrickModel::TakeDamage(const Common::DamageSourceInfo& hit) {
    // Explosions and mobs also deal physical hits; only the hero's head breaks the brick.
    if (hit.Source == nullptr || typeid(*hit.Source) != typeid(HeroMisc::HeroModel)) return;
    // Overwrites rather than adds: hits of 1 and then 2 leave 2.
    if (DamageTaken != nullptr) DamageTaken->Set(hit.Value);
}

void CrumblingBrickModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    // Must come before the trigger, whose contacts write to the values fetched from it.
    mMachine = Mobs::CreateObjectMachine(*this, StateMachine);
    Push = &mMachine->GetBool("Push");
    // The lifetime is handed over here; SetLifetime changes only mLifetime afterwards.
    mDestructionTime = &mMachine->GetFloat("DestructionTime", mLifetime);
    DamageTaken = &mMachine->GetFloat("DamageTaken");
    mBody = CreateSceneryBody(*this, LocalBounds());
    // Room for those standing on it, so that their contacts allocate nothing in the steps.
    mContactList.reserve(4);
    const Nodus::Bounds2f box = LocalBounds();
    // Starts at the top face and is one step's DeltaTime high: with MaxY 0.5 and a step of 0.02 it
    // spans 0.5 to 0.52.
    const Nodus::Bounds2f strip(box.MinX, box.MaxY, box.MaxX, box.MaxY + Nodus::Step::DeltaTime);
    // The strip keeps the unturned top face, whatever the brick's orientation.
    mTrigger = World()->PxScene()->CreateTrigger(
        strip, Position(), Nodus::Orientation2(),
        [this](Nodus::Physics::PxBody*, Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact) {
            OnContact(other, contact);
        },
        this);
}

void CrumblingBrickModel::OnManagedDisable() {
    // May already have run from a destruction callback before the brick is disabled.
    DestroyBrickBody();
    DestroySceneryBody(*this, mTrigger);
    mContactList.clear();
    Primary::OnManagedDisable();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    // These point into the machine just released; null makes late hits and DestructionTime fall
    // back to doing nothing and to 0.
    Push = nullptr;
    DamageTaken = nullptr;
    mDestructionTime = nullptr;
}

void CrumblingBrickModel::OnContact(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact) {
    // Only Begin and End change the list.
    if (contact == Nodus::Physics::PxContact::Enter) return;
    Nodus::Object* owner = other->Object;
    const bool counts = dynamic_cast<HeroMisc::IHero*>(owner) != nullptr ||
                        dynamic_cast<Mobs::INpc*>(owner) != nullptr ||
                        dynamic_cast<Mobs::IGarbageBriquetteModel*>(owner) != nullptr;
    if (!counts) return;
    // A briquette placed on the brick meets it in the level's first step and does not press it from there.
    if (dynamic_cast<Mobs::IGarbageBriquetteModel*>(owner) != nullptr && World()->Step()->Frame() == 1)
        return;
    if (contact == Nodus::Physics::PxContact::Begin) {
        // One entry for each Begin, so an owner that begins twice is listed twice and needs two
        // Ends to leave.
        mContactList.push_back(owner);
        if (Push != nullptr) Push->Set(true);
    } else if (contact == Nodus::Physics::PxContact::End) {
        const auto found = std::find(mContactList.begin(), mContactList.end(), owner);
        // An End without a counted Begin, such as that of a briquette skipped in the first step,
        // changes nothing.
        if (found == mContactList.end()) return;
        mContactList.erase(found);
        // Push drops only with the last one: if the hero and an NPC stand here and the hero
        // leaves, one entry remains and Push stays true.
        if (mContactList.empty() && Push != nullptr) Push->Set(false);
    }
}

void CrumblingBrickModel::DestroyBrickBody() {
    DestroySceneryBody(*this, mBody);
}

// Only announces the crumbling; the body stays solid until DestructionByStepDestroyBody.
void CrumblingBrickModel::DestructionByStepOnEnter() {
    OnStartDestruction.Raise(DestructionCauseType::Step);
}

void CrumblingBrickModel::DestructionByStepDestroyBody() {
    if (BrokenPort != nullptr) BrokenPort->Execute();
    DestroyBrickBody();
}

// The damage path does in one call what the step path spreads over two, and raises its event after
// the port and the body's removal.
void CrumblingBrickModel::DestructionOnEnter() {
    if (BrokenPort != nullptr) BrokenPort->Execute();
    DestroyBrickBody();
    OnStartDestruction.Raise(DestructionCauseType::Damage);
}

void CrumblingBrickModel::DeathOnEnter() {
    // Last stage: the whole object leaves the world, not just its body.
    if (World() != nullptr) World()->DestroyObject(this);
}

void CrumblingBrickModel::Declare(ClassTable& table) {
    table.Class<CrumblingBrickModel, Common::PositionedModel>("CrumblingBrickModel")
        .Field("StateMachine", &CrumblingBrickModel::StateMachine)
        .Field("mLabel", &CrumblingBrickModel::mLabel)
        .Field("BrokenPort", &CrumblingBrickModel::BrokenPort)
        .Field("mLifetime", &CrumblingBrickModel::mLifetime)
        .Method("DestructionByStepOnEnter", &CrumblingBrickModel::DestructionByStepOnEnter)
        .Method("DestructionByStepDestroyBody", &CrumblingBrickModel::DestructionByStepDestroyBody)
        .Method("DestructionOnEnter", &CrumblingBrickModel::DestructionOnEnter)
        .Method("DeathOnEnter", &CrumblingBrickModel::DeathOnEnter);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
