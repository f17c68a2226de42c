/*
 * Drives a crawling mob from three sides: its state machine holds speed and the moving flag, a
 * strategy does the crawling, and a box query in each fixed step deals virus damage around the
 * body. Enabling builds these in order of dependence, machine cells first, then strategy, eyes and
 * the borrowed list of targets; disabling stops the users before the machine goes. Hits enter
 * through the damage intake, and the machine answers with callbacks that turn the crawler round,
 * announce its destruction and finally remove it.
 */
#include "game/levelobjects/models/mobs/MagnetModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/GameContext.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "game/levelobjects/models/mobs/EyesModel.h"
#include "game/levelobjects/models/mobs/MobCompensators.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/strategies/MagnetStrategy.h"
#include "game/levelobjects/views/MagnetViews.h"
#include "game/utils/BoundsRect.h"
#include "host/content/ClassTableFields.h"
#include "host/content/PathReferences.h"
#include "host/content/TextAsset.h"
#include "host/platform/Logger.h"
#include "nodus/base/ConversionGeometry.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <fmt/core.h>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The list factory keeps this object's address and each list the address of Nodes, so the struct
// must stay where it was built.
MagnetTakerPools::MagnetTakerPools()
    : Nodes(List::CreateNodeAllocator()),
      Lists([this] { return std::make_unique<List>(&Nodes); }, [](List& list) { list.Clear(); }) {}

MagnetModel::MagnetModel() : mFilter(std::make_unique<MagnetCompensator>()) {}

MagnetModel::~MagnetModel() = default;

bool MagnetModel::IsFlying() const {
    return mStrategy && mStrategy->IsFlying();
}

bool MagnetModel::IsMoving() const {
    return mIsMoving != nullptr && mIsMoving->Get();
}

float MagnetModel::MovingSpeed() const {
    // Without a machine the editor speed answers. While one runs, SetMoveSpeed changes only that
    // editor value, which reaches the cell as its start value at the next enable.
    return mMoveSpeed != nullptr ? mMoveSpeed->Get() : mStartupMoveSpeed;
}

Nodus::Flip2 MagnetModel::MovingDirection() const {
    return mStrategy ? mStrategy->MovingDirection() : mOrientation.Flip;
}

Nodus::Rotation2 MagnetModel::StickingOrientation() const {
    return mStrategy ? mStrategy->StickingOrientation() : mOrientation.Rotation;
}

bool MagnetModel::GetEnemyInViewAreaState() const {
    throw Nodus::NotImplementedException("a magnet's eyes search by themselves");
}

void MagnetModel::ExternalContact(Common::IModel& toucher) {
    DealContactDamage<Common::IElectricalDamageTaker>(toucher, Common::DamageType::Electrical, ContactDamage,
                                                      this);
}

void MagnetModel::CreateBody() {
    if (mBody != nullptr) return;
    if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    // The body gets a bare pointer to the filter, which this model owns, so the filter has to live
    // as long as the body does.
    mBody = World()->PxScene()->CreateCompensator(LocalBounds(), Position(), mOrientation, mFilter.get(),
                                                  Layer(), this);
}

void MagnetModel::OnManagedEnable() {
    // CreateBody passes mOrientation to the physics scene, so it must be settled before a body is
    // made. The flag stays false here, so a placed magnet reads its scene object again at each
    // enable.
    if (!mOrientationSet) mOrientation = PositionedModel::Orientation();
    Primary::OnManagedEnable();
    mMachine = CreateObjectMachine(*this, StateMachine);
    mIntake.Bind(*mMachine);
    mMoveSpeed = &mMachine->GetFloat("MoveSpeed", mStartupMoveSpeed);
    mIsMoving = &mMachine->GetBool("IsMoving");
    // Built after the cells are fetched, so MovingSpeed and IsMoving already answer from the
    // machine when the strategy starts.
    mStrategy = std::make_unique<Strategies::MagnetStrategy>(*this);
    mStrategy->OnManagedEnable();
    if (Eyes != nullptr) {
        // The magnet cannot tell whether it sees the hero: its eyes look for themselves.
        if (Eyes->SearchMode == EyesSearchMode::Custom) {
            Host::LogWarning(fmt::format("object '{}': the eyes of a magnet cannot leave the search to it; they "
                                         "search around, the top excluded",
                                         Host::PathReferences::PathOf(sceneObject())));
            // Changed before the eyes are enabled, because leaving the search to this owner would
            // end in GetEnemyInViewAreaState, which throws.
            Eyes->SearchMode = EyesSearchMode::AroundExcludeTop;
        }
        Eyes->OnManagedEnable(*this);
    }
    // The check keeps a list already held from being replaced without going back to its pool.
    if (mDamageTakers == nullptr) {
        mPools = &Game().Part<MagnetTakerPools>();
        mDamageTakers = mPools->Lists.Create();
    }
    AddFixedUpdateToList();
    AddUpdateToList();
}

void MagnetModel::OnManagedDisable() {
    if (Eyes != nullptr) Eyes->OnManagedDisable();
    if (mStrategy) mStrategy->OnManagedDisable();
    mStrategy.reset();
    // The list goes back to the pools it was taken from, which is why mPools is cleared only
    // afterwards.
    if (mDamageTakers != nullptr) mPools->Lists.Destroy(mDamageTakers);
    mDamageTakers = nullptr;
    mPools = nullptr;
    Primary::OnManagedDisable();
    mIntake.Release();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    mMoveSpeed = nullptr;
    mIsMoving = nullptr;
}

void MagnetModel::ManagedFixedUpdate() {
    // The strategy steps first, so Infect reads the body's position after this step's crawling.
    if (mStrategy) mStrategy->ManagedFixedUpdate();
    Infect();
}

void MagnetModel::ManagedUpdate() {
    if (View != nullptr) View->ManagedUpdate();
}

void MagnetModel::Infect() {
    if (mDamageTakers == nullptr || World() == nullptr || World()->PxScene() == nullptr) return;
    // The negative margin shrinks the box on every side: a box of 1 by 1 becomes 0.75 by 0.75.
    const Nodus::Bounds2f box = Nodus::Conversion::ToBounds2f(LocalBounds(), -DamageInset);
    // The body's own position is preferred; the model's serves when there is no body. The turn
    // comes from mOrientation in both cases, since the body is never turned.
    const Nodus::Vector2f position = mBody != nullptr ? mBody->Position() : Position();
    World()->PxScene()->AreaCast<Common::IVirusDamageTaker>(
        Nodus::Conversion::ToBounds2f(box, position, mOrientation),
        Nodus::Physics::PxFilter::LayersFilter().Set(Nodus::Physics::PxLayer::Body |
                                                     Nodus::Physics::PxLayer::Compensator),
        *mDamageTakers);
    // Damage is dealt only after the query has filled the list. The amount is per step and not
    // scaled by time: a taker that stays in the box for 50 steps is dealt 0.03 fifty times, 1.5 in
    // total.
    for (auto* node = mDamageTakers->GetHead(); node != nullptr; node = node->Next)
        node->Value->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Virus, Damage, this));
    // Emptied in the same step, or the next query would add to old entries and hit takers that
    // have since left the box.
    mDamageTakers->Clear();
}

void MagnetModel::ChangeDirectionOnEnter() {
    if (mStrategy) mStrategy->FlipMovingDirection();
}

void MagnetModel::DyingOnEnter() {
    // This only announces the end. The model is still there and its fixed step, Infect included,
    // goes on until DieOnEnter removes it.
    OnStartDestruction.Raise(LastTakenDamage());
}

void MagnetModel::DieOnEnter() {
    Die(*this);
}

void MagnetModel::Declare(ClassTable& table) {
    table.Class<MagnetModel, Common::PhysicalModel>("MagnetModel")
        .Mark(Common::KillerMarks::Magnet)
        .Field("StateMachine", &MagnetModel::StateMachine)
        .Field("mStartupMoveSpeed", &MagnetModel::mStartupMoveSpeed)
        .Field("View", &MagnetModel::View)
        .Field("Eyes", &MagnetModel::Eyes)
        .Field("Rect1", &MagnetModel::Rect1)
        .Field("Rect2", &MagnetModel::Rect2)
        .Method("ChangeDirectionOnEnter", &MagnetModel::ChangeDirectionOnEnter)
        .Method("DyingOnEnter", &MagnetModel::DyingOnEnter)
        .Method("DieOnEnter", &MagnetModel::DieOnEnter)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
