/*
 * Gives a scenery lamp its collision body and a pushing strip on top, and rebuilds its
 * dependencies when its colour or orientation changes. Both bodies are created on enable and
 * destroyed on disable. While they exist, contacts reported by the strip reach OnContact, which
 * adds speed to the touching object for one frame.
 */
#include "game/levelobjects/models/static/lamps/PropsLampModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/static/props/SceneryBodies.h"
#include "game/levelobjects/models/strategies/ISpeedControl.h"
#include "game/utils/RandomRange.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void PropsLampModel::SetColorGroup(Core::Gameplay::LampColorGroup group) {
    mColorGroup = group;
    RebuildDependencies();
}

void PropsLampModel::SetRandomColorSeed() {
    mColorSeed = Utils::RandomValue();
    RebuildDependencies();
}

void PropsLampModel::SetOrientation(const Nodus::Orientation2& orientation) {
    PropsModel::SetOrientation(orientation);
    RebuildDependencies();
}

void PropsLampModel::OnManagedEnable() {
    PropsModel::OnManagedEnable();
    // The base is already enabled here, so a lamp at another depth still works as decoration; its
    // two body pointers stay null.
    if (!AtDepthZero(Depth())) return;
    const Nodus::Bounds2f box = LocalBounds();
    mBody = CreateSceneryBody(*this, box, mLayer);
    // The strip lies on the top edge in local space. A box from (0, 0) to (1, 0.5) gives a strip
    // from (0, 0.5) to (1.01, 0.6).
    const Nodus::Bounds2f strip(box.MinX, box.MaxY, box.MaxX + 0.01f, box.MaxY + 0.1f);
    mTrigger = World()->PxScene()->CreateTrigger(
        strip, Position(), Orientation(),
        [this](Nodus::Physics::PxBody*, Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact) {
            OnContact(other, contact);
        },
        this);
}

void PropsLampModel::OnManagedDisable() {
    DestroySceneryBody(*this, mBody);
    DestroySceneryBody(*this, mTrigger);
    PropsModel::OnManagedDisable();
}

void PropsLampModel::OnContact(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact) {
    if (contact != Nodus::Physics::PxContact::Enter) return;
    // Objects without speed control are left alone. The push is turned by the lamp's orientation,
    // so a lamp rotated a quarter turn pushes along the world's Y axis.
    if (auto* speed = dynamic_cast<Strategies::ISpeedControl*>(other->Object))
        speed->AddSpeedOneFrame(
            Nodus::Conversion::ToVector2f(Nodus::Vector2f(PushSpeed, 0.0f), Orientation()));
}

void PropsLampModel::Declare(ClassTable& table) {
    table.Class<PropsLampModel, PropsModel>("PropsLampModel")
        .Field("mColorGroup", &PropsLampModel::mColorGroup)
        .Field("mColorSeed", &PropsLampModel::mColorSeed)
        .Field("mLayer", &PropsLampModel::mLayer);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
