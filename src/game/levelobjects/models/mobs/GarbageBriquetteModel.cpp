/*
 * Runs the briquette's damage, its pushing and its link to the landing strategy. The strategy
 * exists only between OnManagedEnable and OnManagedDisable; speed calls and fixed updates are
 * forwarded to it and do nothing outside that span. When the strategy reports a push, the
 * briquette hands its horizontal speed to the nearest pushable object ahead. Damage is handled
 * here without the strategy.
 */
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteData.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/strategies/GarbageBriquetteStrategy.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "game/levelobjects/views/SmallMobViews.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

GarbageBriquetteModel::GarbageBriquetteModel() = default;

GarbageBriquetteModel::~GarbageBriquetteModel() = default;

Nodus::Direction2 GarbageBriquetteModel::PressureDirection() const {
    return Core::CMDefines::MobsSettings::Physic::GravityDirection();
}

void GarbageBriquetteModel::TakeDamage(const Common::DamageSourceInfo& info) {
    // A hit without a source passes the cast test and still counts. The health test keeps a broken
    // briquette from raising OnDestroy twice, even if a listener hits it again. From health 1.0, a
    // hit of 0.5 leaves 0.5 and raises OnTakeDamage(0.5); a further 0.75 gives -0.25 and raises
    // only OnDestroy.
    if (mUnbreakable || dynamic_cast<const IGarbageBriquetteModel*>(info.Source) != nullptr || mHealth <= 0.0f)
        return;
    mHealth -= info.Value;
    if (mHealth <= 0.0f) {
        OnDestroy.Raise();
        Die(*this);
        return;
    }
    OnTakeDamage.Raise(info.Value);
}

void GarbageBriquetteModel::AddSpeedOneFrame(const Nodus::Vector2f& speed) {
    if (mStrategy) mStrategy->AddSpeedOneFrame(speed);
}

void GarbageBriquetteModel::AddSpeed(const Nodus::Vector2f& speed) {
    if (mStrategy) mStrategy->AddSpeed(speed);
}

Nodus::Vector2f GarbageBriquetteModel::Speed() const {
    return mStrategy ? mStrategy->Speed() : Nodus::Vector2f::Zero;
}

void GarbageBriquetteModel::OnCreationComplete() {
    // Needs the strategy, so it has an effect only after OnManagedEnable.
    if (mStrategy) mStrategy->SetInitialIsFlyState();
}

void GarbageBriquetteModel::Initialization(Common::InitializationData& data) {
    Primary::Initialization(data);
    // Each value has its own cast, so a record that offers only some of them sets those and leaves
    // the other fields as they were.
    if (const auto* record = dynamic_cast<const GarbageBriquetteData*>(&data)) mHealth = record->GetHealth();
    if (const auto* label = dynamic_cast<const Bullets::IInitLabel*>(&data)) mLabel = label->GetLabel();
    if (const auto* pushing = dynamic_cast<const Bullets::IInitPushing*>(&data)) mPushing = pushing->GetPushing();
}

void GarbageBriquetteModel::PassPushOn() {
    // Called only through the OnPushing subscription, which lives no longer than the strategy,
    // hence no null check. Only the nearest candidate counts: if its flag is off, the search does
    // not go on behind it.
    IPushing* next = mStrategy->NearestForward<IPushing>(PushDistance);
    if (next == nullptr || !next->GetPushing()) return;
    // Only the horizontal part is passed on: a speed of (2, -3) becomes (2, 0).
    if (auto* taking = dynamic_cast<Strategies::ISpeedControl*>(next))
        taking->AddSpeedOneFrame(Nodus::Vector2f(Speed().X, 0.0f));
}

void GarbageBriquetteModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mStrategy = std::make_unique<Strategies::GarbageBriquetteStrategy>(*this);
    // Subscribed before the strategy is enabled, so a push raised while enabling is not missed.
    mStrategyPushing = mStrategy->OnPushing.Subscribe([this] { PassPushOn(); });
    mStrategy->OnManagedEnable();
    AddFixedUpdateToList();
    AddUpdateToList();
}

void GarbageBriquetteModel::OnManagedDisable() {
    // The subscription goes first, while the strategy that owns the event is still alive.
    mStrategyPushing.Reset();
    if (mStrategy) {
        mStrategy->OnManagedDisable();
        mStrategy.reset();
    }
    Primary::OnManagedDisable();
}

void GarbageBriquetteModel::ManagedFixedUpdate() {
    if (mStrategy) mStrategy->ManagedFixedUpdate();
}

void GarbageBriquetteModel::ManagedUpdate() {
    if (View != nullptr) View->ManagedUpdate();
}

void GarbageBriquetteModel::Declare(ClassTable& table) {
    table.Class<GarbageBriquetteModel, Common::PhysicalModel>("GarbageBriquetteModel")
        .Mark(Common::KillerMarks::GarbageBriquette)
        .Field("mHealth", &GarbageBriquetteModel::mHealth)
        .Field("mLabel", &GarbageBriquetteModel::mLabel)
        .Field("mPushing", &GarbageBriquetteModel::mPushing)
        .Field("mUnbreakable", &GarbageBriquetteModel::mUnbreakable)
        .Field("View", &GarbageBriquetteModel::View)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
