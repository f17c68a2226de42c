/*
 * Runs a mob that a strategy moves and a state machine kills, and that shocks its surroundings
 * from where it was some steps ago. Each fixed step records the current pose, lets the strategy
 * move the ball, then casts a cross of two boxes around the oldest recorded pose. Hits only set
 * machine floats; the machine answers by calling DyingOnEnter, which stops the steps, and
 * DieOnEnter, which ends the ball. Strategy, machine and the pooled taker list exist from enabling
 * to disabling, and the methods that can run outside that span check for null.
 */
#include "game/levelobjects/models/mobs/BallLightingModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "game/levelobjects/models/mobs/MobCompensators.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/static/IFerma.h"
#include "game/levelobjects/models/strategies/BallLightingStrategy.h"
#include "game/levelobjects/views/SmallMobViews.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <cmath>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

namespace {

namespace BallSettings = Core::CMDefines::MobsSettings::BallLighting;

// The steps of the tracing time at the default speed.
constexpr float BallTraceSteps = 9.6f;

} // namespace

BallLightingModel::BallLightingModel()
    : mFilter(std::make_unique<BallLightingCompensator>()), mMoveSpeed(BallSettings::DefaultMoveSpeed) {
    // Enough for the default speed; a slower ball keeps a longer trace and the vector grows past
    // this.
    mPositionTrace.reserve(TraceCapacity);
}

// A ball taken down without being disabled still gives its taker list back to the pool.
BallLightingModel::~BallLightingModel() {
    if (mDamageTakers != nullptr) Allocator().Destroy(mDamageTakers);
}

// Without a strategy, before enabling or after disabling, the ball counts as not flying.
bool BallLightingModel::IsFlying() const {
    return mStrategy && mStrategy->IsFlying();
}

float BallLightingModel::SpeedCorrectionValue() const {
    return mMoveSpeed / BallSettings::DefaultMoveSpeed;
}

BallLightingModel::Pose BallLightingModel::TracePose() const {
    return mPositionTrace.empty() ? Pose(Position(), Orientation()) : mPositionTrace.front();
}

float BallLightingModel::TraceBound() const {
    // A speed of 0 would keep every pose of the run, the shock left at the first.
    if (!std::isfinite(mMoveSpeed) || mMoveSpeed <= 0.0f) return BallTraceSteps;
    // A faster ball keeps fewer poses, so the shock trails by a similar distance at any speed. The
    // bound is 9.6 at the default speed, 4.8 at twice that and 19.2 at half.
    return BallTraceSteps / (mMoveSpeed / BallSettings::DefaultMoveSpeed);
}

void BallLightingModel::CreateBody() {
    // A second call keeps the existing body instead of making another one.
    if (mBody != nullptr) return;
    if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    mBody = World()->PxScene()->CreateCompensator(LocalBounds(), Position(), Orientation(), mFilter.get(),
                                                  Layer(), this);
}

void BallLightingModel::TakeDamage(const Common::DamageSourceInfo& info) {
    Nodus::StateMachine::SmFloat* target = nullptr;
    if (dynamic_cast<const Common::IRadiationSubstanceDamageSource*>(info.Source) != nullptr)
        target = RadiationDamage;
    else if (dynamic_cast<const Common::IAcidDamageSource*>(info.Source) != nullptr)
        target = AcidDamage;
    else if (dynamic_cast<const Common::IPressureDamageSource*>(info.Source) != nullptr)
        target = RadiationDamage;
    else
        return;
    // Stored only for the kinds accepted above, so a source the ball ignores doesn't replace the
    // last hit. It is stored even while the floats are null.
    mLastTakenDamage = info;
    // Set replaces and doesn't add: a hit of 0.2 followed by one of 0.3 leaves 0.3.
    if (target != nullptr) target->Set(info.Value);
}

void BallLightingModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mMachine = CreateObjectMachine(*this, StateMachine);
    mMachine->GetFloat("MoveSpeed", mMoveSpeed);
    AcidDamage = &mMachine->GetFloat("AcidDamage");
    RadiationDamage = &mMachine->GetFloat("RadiationDamage");
    mStrategy = std::make_unique<Strategies::BallLightingStrategy>(*this);
    mStrategy->OnManagedEnable();
    // Poses of an earlier run would put the first shocks at the old place, so the trace restarts
    // with the present pose.
    mPositionTrace.clear();
    mPositionTrace.emplace_back(Position(), Orientation());
    // The ball turns before it raises its own event, so listeners already read the new orientation
    // from it.
    mOrientationChanged = mStrategy->OnOrientationChanged.Subscribe([this] {
        SetOrientation(mStrategy->Orientation());
        OnOrientationChanged.Raise();
    });
    if (mDamageTakers == nullptr) mDamageTakers = Allocator().Create();
    AddFixedUpdateToList();
    AddUpdateToList();
}

void BallLightingModel::OnManagedDisable() {
    if (mDamageTakers != nullptr) Allocator().Destroy(mDamageTakers);
    mDamageTakers = nullptr;
    // The handler captures the ball and hangs on the strategy's event, so it is let go before the
    // strategy is destroyed.
    mOrientationChanged.Reset();
    if (mStrategy) {
        mStrategy->OnManagedDisable();
        mStrategy.reset();
    }
    Primary::OnManagedDisable();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    AcidDamage = RadiationDamage = nullptr;
}

void BallLightingModel::ManagedFixedUpdate() {
    // The check comes before the new pose is added. At the default speed, 10 poses exceed 9.6, one
    // is dropped and one added, so the trace settles at 10.
    if (static_cast<float>(mPositionTrace.size()) > TraceBound()) mPositionTrace.erase(mPositionTrace.begin());
    mPositionTrace.emplace_back(Position(), Orientation());
    if (mStrategy) mStrategy->ManagedFixedUpdate();
    Shock();
}

void BallLightingModel::ManagedUpdate() {
    if (View != nullptr) View->ManagedUpdate();
}

void BallLightingModel::Shock() {
    if (mDamageTakers == nullptr || World() == nullptr || World()->PxScene() == nullptr) return;
    const Nodus::Bounds2f box = LocalBounds();
    const float a = box.Width() / 8.0f;
    const float b = box.Height() / 8.0f;
    const Nodus::Bounds2f arms[] = {
        Nodus::Bounds2f(box.MinX - a, box.MinY + b, box.MaxX + a, box.MaxY - b),
        Nodus::Bounds2f(box.MinX + a, box.MinY - b, box.MaxX - a, box.MaxY + b),
    };
    const Pose pose = TracePose();
    Nodus::Physics::PxScene& scene = *World()->PxScene();
    for (const Nodus::Bounds2f& arm : arms) {
        scene.AreaCast<Common::IElectricalDamageTaker>(
            Nodus::Conversion::ToBounds2f(arm, pose.first, pose.second),
            Nodus::Physics::PxFilter::LayersFilter().Set(Nodus::Physics::PxLayer::Body |
                                                         Nodus::Physics::PxLayer::Compensator),
            *mDamageTakers);
        // An IFerma is passed over even though it takes electrical damage.
        for (auto* node = mDamageTakers->GetHead(); node != nullptr; node = node->Next)
            if (dynamic_cast<Static::IFerma*>(node->Value) == nullptr)
                node->Value->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Electrical, Damage, this));
        // Emptied after each arm, so the second starts afresh and no taker pointer outlives the
        // step.
        mDamageTakers->Clear();
    }
}

void BallLightingModel::DyingOnEnter() {
    // Ends the trace, the movement and the shock at once, while ManagedUpdate stays listed and
    // goes on running the view.
    RemoveFixedUpdateFromList();
    DestroyBody();
    // Listeners get a pointer into the ball's own copy of the hit, or null if it took none.
    OnStartDestruction.Raise(LastTakenDamage());
}

void BallLightingModel::DieOnEnter() {
    Die(*this);
}

void BallLightingModel::Declare(ClassTable& table) {
    table.Class<BallLightingModel, Common::PhysicalModel>("BallLightingModel")
        .Mark(Common::KillerMarks::BallLighting)
        .Field("StateMachine", &BallLightingModel::StateMachine)
        .Field("mMoveSpeed", &BallLightingModel::mMoveSpeed)
        .Field("View", &BallLightingModel::View)
        .Method("DyingOnEnter", &BallLightingModel::DyingOnEnter)
        .Method("DieOnEnter", &BallLightingModel::DieOnEnter)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
