/*
 * Switches the welder's four parts and gives the machine a physics body while it is enabled. Each
 * setter stores its value and then raises the event of that part, while enable and disable create
 * and destroy the body in the world's scene.
 */
#include "game/levelobjects/models/static/mechanisms/WelderModel.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Math.h"
#include "nodus/physics/PxScene.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// The value is stored before the event is raised, so a listener that calls Cooler() already reads
// the new one. The other three setters keep the same order.
void WelderModel::SetCooler(bool value) {
    mCooler = value;
    OnCoolerStateChanged.Raise();
}

void WelderModel::SetArgonTank(bool value) {
    mArgonTank = value;
    OnArgonTankStateChanged.Raise();
}

void WelderModel::SetTransistor(bool value) {
    mTransistor = value;
    OnTransistorStateChanged.Raise();
}

void WelderModel::SetElectrodes(bool value) {
    mElectrodes = value;
    OnElectrodesStateChanged.Raise();
}

void WelderModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    // At any other depth no body is made, so mBody stays null and Body() has to be checked by its
    // callers.
    if (Nodus::Math::CompareFloatToZero(Depth()))
        mBody = SceneOf(*this).CreateBody(LocalBounds(), Position(), Orientation(), mLayer, this);
}

void WelderModel::OnManagedDisable() {
    // The world or its scene may be absent by now; then there is nothing to ask for the
    // destruction, and only the pointer is dropped.
    if (mBody != nullptr && World() != nullptr && World()->PxScene() != nullptr)
        World()->PxScene()->DestroyBody(mBody);
    mBody = nullptr;
    Primary::OnManagedDisable();
}

// The table gets pointers to the fields themselves, not to the setters, so a value written through
// them raises no event.
void WelderModel::Declare(ClassTable& table) {
    table.Class<WelderModel, Common::PositionedModel>("WelderModel")
        .Field("mLayer", &WelderModel::mLayer)
        .Field("mCooler", &WelderModel::mCooler)
        .Field("mArgonTank", &WelderModel::mArgonTank)
        .Field("mTransistor", &WelderModel::mTransistor)
        .Field("mElectrodes", &WelderModel::mElectrodes);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
