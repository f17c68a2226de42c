/*
 * Gives the guides their shared rail handling. Enabling and disabling call the derived guide's
 * CreateRails and DestroyRails, which can build on the helpers here for boxes, turning and bodies.
 */
#include "game/levelobjects/models/static/guides/GuideModel.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"

#include "game/core/gameplay/LevelWorld.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/physics/PxLayer.h"
#include "nodus/physics/PxScene.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void GuideModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    CreateRails();
}

void GuideModel::OnManagedDisable() {
    // Rails go before the base is disabled, the reverse of enabling.
    DestroyRails();
    Primary::OnManagedDisable();
}

Nodus::Orientation2 GuideModel::RailOrientation() const {
    // Keeps the rotation and drops any flip.
    return {Orientation().Rotation, Nodus::Flip2::No};
}

Nodus::Direction2 GuideModel::Turned(Nodus::Direction2 direction) const {
    return Nodus::Conversion::ToDirection(direction, RailOrientation());
}

Nodus::Physics::PxBody* GuideModel::CreateRail(const Nodus::Bounds2f& box, Nodus::Physics::PxFilter& filter,
                                               const Nodus::Orientation2& orientation) {
    // The body refers to the caller's filter by address, so the filter must outlive it.
    return SceneOf(*this).CreateCompensator(box, Position(), orientation, &filter,
                                            Nodus::Physics::PxLayer::Walls, this);
}

// By reference, so that the caller's own handle is cleared; a null handle is accepted.
void GuideModel::DestroyRail(Nodus::Physics::PxBody*& body) {
    if (body == nullptr) return;
    if (World() == nullptr || World()->PxScene() == nullptr) {
        body = nullptr;
        return;
    }
    World()->PxScene()->DestroyBody(body);
}

Nodus::Bounds2f GuideModel::TopRail() const {
    const Nodus::Bounds2f box = LocalBounds();
    // A strip inside the box: with MaxY 0.5 and a width of 0.1 it runs from 0.4 to 0.5.
    return {box.MinX, box.MaxY - Width(), box.MaxX, box.MaxY};
}

Nodus::Bounds2f GuideModel::BottomRail() const {
    const Nodus::Bounds2f box = LocalBounds();
    return {box.MinX, box.MinY, box.MaxX, box.MinY + Width()};
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
