/*
 * Keeps a ledge's wall body in step with enabling, disabling and the show and hide signals. These
 * paths all meet in CreateBody and DestroyBody, which may be called repeatedly because mBody tells
 * whether a body exists.
 */
#include "game/levelobjects/models/static/props/ThroughLedgeModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/static/props/SceneryBodies.h"
#include "host/content/ClassTableFields.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void ThroughLedgeModel::SetActive(bool value) {
    mActive = value;
    // The body changes before the rebuild, so dependants that ask for Body() find the new state.
    if (value)
        CreateBody();
    else
        DestroyBody();
    RebuildDependencies();
}

void ThroughLedgeModel::OnManagedEnable() {
    PropsModel::OnManagedEnable();
    CreateBody();
}

void ThroughLedgeModel::OnManagedDisable() {
    DestroyBody();
    PropsModel::OnManagedDisable();
}

void ThroughLedgeModel::CreateBody() {
    // Without the first test, a Show signal on an enabled ledge would make a second body and lose
    // the pointer to the first.
    if (mBody != nullptr || !NearDepthZero(Depth())) return;
    Nodus::Bounds2f box = LocalBounds();
    const Nodus::Rotation2 rotation = Orientation().Rotation;
    // The box is in the local frame, so its X ends point up and down in the world after a quarter
    // turn. A box from -0.5 to 0.5 becomes -0.484375 to 0.484375.
    if (rotation == Nodus::Rotation2::Angle90 || rotation == Nodus::Rotation2::Angle270) {
        box.MinX += Nodus::Step::DeltaTime;
        box.MaxX -= Nodus::Step::DeltaTime;
    }
    mBody = CreateSceneryBody(*this, box);
}

void ThroughLedgeModel::DestroyBody() {
    DestroySceneryBody(*this, mBody);
}

void ThroughLedgeModel::Declare(ClassTable& table) {
    table.Class<ThroughLedgeModel, PropsModel>("ThroughLedgeModel")
        .Field("mShowPort", &ThroughLedgeModel::mShowPort)
        .Field("mHidePort", &ThroughLedgeModel::mHidePort)
        .Field("mActive", &ThroughLedgeModel::mActive)
        .Port("OnHighShowPort", &ThroughLedgeModel::OnHighShowPort)
        .Port("OnHighHidePort", &ThroughLedgeModel::OnHighHidePort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
