/*
 * Enabling the coil builds its wall body, its machine, its search boxes and its subscription to
 * object destruction; disabling releases the body, subscription and machine. The machine then
 * drives the strikes: AttackOnEnter picks a target once, and AttackOnUpdate sends damage to the
 * stored taker on each call. Target and taker are separate, so a strike can be drawn somewhere and
 * hurt nothing. The counter mRandom is shared by the choice of metal and of discharge point and
 * advances once per attack.
 */
#include "game/levelobjects/models/static/turrets/TeslaModel.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/heromisc/IHero.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "host/core/SceneComponent.h"
#include "host/platform/Logger.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Random.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxRayCastInfo.h"
#include "nodus/physics/PxScene.h"

#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

using Nodus::Bounds2f;
using Nodus::Physics::PxLayer;

TeslaModel::TeslaModel() : mRandom(Nodus::Random::GetRandom()) {}

void TeslaModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    const Nodus::Vector2f position = Position();
    const Nodus::Orientation2 orientation = Orientation();
    mTesla = SceneOf(*this).CreateBody(LocalBounds(), position, orientation, PxLayer::Walls, this);
    // The reload time is copied into the machine here, so a later SetReloadTime reaches the
    // machine only at the next enable.
    mMachine.Create(*this, StateMachine, mReloadTime);
    const Bounds2f b = LocalBounds();
    // Four boxes that together make a wide area with its upper corners cut off. For local bounds
    // of -0.5 to 0.5 on both axes they are X -1.5..1.5 by Y -0.5..1.5, then X -1.5..1.5 by Y
    // 1.5..2.5 on top, and X -2.5..-1.5 and 1.5..2.5 by Y 0.5..1.5 at the sides.
    const std::array<Bounds2f, 4> local{
        Bounds2f(b.MinX - 1.0f, b.MinY, b.MaxX + 1.0f, b.MaxY + 1.0f),
        Bounds2f(b.MinX - 1.0f, b.MaxY + 1.0f, b.MaxX + 1.0f, b.MaxY + 2.0f),
        Bounds2f(b.MinX - 2.0f, b.MinY + 1.0f, b.MinX - 1.0f, b.MaxY + 1.0f),
        Bounds2f(b.MaxX + 1.0f, b.MinY + 1.0f, b.MaxX + 2.0f, b.MaxY + 1.0f),
    };
    for (std::size_t i = 0; i < local.size(); ++i)
        mBigArea[i] = Nodus::Conversion::ToBounds2f(local[i], position, orientation);
    mSmallArea = mBigArea[0];
    // The boxes and this point are world values taken once at enable; they do not follow a coil
    // that is moved later. An unturned coil at (3, 2) strikes from (3, 2.49).
    mBeginPoint = position + Nodus::Conversion::ToVector2f(Nodus::Vector2f(0.0f, BeginHeight), orientation);
    // The test of mObjectDestroy keeps a second enable without a disable from subscribing twice.
    if (World() != nullptr && !mObjectDestroy)
        mObjectDestroy =
            World()->OnObjectDestroy.Subscribe([this](Common::IModel* model) { OnObjectDestroy(model); });
}

void TeslaModel::OnManagedDisable() {
    if (World() != nullptr && World()->PxScene() != nullptr) World()->PxScene()->DestroyBody(mTesla);
    mTesla = nullptr;
    mObjectDestroy.Reset();
    Choose(nullptr, nullptr);
    Target = nullptr;
    Primary::OnManagedDisable();
    mMachine.Dispose();
}

void TeslaModel::ExternalContact(Common::IModel& toucher) {
    auto* taker = dynamic_cast<Common::IElectricalDamageTaker*>(&toucher);
    if (taker == nullptr) return;
    taker->TakeDamage(Common::DamageSourceInfo(
        Common::DamageType::Electrical, Core::CMDefines::MobsSettings::GetDamageValue(mShotDamage), this));
}

// The count must not be zero, since the modulo would be undefined; both callers return early on an
// empty list. A counter of -1 reads as 4294967295, which gives index 3 of 4.
std::size_t TeslaModel::Pick(std::size_t count) const {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(mRandom)) % count;
}

// Either argument may be null. The taker is also kept as an IModel because the destruction event
// reports IModel pointers, and OnObjectDestroy compares against those.
void TeslaModel::Choose(Common::IElectricalDamageTaker* taker, const Common::Model* target) {
    mElectricalDamageTaker = taker;
    mTakerModel = dynamic_cast<const Common::IModel*>(taker);
    mTargetModel = target;
    Target = target != nullptr ? &target->transform() : nullptr;
}

void TeslaModel::OnObjectDestroy(Common::IModel* model) {
    if (model == nullptr) return;
    // Taker and target are matched separately because one can be set while the other is null.
    // Clearing them here keeps AttackOnUpdate from calling into a destroyed object in the middle
    // of a strike.
    if (model == mTakerModel) {
        mElectricalDamageTaker = nullptr;
        mTakerModel = nullptr;
    }
    if (model == mTargetModel) {
        mTargetModel = nullptr;
        Target = nullptr;
    }
}

void TeslaModel::AttackOnEnter() {
    // The last strike's choice goes first, so that a strike into a discharge point, which sets
    // only Target, cannot go on hurting the previous taker.
    Choose(nullptr, nullptr);
    // Wraps around instead of overflowing; Pick reads it unsigned.
    mRandom = static_cast<std::int32_t>(static_cast<std::uint32_t>(mRandom) + 1u);
    // The first success ends the search: a hero anywhere in the big area beats metal in the small
    // one, and close metal beats metal further out.
    if (StrikeHero()) return;
    if (StrikeMetal(std::span<const Bounds2f>(&mSmallArea, 1))) return;
    if (StrikeMetal(mBigArea)) return;
    StrikeDischargePoint();
}

bool TeslaModel::StrikeHero() {
    Nodus::Physics::PxScene& scene = SceneOf(*this);
    const auto heroes = World()->Scratch<HeroMisc::IHero>(4);
    scene.AreaCast<HeroMisc::IHero>(mBigArea, Nodus::Physics::PxFilter::LayersFilter().Set(PxLayer::Body),
                                    *heroes);
    if (heroes->empty()) return false;
    HeroMisc::IHero* hero = heroes->front();
    const auto& hits = scene.RayCast(mBeginPoint, hero->Bounds().Center(), &mFilterTesla);
    Common::IElectricalDamageTaker* taker = hero;
    // The first hit replaces the hero only if its object takes electrical damage. With no hit, or
    // a first hit of another kind, the hero stays the taker.
    if (!hits.empty()) {
        auto* nearest = dynamic_cast<Common::IElectricalDamageTaker*>(hits.front()->Body->Object);
        if (nearest != nullptr) taker = nearest;
    }
    // A taker that is not a Model leaves Target null but is still damaged.
    Choose(taker, dynamic_cast<const Common::Model*>(taker));
    return true;
}

bool TeslaModel::StrikeMetal(std::span<const Bounds2f> area) {
    Nodus::Physics::PxScene& scene = SceneOf(*this);
    const auto metals = World()->Scratch<Mobs::IMetal>(64);
    scene.AreaCast<Mobs::IMetal>(area, Nodus::Physics::PxFilter::LayersFilter().Set(PxLayer::Body), *metals);
    if (metals->empty()) return false;
    // Successive counters step through the list: with 3 metals, 7, 8 and 9 give indexes 1, 2 and
    // 0. The turn depends on the list's size, so it shifts when metals enter or leave the area.
    Mobs::IMetal* chosen = (*metals)[Pick(metals->size())];
    // Metal that takes no electrical damage still becomes the target; its taker is null, so
    // AttackOnUpdate does nothing.
    Choose(dynamic_cast<Common::IElectricalDamageTaker*>(chosen), dynamic_cast<const Common::Model*>(chosen));
    return true;
}

void TeslaModel::StrikeDischargePoint() {
    if (mDischargePoints.empty()) {
        // Content without a fallback: the strike goes nowhere; said once per coil.
        if (!mWarnedNoDischargePoints)
            Host::LogWarning("TeslaModel " + sceneObject().name() +
                             ": no discharge points and nothing in reach, the strike has no target.");
        mWarnedNoDischargePoints = true;
        return;
    }
    Target = mDischargePoints[Pick(mDischargePoints.size())];
}

void TeslaModel::AttackOnUpdate() {
    // Null after a strike into a discharge point, or once the taker has been destroyed.
    if (mElectricalDamageTaker == nullptr) return;
    mElectricalDamageTaker->TakeDamage(Common::DamageSourceInfo(
        Common::DamageType::Electrical, Core::CMDefines::MobsSettings::GetDamageValue(mShotDamage), this));
}

void TeslaModel::ChargedOnEnter() {
    if (ChargedPort != nullptr) ChargedPort->Execute();
}

void TeslaModel::DischargedOnEnter() {
    if (DischargedPort != nullptr) DischargedPort->Execute();
}

void TeslaModel::DeathOnEnter() {
    if (World() != nullptr) World()->DestroyObject(this);
}

// Registers the editor-set fields, ports and machine callbacks by name. The counter, areas and
// body are left out, as the constructor and OnManagedEnable fill them.
void TeslaModel::Declare(ClassTable& table) {
    table.Class<TeslaModel, Common::PositionedModel>("TeslaModel")
        .Mark(Common::KillerMarks::Tesla)
        .Field("StateMachine", &TeslaModel::StateMachine)
        .Field("mReloadTime", &TeslaModel::mReloadTime)
        .Field("mShotDamage", &TeslaModel::mShotDamage)
        .Field("StartPort", &TeslaModel::StartPort)
        .Field("ChargedPort", &TeslaModel::ChargedPort)
        .Field("DischargedPort", &TeslaModel::DischargedPort)
        .Field("mLabel", &TeslaModel::mLabel)
        .Field("mDischargePoints", &TeslaModel::mDischargePoints)
        .Port("OnHighStartPort", &TeslaModel::OnHighStartPort)
        .Port("OnLowStartPort", &TeslaModel::OnLowStartPort)
        .Method("AttackOnEnter", &TeslaModel::AttackOnEnter)
        .Method("AttackOnUpdate", &TeslaModel::AttackOnUpdate)
        .Method("ChargedOnEnter", &TeslaModel::ChargedOnEnter)
        .Method("DischargedOnEnter", &TeslaModel::DischargedOnEnter)
        .Method("DeathOnEnter", &TeslaModel::DeathOnEnter);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
