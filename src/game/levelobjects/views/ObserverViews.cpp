/*
 * Drives an observer's eye object from two model events, one for the angle and one for work. Both
 * views hand their model and eye to the shared follower on enable and leave it on disable. The
 * front view also places its sound and plays or stops it through the OnWork hook.
 */
#include "game/levelobjects/views/ObserverViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/levelobjects/models/static/observers/ObserverModels.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"

#include <numbers>

namespace Assets::Scripts::LevelObjects::Views {

namespace {

// Model angles are in radians and AngleAxis takes degrees, so an angle of pi/2 becomes 90.
constexpr float DegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

} // namespace

void ObserverEye::Follow(Models::Static::ObserverModelBase* model, Host::SceneObject* eye) {
    // Leaving first means that a null model ends the earlier following instead of keeping it.
    Leave();
    if (model == nullptr) return;
    mEye = eye;
    mAngle = model->OnAngleChange.Subscribe([this](float angle) {
        if (mEye != nullptr)
            mEye->transform().SetLocalRotation(Host::Quaternion::AngleAxis(angle * DegreesPerRadian, Host::Vector3::up()));
    });
    mWork = model->OnWorkChange.Subscribe([this](bool work) {
        // The hook on the next line runs even without an eye, so the sound does not depend on one.
        if (mEye != nullptr) mEye->SetActive(work);
        OnWork(work);
    });
}

void ObserverEye::Leave() {
    mAngle.Reset();
    mWork.Reset();
    mEye = nullptr;
}

void ObserverFrontView::OnManagedEnable() {
    if (Sound != nullptr && Model != nullptr) {
        Host::Vector3 local = Sound->localPosition();
        // Cancels the model's depth: at depth 3 the local z becomes -3, while x and y stay as
        // authored.
        local.z = -Model->Depth();
        Sound->SetLocalPosition(local);
    }
    Follow(Model, Eye);
}

void ObserverFrontView::OnManagedDisable() { Leave(); }

void ObserverFrontView::OnWork(bool work) {
    if (WorkSound == nullptr) return;
    if (work)
        WorkSound->Play(0.0f, 0.0f);
    else
        WorkSound->Stop(0.0f, 0.0f);
}

void ObserverFrontView::Declare(ClassTable& table) {
    table.Class<ObserverFrontView>("ObserverFrontView")
        .Field("WorkSound", &ObserverFrontView::WorkSound)
        .Field("Model", &ObserverFrontView::Model)
        .Field("Eye", &ObserverFrontView::Eye)
        .Field("Sound", &ObserverFrontView::Sound);
}

void ObserverSideView::OnManagedEnable() { Follow(Model, Eye); }

void ObserverSideView::OnManagedDisable() { Leave(); }

void ObserverSideView::Declare(ClassTable& table) {
    table.Class<ObserverSideView>("ObserverSideView")
        .Field("Model", &ObserverSideView::Model)
        .Field("Eye", &ObserverSideView::Eye);
}

} // namespace Assets::Scripts::LevelObjects::Views
