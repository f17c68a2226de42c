#include "game/levelobjects/models/static/props/ThroughLedgeModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Math.h"
#include "nodus/physics/PxScene.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void ThroughLedgeModel::SetActive(bool value) {
    mActive = value;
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
    if (mBody != nullptr || !(Nodus::Math::Abs(Depth()) <= NearDepth)) return;
    if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    Nodus::Bounds2f box = LocalBounds();
    const Nodus::Rotation2 rotation = Orientation().Rotation;
    if (rotation == Nodus::Rotation2::Angle90 || rotation == Nodus::Rotation2::Angle270) {
        box.MinX += Nodus::Step::DeltaTime;
        box.MaxX -= Nodus::Step::DeltaTime;
    }
    mBody =
        World()->PxScene()->CreateBody(box, Position(), Orientation(), Nodus::Physics::PxLayer::Walls, this);
}

void ThroughLedgeModel::DestroyBody() {
    if (mBody != nullptr) World()->PxScene()->DestroyBody(mBody);
}

void ThroughLedgeModel::Declare(ClassTable& table) {
    table.Class<ThroughLedgeModel, PropsModel>("ThroughLedgeModel")
        .Field("mShowPort", &ThroughLedgeModel::mShowPort)
        .Field("mHidePort", &ThroughLedgeModel::mHidePort)
        .Port("OnHighShowPort", &ThroughLedgeModel::OnHighShowPort)
        .Port("OnHighHidePort", &ThroughLedgeModel::OnHighHidePort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
