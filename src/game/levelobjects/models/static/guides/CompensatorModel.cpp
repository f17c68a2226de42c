/*
 * Makes and removes one physics body that acts as a wall for labelled objects. Enabling the model
 * or a signal on its on port leads to CreateCompensator, and disabling it or the off port leads to
 * DestroyCompensator. The filter holds its own copy of the labels, brought up to date when a body
 * is made.
 */
#include "game/levelobjects/models/static/guides/CompensatorModel.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/utils/BoundsRect.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

#include <algorithm>
#include <utility>

namespace Assets::Scripts::LevelObjects::Models::Static {

// Bodies without an owner, or whose owner has no label, are let through.
bool CompensatorFilter::Compare(const Nodus::Physics::PxBody* body) const {
    if (body == nullptr) return false;
    const auto* labelled = dynamic_cast<const Common::ILabel*>(body->Object);
    if (labelled == nullptr) return false;
    return std::find(mLabels.begin(), mLabels.end(), labelled->GetLabel()) != mLabels.end();
}

CompensatorFilter* CompensatorFilter::Set(std::vector<std::string> labels) {
    mLabels = std::move(labels);
    return this;
}

void CompensatorModel::CreateCompensator() {
    // One body at a time: a repeated request must not overwrite the handle of the standing one.
    if (mCompensator != nullptr) return;
    // Switched on again during play with the same labels: the filter keeps them rather than copying them.
    if (mCompensatorFilter.Labels() != mExternalLabels) mCompensatorFilter.Set(mExternalLabels);
    // The body gets the address of the member filter, so this model must not move or go away while
    // the body is in use.
    mCompensator = SceneOf(*this).CreateCompensator(LocalBounds(), Position(), Orientation(), &mCompensatorFilter,
                                                    Nodus::Physics::PxLayer::Walls, this);
}

void CompensatorModel::DestroyCompensator() {
    if (mCompensator == nullptr) return;
    // With no world or scene there is nothing to ask for the removal, so the handle is just
    // cleared.
    if (World() == nullptr || World()->PxScene() == nullptr) {
        mCompensator = nullptr;
        return;
    }
    World()->PxScene()->DestroyBody(mCompensator);
}

void CompensatorModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    CreateCompensator();
}

void CompensatorModel::OnManagedDisable() {
    DestroyCompensator();
    Primary::OnManagedDisable();
}

Nodus::Vector2f CompensatorModel::GetWholeSize() const {
    const Nodus::Bounds2f box = LocalBounds();
    return {box.Width(), box.Height()};
}

void CompensatorModel::SetWholeSize(const Nodus::Vector2f& size) {
    if (Rect == nullptr) throw Nodus::NullReferenceException();
    // Works on the rectangle alone and makes no new body. With MinX 1 and a width of 3, MaxX
    // becomes 4.
    Rect->SetMaxX(Rect->MinX() + size.X);
    Rect->SetMaxY(Rect->MinY() + size.Y);
}

void CompensatorModel::Declare(ClassTable& table) {
    table.Class<CompensatorModel, Common::PositionedModel>("CompensatorModel")
        .Field("OnPort", &CompensatorModel::OnPort)
        .Field("OffPort", &CompensatorModel::OffPort)
        .Field("mExternalLabels", &CompensatorModel::mExternalLabels)
        .Port("OnHighOnPort", &CompensatorModel::OnHighOnPort)
        .Port("OnHighOffPort", &CompensatorModel::OnHighOffPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
