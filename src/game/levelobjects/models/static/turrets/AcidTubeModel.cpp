/*
 * Runs a pipe that shoots acid drops and pushes aside what touches its top. The start port sets
 * the machine's "Start" value, and the machine calls back into Shot, which fills a shot record and
 * hands it to Fire. Separately, a trigger strip above the box reports to OnSlideContact, which
 * gives the toucher a sideways speed. The machine lives from enabling to disabling, while the
 * strip is created and destroyed along with the physical body.
 */
#include "game/levelobjects/models/static/turrets/AcidTubeModel.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/bullets/AcidBulletData.h"
#include "game/levelobjects/models/bullets/ShotRecord.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/strategies/ISpeedControl.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

using Nodus::Physics::PxBody;
using Nodus::Physics::PxContact;
using Nodus::Physics::PxLayer;

void AcidTubeModel::SetColorGroup(Core::Gameplay::ColorGroup group) {
    mColorGroup = group;
    RebuildDependencies();
}

const std::vector<Host::SceneObject*>* AcidTubeModel::Templates() const {
    // The list is refilled at each call, so it follows a changed BulletTemplate; callers get a
    // pointer to this one shared member, not a list of their own.
    mTemplates.assign({BulletTemplate});
    return &mTemplates;
}

void AcidTubeModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mMachine = Mobs::CreateObjectMachine(*this, StateMachine);
    // Points into the machine, so it can only be taken once the machine exists, and it is cleared
    // when the machine goes.
    Start = &mMachine->GetBool("Start");
}

void AcidTubeModel::OnManagedDisable() {
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    Start = nullptr;
    Primary::OnManagedDisable();
}

PxLayer AcidTubeModel::Layer() const {
    return PxLayer::Walls;
}

void AcidTubeModel::CreateBody() {
    PhysicalModel::CreateBody();
    // Keeps a repeated call from making a second strip and losing the pointer to the first.
    if (mSlideTriggerBody != nullptr) return;
    const Nodus::Bounds2f box = LocalBounds();
    mSlideTriggerBody = SceneOf(*this).CreateTrigger(
        Nodus::Bounds2f(box.MinX, box.MaxY, box.MaxX, box.MaxY + SlideDepth), Position(), Orientation(),
        [this](PxBody* trigger, PxBody* other, PxContact contact) {
            OnSlideContact(trigger, other, contact);
        },
        this);
}

void AcidTubeModel::DestroyBody() {
    if (mSlideTriggerBody != nullptr) SceneOf(*this).DestroyBody(mSlideTriggerBody);
    mSlideTriggerBody = nullptr;
    PhysicalModel::DestroyBody();
}

void AcidTubeModel::OnSlideContact(PxBody* trigger, PxBody* other, PxContact contact) {
    if (contact != PxContact::Enter || other == nullptr) return;
    auto* slider = dynamic_cast<Strategies::ISpeedControl*>(other->Object);
    if (slider == nullptr) return;
    // Something exactly over the middle goes left.
    const bool right = trigger->GlobalBounds.CenterX() < other->GlobalBounds.CenterX();
    // With the strip's centre at X 3.0, an object centred at 3.2 gets +2.5 and one at 2.9 gets
    // -2.5.
    slider->AddSpeedOneFrame({right ? SlideSpeed : -SlideSpeed, 0.0f});
}

void AcidTubeModel::OnHighStartPort() {
    // Start is null while the model is disabled, so a port signal arriving then is dropped, not
    // remembered.
    if (Start != nullptr) Start->Set(true);
}

void AcidTubeModel::OnLowStartPort() {
    if (Start != nullptr) Start->Set(false);
}

void AcidTubeModel::Shot() {
    auto data =
        Bullets::ShotRecord<Bullets::AcidBulletData>(*this, Bullets::StartOf(*this, BulletStart), Orientation());
    // The damage has to be set before the record is moved into Fire, as data is given up there.
    data->SetShotDamage(mShotDamage);
    Bullets::Fire(*this, BulletTemplate, std::move(data));
}

void AcidTubeModel::Declare(ClassTable& table) {
    table.Class<AcidTubeModel, Common::PhysicalModel>("AcidTubeModel")
        .Field("mColorGroup", &AcidTubeModel::mColorGroup)
        .Field("StartPort", &AcidTubeModel::StartPort)
        .Field("mShotDamage", &AcidTubeModel::mShotDamage)
        .Field("StateMachine", &AcidTubeModel::StateMachine)
        .Field("BulletTemplate", &AcidTubeModel::BulletTemplate)
        .Port("OnHighStartPort", &AcidTubeModel::OnHighStartPort)
        .Port("OnLowStartPort", &AcidTubeModel::OnLowStartPort)
        .Method("Shot", &AcidTubeModel::Shot);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
