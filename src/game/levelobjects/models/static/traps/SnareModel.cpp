/*
 * Runs a ground trap from enable to death. Enabling builds the landing strategy and the state
 * machine, and the fixed update moves the body and then drags the trigger after it. Contacts and
 * ForceActivate set the machine's "Actively" value, and hits feed its "PhysicalDamage"; the
 * machine answers by calling declared methods such as DeathOnEnter.
 */
#include "game/levelobjects/models/static/traps/SnareModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ICreateSurfacePressure.h"
#include "game/levelobjects/models/mobs/IUnbreakable.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/strategies/LandingStandardStrategy.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Math.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

using Nodus::Physics::PxBody;
using Nodus::Physics::PxContact;
using Nodus::Physics::PxLayer;

SnareModel::SnareModel() = default;

SnareModel::~SnareModel() = default;

Core::Gameplay::ScratchLists::Lease<Common::IPhysicalDamageTaker> SnareModel::CollectTakers(
    Core::Gameplay::LevelWorld& level, const Nodus::Bounds2f& world) {
    // Room for a crowd, made once per level.
    auto takers = level.Scratch<Common::IPhysicalDamageTaker>(32);
    // Without a physics scene the list comes back empty, so callers can loop over it unchecked.
    if (level.PxScene() != nullptr)
        level.PxScene()->AreaCast<Common::IPhysicalDamageTaker>(
            world, Nodus::Physics::PxFilter::LayersFilter().Set(PxLayer::Body), *takers);
    return takers;
}

void SnareModel::TakeDamage(const Common::DamageSourceInfo& hit) {
    // Keeps the maximum, so hits of 1, 3 and 2 leave 3 in the machine, while the event below still
    // reports each one. While disabled there is no cell to write, and only the event is raised.
    if (PhysicalDamage != nullptr) PhysicalDamage->Set(Nodus::Math::Max(PhysicalDamage->Get(), hit.Value));
    OnTakeDamage.Raise(hit.Value);
}

void SnareModel::ForceActivate() {
    if (Actively != nullptr) Actively->Set(true);
}

void SnareModel::DeathOnEnter() {
    // Raised before the removal, so listeners run while the snare is still in its world.
    OnStartDestruction.Raise();
    if (World() != nullptr) World()->DestroyObject(this);
}

void SnareModel::OnManagedEnable() {
    PhysicalModel::OnManagedEnable();
    mStrategy = std::make_unique<Strategies::LandingStandardStrategy>(*this);
    mStrategy->OnManagedEnable();
    AddFixedUpdateToList();
    // A new machine is made on each enable, so its values do not carry over from before a disable.
    // The three pointers below refer to values inside it and must be cleared whenever it goes.
    mMachine = Mobs::CreateObjectMachine(*this, StateMachine);
    PhysicalDamage = &mMachine->GetFloat("PhysicalDamage");
    Actively = &mMachine->GetBool("Actively");
    Death = &mMachine->GetBool("Death");
}

void SnareModel::OnManagedDisable() {
    if (mStrategy) mStrategy->OnManagedDisable();
    mStrategy.reset();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    PhysicalDamage = nullptr;
    Actively = nullptr;
    Death = nullptr;
    PhysicalModel::OnManagedDisable();
}

void SnareModel::ManagedFixedUpdate() {
    if (mStrategy) mStrategy->ManagedFixedUpdate();
    if (mBody == nullptr) return;
    UpdatePosition();
    // Set after UpdatePosition, so the trigger gets this step's position and not the previous one.
    if (mTrigger != nullptr) mTrigger->SetPosition(Position());
}

void SnareModel::CreateBody() {
    if (mBody != nullptr) return;
    if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    Nodus::Physics::PxScene& scene = *World()->PxScene();
    mBody = scene.CreateBody(BodyBox(), Position(), Orientation(), Layer(), this);
    mTrigger = scene.CreateTrigger(
        LocalBounds(), Position(), Orientation(),
        [this](PxBody*, PxBody* other, PxContact contact) { OnContact(other, contact); }, this);
}

void SnareModel::DestroyBody() {
    PhysicalModel::DestroyBody();
    // With no scene to ask, only the handle is dropped.
    if (mTrigger != nullptr && World() != nullptr && World()->PxScene() != nullptr)
        World()->PxScene()->DestroyBody(mTrigger);
    mTrigger = nullptr;
}

void SnareModel::OnContact(PxBody* other, PxContact contact) {
    // Enter comes in every step of an overlap, so a body that stays on the trap keeps setting the
    // flag. A null Actively means the snare is disabled.
    if (contact != PxContact::Enter || Actively == nullptr) return;
    Nodus::Object* owner = other->Object;
    // The solid body lies inside the trigger and has this same owner, so without this test the
    // snare could meet itself.
    if (owner == nullptr || owner == static_cast<Nodus::Object*>(this)) return;
    if (dynamic_cast<Common::ICreateSurfacePressure*>(owner) == nullptr) return;
    // A presser that can be unbreakable is ignored only while it reports that it is.
    if (const auto* unbreakable = dynamic_cast<Mobs::IUnbreakable*>(owner);
        unbreakable != nullptr && unbreakable->GetUnbreakable())
        return;
    Actively->Set(true);
}

void SnareModel::StrikeUp() {
    if (mTrigger == nullptr) return;
    const Nodus::Bounds2f box = mTrigger->LocalBounds();
    // The strip is built in the trigger's local frame and turned afterwards, so a rotated trap
    // strikes along its own up direction. A box with MaxY 0.25 gives a strip from 0.25 to 0.5.
    const Nodus::Bounds2f strip(box.MinX, box.MaxY, box.MaxX, box.MaxY + StrikeHeight);
    const Nodus::Bounds2f world =
        Nodus::Conversion::ToBounds2f(strip, mTrigger->Position(), mTrigger->Orientation());
    const auto takers = CollectTakers(*World(), world);
    for (Common::IPhysicalDamageTaker* taker : *takers)
        taker->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Physical, 1.0f, this));
}

void SnareModel::Declare(ClassTable& table) {
    table.Class<SnareModel, Common::PhysicalModel>("SnareModel")
        .Field("StateMachine", &SnareModel::StateMachine)
        .Method("DeathOnEnter", &SnareModel::DeathOnEnter);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
