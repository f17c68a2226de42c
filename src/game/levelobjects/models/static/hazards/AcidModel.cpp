/*
 * Runs an acid pool that harms in two ways: Hit damages the takers gathered in the bottom strip,
 * and the Start port fires a bubble carrying the pool's own speed, damage and lifetime settings.
 */
#include "game/levelobjects/models/static/hazards/AcidModel.h"

#include "game/common/FrameworkFieldTraits.h"
#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/levelobjects/models/bullets/AcidBubbleData.h"
#include "game/levelobjects/models/bullets/ShotRecord.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "host/content/ClassTableFields.h"
#include "nodus/step/Step.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Static {

// The list is refilled on each call, so it follows the current BulletTemplate; the pointer leads
// to a member and is good only as long as the pool lives.
const std::vector<Host::SceneObject*>* AcidModel::Templates() const {
    mTemplates.assign({BulletTemplate});
    return &mTemplates;
}

void AcidModel::Shot() {
    auto data = Bullets::ShotRecord<Bullets::AcidBubbleData>(*this, Bullets::StartOf(*this, mBulletStart),
                                                             Orientation().Next90());
    data->SetMoveSpeed(mMoveSpeed);
    data->SetShotDamage(mShotDamage);
    data->SetLifetime(mLifetime);
    // The data is moved away here, so every setting must be made before this call.
    Bullets::Fire(*this, BulletTemplate, std::move(data));
    OnBubbleCreate.Raise();
}

Nodus::Bounds2f AcidModel::TriggerBox() const {
    const Nodus::Bounds2f box = LocalBounds();
    // Measured up from the box's lower edge: a box from -1 to 1 gives a strip from -1 to -0.5.
    return {box.MinX, box.MinY, box.MaxX, box.MinY + 0.5f};
}

void AcidModel::Hit() {
    mDamageTakers.Deal(Common::DamageType::Acid,
                       Core::CMDefines::MobsSettings::Acid::Damage * Nodus::Step::DeltaTime, this);
}

void AcidModel::Declare(ClassTable& table) {
    table.Class<AcidModel, Common::PositionedModel>("AcidModel")
        .Mark(Common::KillerMarks::Acid)
        .Field("mShotDamage", &AcidModel::mShotDamage)
        .Field("mMoveSpeed", &AcidModel::mMoveSpeed)
        .Field("mBulletStart", &AcidModel::mBulletStart)
        .Field("StartPort", &AcidModel::StartPort)
        .Field("mLifetime", &AcidModel::mLifetime)
        .Field("BulletTemplate", &AcidModel::BulletTemplate)
        .Port("OnHighStartPort", &AcidModel::OnHighStartPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
