/*
 * Flies a bullet by ray casts: the model keeps its own point and direction, and each flight step
 * walks them forward with bounces and then moves the trigger and the pose to the result.
 * Initialization has to come before OnManagedEnable, which hands the copied speed and reflection
 * count to the state machine. From then on the machine's cells are what the flight and the touch
 * handler use, and the members keep the start values. Damage goes a separate way, through the
 * fixed update.
 */
#include "game/levelobjects/models/bullets/PlasmaGunBulletModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxRayCastInfo.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Bullets {

namespace {

using Nodus::Vector2f;
using Nodus::Physics::PxLayer;
using Nodus::Physics::PxScene;

// cos 45 degrees, which is sin 45 degrees as well.
constexpr float PlasmaDiagonal = 0.70710677f;

// Keeps the length. A sign of 1 turns (1, 0) to about (0.707, 0.707), -1 to (0.707, -0.707).
Vector2f PlasmaTurned45(const Vector2f& v, float sign) {
    return {(v.X - sign * v.Y) * PlasmaDiagonal, (sign * v.X + v.Y) * PlasmaDiagonal};
}

// A sign of 1 turns (1, 0) to (0, 1), -1 to (0, -1).
Vector2f PlasmaTurned90(const Vector2f& v, float sign) {
    return {-sign * v.Y, sign * v.X};
}

bool PlasmaProbeHits(PxScene& scene, const Vector2f& begin, const Vector2f& direction, float length) {
    return !scene.RayCast(begin, begin + direction * length, Nodus::Physics::PxFilter::LayersFilter().Set(PxLayer::Body))
                .empty();
}

} // namespace

PlasmaGunBulletModel::PlasmaGunBulletModel() = default;

PlasmaGunBulletModel::~PlasmaGunBulletModel() = default;

PlasmaGunBulletModel::Walk PlasmaGunBulletModel::Ray(PxScene& scene, Vector2f begin, Vector2f direction,
                                                     float length) {
    Walk walk;
    while (true) {
        const Vector2f end = begin + direction * length;
        // Tested before the cast, so a walk caught between close faces ends at its last hit point
        // with the direction already turned for the next step.
        if (walk.Passes == MaxPasses) {
            walk.Point = begin;
            walk.Direction = direction;
            return walk;
        }
        ++walk.Passes;
        const auto& hits =
            scene.RayCast(begin, end, Nodus::Physics::PxFilter::LayersFilter().Set(PxLayer::Body));
        if (hits.empty()) {
            walk.Point = end;
            walk.Direction = direction;
            return walk;
        }
        // The scene's list is refilled by the next cast.
        const float rest = length - hits.front()->Distance;
        const Vector2f point = hits.front()->Point;
        const Vector2f normal = hits.front()->Normal;
        // A hit right at the end of the length is no bounce yet: the direction stays, and the next
        // step's walk meets the face.
        if (rest <= 0.0f) {
            walk.Point = end;
            walk.Direction = direction;
            return walk;
        }
        // Both probes leave from the pass's begin, not from the hit point, and are as long as the
        // pass.
        const bool minus = PlasmaProbeHits(scene, begin, PlasmaTurned45(direction, -1.0f), length);
        const bool plus = PlasmaProbeHits(scene, begin, PlasmaTurned45(direction, 1.0f), length);
        // Going up and right at (0.707, 0.707), the minus probe points right and the plus probe
        // up. A wall on the right alone sets minus, and the turn gives (-0.707, 0.707): still up,
        // now to the left.
        if (minus && plus) direction = -direction;
        else if (plus) direction = PlasmaTurned90(direction, -1.0f);
        else if (minus) direction = PlasmaTurned90(direction, 1.0f);
        else direction = Vector2f::Reflect(direction, normal);
        // The next pass has just the unused length: a hit at 0.25 of a length of 1 leaves 0.75.
        begin = point;
        length = rest;
    }
}

void PlasmaGunBulletModel::Initialization(Common::InitializationData& data) {
    Primary::Initialization(data);
    CopyOffered(data, &IInitShotDamage::GetShotDamage, mShotDamage);
    CopyOffered(data, &IInitMoveSpeed::GetMoveSpeed, mMoveSpeed);
    CopyOffered(data, &IInitNumberOfReflections::GetNumberOfReflections, mNumberOfReflections);
}

void PlasmaGunBulletModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    MakeTrigger();
    mMachine = Mobs::CreateObjectMachine(*this, StateMachine);
    // These point into the machine's own cells, so they are good only as long as mMachine lives.
    MoveSpeed = &mMachine->GetFloat("MoveSpeed", mMoveSpeed);
    Collision = &mMachine->GetInt("Collision", mNumberOfReflections);
    mDirection = Nodus::Conversion::ToVector2f(Vector2f(PlasmaDiagonal, PlasmaDiagonal), Orientation());
    mPoint = Position();
    TakeDamageTakers();
}

void PlasmaGunBulletModel::OnManagedDisable() {
    ReturnDamageTakers();
    DestroyTrigger();
    Primary::OnManagedDisable();
    // The cell pointers are cleared along with the machine; OnCollision and FlyOnUpdate test them
    // for null and do nothing after this.
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    MoveSpeed = nullptr;
    Collision = nullptr;
}

void PlasmaGunBulletModel::ManagedFixedUpdate() {
    HitTakers(Common::DamageType::Plasma, Core::CMDefines::MobsSettings::GetDamageValue(mShotDamage));
}

void PlasmaGunBulletModel::OnCollision(Nodus::Object* toucher) {
    if (Collision == nullptr) return;
    // With 3 left, a fixed object leaves 2 and a mob 0. A null toucher fails the cast and so
    // counts as not fixed.
    Collision->Set(dynamic_cast<const Mobs::IStatic*>(toucher) != nullptr ? Collision->Get() - 1 : 0);
}

void PlasmaGunBulletModel::FlyOnUpdate() {
    if (MoveSpeed == nullptr) return;
    // The cell is read anew at each step, so a speed the machine changes takes effect at once.
    const Walk walk = Ray(Static::SceneOf(*this), mPoint, mDirection, MoveSpeed->Get() * Nodus::Step::DeltaTime);
    mPoint = walk.Point;
    mDirection = walk.Direction;
    if (Trigger() != nullptr) Trigger()->SetPosition(mPoint);
    SetPosition(mPoint);
}

void PlasmaGunBulletModel::DeathOnEnter() {
    Mobs::Die(*this);
}

// The strings are the names the field and the machine callbacks are known by outside C++, so they
// must stay when a member is renamed.
void PlasmaGunBulletModel::Declare(ClassTable& table) {
    table.Class<PlasmaGunBulletModel, Common::PositionedModel>("PlasmaGunBulletModel")
        .Mark(Common::KillerMarks::PlasmaGun)
        .Field("StateMachine", &PlasmaGunBulletModel::StateMachine)
        .Method("FlyOnUpdate", &PlasmaGunBulletModel::FlyOnUpdate)
        .Method("DeathOnEnter", &PlasmaGunBulletModel::DeathOnEnter);
}

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
