/*
 * Runs a charge that flies from one plasma damage taker to another under the control of its state
 * machine. TargetSelection picks a visible taker, Move steers the body towards it, and the contact
 * with it deals the damage, sets "Collision" and stores the arrival point for the next fixed
 * update. Targets that vanish are noticed through the scene's destroy event or, failing that,
 * through the weak handle in Move. Initialization has to come before the enable, which reads the
 * copied distance and hands the other values to the machine.
 */
#include "game/levelobjects/models/bullets/MigrationChargeBulletModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/GameContext.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxRayCastInfo.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::Bullets {

namespace {

using Nodus::Physics::PxBody;
using Nodus::Physics::PxContact;
using Nodus::Physics::PxLayer;

// A type of its own lets the game context hold this count as a separate part, shared by all
// charges of one game.
struct MigrationSelections {
    std::uint32_t Count = 0;
};

Nodus::Physics::PxFilter* MigrationBodies() {
    return Nodus::Physics::PxFilter::LayersFilter().Set(PxLayer::Body);
}

} // namespace

MigrationChargeBulletModel::MigrationChargeBulletModel() = default;

MigrationChargeBulletModel::~MigrationChargeBulletModel() = default;

std::uint32_t& MigrationChargeBulletModel::SelectionCounter(Core::GameContext& game) {
    return game.Part<MigrationSelections>().Count;
}

void MigrationChargeBulletModel::Initialization(Common::InitializationData& data) {
    Primary::Initialization(data);
    CopyOffered(data, &IInitShotDamage::GetShotDamage, mShotDamage);
    CopyOffered(data, &IInitMoveSpeed::GetMoveSpeed, mMoveSpeed);
    CopyOffered(data, &IInitLifetime::GetLifetime, mLifetime);
    CopyOffered(data, &IInitDistance::GetDistance, mDistance);
    if (const auto* model = dynamic_cast<const IInitModel*>(&data)) SetTarget(model->GetModel());
    CopyOffered(data, &IInitTransitionTime::GetTransitionTime, mTransitionTime);
}

void MigrationChargeBulletModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    // A distance of 3 gives a square from (-3, -3) to (3, 3), kept relative to the charge.
    mEnvironmentBox = Nodus::Bounds2f(-mDistance, -mDistance, mDistance, mDistance);
    Nodus::Physics::PxScene& scene = Static::SceneOf(*this);
    mBody = scene.CreateTrigger(
        LocalBounds(), Position(), Orientation(),
        [this](PxBody*, PxBody* other, PxContact contact) { OnContact(other, contact); }, this);
    mMachine = Mobs::CreateObjectMachine(*this, StateMachine);
    MoveSpeed = &mMachine->GetFloat("MoveSpeed", mMoveSpeed);
    Lifetime = &mMachine->GetFloat("Lifetime", mLifetime);
    TransitionTime = &mMachine->GetFloat("TransitionTime", mTransitionTime);
    Collision = &mMachine->GetBool("Collision");
    TargetDestroyed = &mMachine->GetBool("TargetDestroyed");
    mBodyDestroyed = scene.OnDestroy.Subscribe([this](PxBody* body) { OnBodyDestroyed(body); });
}

void MigrationChargeBulletModel::OnManagedDisable() {
    // The world and its scene are both checked, so the disable also works when either is gone.
    if (World() != nullptr && World()->PxScene() != nullptr) World()->PxScene()->DestroyBody(mBody);
    mBody = nullptr;
    Primary::OnManagedDisable();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    MoveSpeed = Lifetime = TransitionTime = nullptr;
    Collision = TargetDestroyed = nullptr;
    mBodyDestroyed.Reset();
    // Forgets an arrival not yet applied, so that a later enable does not make the charge jump to
    // an old point.
    mArrived = false;
}

bool MigrationChargeBulletModel::IsTarget(const Nodus::Object* owner) const {
    const Common::Model* target = mTarget.get();
    // Both sides are compared as Model pointers, because the same object can have different
    // addresses through its different bases.
    return target != nullptr && owner != nullptr && dynamic_cast<const Common::Model*>(owner) == target;
}

Common::Model* MigrationChargeBulletModel::LiveTarget() {
    Common::Model* target = mTarget.get();
    // An empty handle alone could mean that no target was ever set. mHasTarget tells the two
    // apart, so "TargetDestroyed" is set only for a target that was there, and only once.
    if (target == nullptr && mHasTarget) DropTarget();
    return target;
}

void MigrationChargeBulletModel::SetTarget(Common::Model* target) {
    mTarget = target;
    mHasTarget = target != nullptr;
}

void MigrationChargeBulletModel::DropTarget() {
    mTarget.reset();
    mHasTarget = false;
    if (TargetDestroyed != nullptr) TargetDestroyed->Set(true);
}

void MigrationChargeBulletModel::OnBodyDestroyed(PxBody* body) {
    // The charge's own body is left out; only a body owned by the target counts as its loss.
    if (body != nullptr && body != mBody && IsTarget(body->Object)) DropTarget();
}

void MigrationChargeBulletModel::OnContact(PxBody* other, PxContact contact) {
    // Bodies of anything but the current target are ignored, so the charge deals them no damage on
    // the way.
    if (contact != PxContact::Begin || other == nullptr || !IsTarget(other->Object)) return;
    Common::Model* target = mTarget.get();
    if (Collision != nullptr) Collision->Set(true);
    if (const auto* positioned = dynamic_cast<const Common::IPositioned*>(target)) {
        // The centre is copied, so the move in the fixed update does not depend on the target
        // surviving the hit below.
        mArrival = positioned->Bounds().Center();
        mArrived = true;
        AddFixedUpdateToList();
    }
    if (auto* taker = dynamic_cast<Common::IPlasmaDamageTaker*>(target))
        taker->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Plasma,
                                                   Core::CMDefines::MobsSettings::GetDamageValue(mShotDamage), this));
}

void MigrationChargeBulletModel::ManagedFixedUpdate() {
    // One run is enough for each arrival; OnContact puts the charge back on the list for the next.
    RemoveFixedUpdateFromList();
    if (!mArrived || mBody == nullptr) return;
    mArrived = false;
    mBody->SetPosition(mArrival);
}

void MigrationChargeBulletModel::TargetSelection() {
    if (TargetDestroyed != nullptr) TargetDestroyed->Set(false);
    // The count rises even when no taker is found, and the selections of other charges advance it
    // too.
    std::uint32_t& counter = SelectionCounter(Game());
    ++counter;
    Nodus::Physics::PxScene& scene = Static::SceneOf(*this);
    const Nodus::Vector2f position = Position();
    // With the charge at (10, 5) and a distance of 3, the area runs from (7, 2) to (13, 8).
    const Nodus::Bounds2f area(position.X + mEnvironmentBox.MinX, position.Y + mEnvironmentBox.MinY,
                               position.X + mEnvironmentBox.MaxX, position.Y + mEnvironmentBox.MaxY);
    const auto around = World()->Scratch<Common::IPlasmaDamageTaker>(8);
    scene.AreaCast<Common::IPlasmaDamageTaker>(area, MigrationBodies(), *around);
    const auto seen = World()->Scratch<Common::IPlasmaDamageTaker>(8);
    for (Common::IPlasmaDamageTaker* taker : *around) {
        // What counts is the first body on the line, not the taker aimed at. If taker B hides
        // taker A, both rays yield B, which is listed once; a body that is no plasma taker hides
        // whatever is behind it.
        const auto& hits = scene.RayCast(position, taker->Bounds().Center(), MigrationBodies());
        if (hits.empty()) continue;
        auto* first = dynamic_cast<Common::IPlasmaDamageTaker*>(hits.front()->Body->Object);
        if (first != nullptr && dynamic_cast<Common::Model*>(first) != nullptr &&
            std::find(seen->begin(), seen->end(), first) == seen->end())
            seen->push_back(first);
    }
    // With nothing in sight the former target, if any, and the "Collision" value stay as they
    // were.
    if (seen->empty()) return;
    // The shared count walks through the list: a count of 7 with three takers seen picks index 1.
    Common::IPlasmaDamageTaker* chosen = (*seen)[counter % static_cast<std::uint32_t>(seen->size())];
    // The charge leaves the old target from the side facing the new one.
    const auto& back = scene.RayCast(chosen->Bounds().Center(), position, MigrationBodies());
    for (const Nodus::Physics::PxRayCastInfo* hit : back)
        if (IsTarget(hit->Body->Object) && mBody != nullptr) mBody->SetPosition(hit->Point);
    // Must follow the loop above, where IsTarget still has to recognise the old target.
    SetTarget(dynamic_cast<Common::Model*>(chosen));
    if (Collision != nullptr) Collision->Set(false);
}

void MigrationChargeBulletModel::Move() {
    if (mBody != nullptr) SetPosition(mBody->Position());
    Common::Model* target = LiveTarget();
    // A cast from null gives null, so a missing target and one without a position both end in the
    // removal below.
    const auto* positioned = dynamic_cast<const Common::IPositioned*>(target);
    if (positioned == nullptr) {
        Mobs::Die(*this);
        return;
    }
    if (mBody == nullptr || MoveSpeed == nullptr) return;
    // Normalizing makes the speed independent of the distance: a target (3, 4) away and a speed of
    // 10 give (6, 8).
    mBody->AddGlobalSpeed(Nodus::Vector2f::Normalize(positioned->Position() - Position()) * MoveSpeed->Get());
}

void MigrationChargeBulletModel::Death() {
    Mobs::Die(*this);
}

// The three methods declared here are the machine's callbacks; contact and destroy handling is
// wired up in OnManagedEnable instead.
void MigrationChargeBulletModel::Declare(ClassTable& table) {
    table.Class<MigrationChargeBulletModel, Common::PositionedModel>("MigrationChargeBulletModel")
        .Field("StateMachine", &MigrationChargeBulletModel::StateMachine)
        .Method("TargetSelection", &MigrationChargeBulletModel::TargetSelection)
        .Method("Move", &MigrationChargeBulletModel::Move)
        .Method("Death", &MigrationChargeBulletModel::Death);
}

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
