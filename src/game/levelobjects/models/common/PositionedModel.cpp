/*
 * Maps the 2D position, orientation and depth of a level object onto its scene transform, which
 * holds the only copy of them here. Initialization registers the object and then applies whatever
 * placement the creation record offers; enabling notes where the object starts. World bounds are
 * computed on each call from the local box and the current placement.
 */
#include "game/levelobjects/models/common/PositionedModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ConversionTransform.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/utils/BoundsRect.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Transform.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

Nodus::Vector2f PositionedModel::Position() const {
    const Host::Vector3 position = transform().position();
    return {position.x, position.y};
}

void PositionedModel::SetPosition(const Nodus::Vector2f& position) {
    Host::Transform& t = transform();
    // Keeps z, which is the depth: an object at (1, 2, 5) moved to (3, 4) ends at (3, 4, 5).
    t.SetPosition({position.X, position.Y, t.position().z});
}

float PositionedModel::Depth() const {
    return transform().position().z;
}

void PositionedModel::SetDepth(float depth) {
    Host::Transform& t = transform();
    const Host::Vector3 position = t.position();
    t.SetPosition({position.x, position.y, depth});
}

Nodus::Orientation2 PositionedModel::Orientation() const {
    return Nodus::Conversion::ToOrientation2(transform());
}

void PositionedModel::SetOrientation(const Nodus::Orientation2& orientation) {
    transform().SetRotation(Nodus::Conversion::ToQuaternion(orientation));
}

void PositionedModel::Initialization(InitializationData& data) {
    // Registering comes first, so the virtual setters below already run with the level set.
    Register(data.GetLevel());
    if (auto* position = dynamic_cast<IPosition*>(&data)) SetPosition(position->GetPosition());
    if (auto* orientation = dynamic_cast<IOrientation*>(&data)) SetOrientation(orientation->GetOrientation());
    // Each orientation step replaces the whole orientation, so the last one offered wins. A
    // RotationData leaves the object unflipped, and a FlipData leaves it at Angle0.
    if (auto* rotation = dynamic_cast<IRotation*>(&data))
        SetOrientation({rotation->GetRotation(), Nodus::Flip2::No});
    if (auto* flip = dynamic_cast<IFlip*>(&data)) SetOrientation({Nodus::Rotation2::Angle0, flip->GetFlip()});
}

Nodus::Bounds2f PositionedModel::LocalBounds() const {
    if (Rect == nullptr) throw Nodus::NullReferenceException();
    return *Rect;
}

Nodus::Bounds2f PositionedModel::Bounds() const {
    // Position and orientation come through virtual calls, so in a derived class with a body the
    // box follows that body.
    return Nodus::Conversion::ToBounds2f(LocalBounds(), Position(), Orientation());
}

void PositionedModel::OnManagedEnable() {
    Model::OnManagedEnable();
    // Taken anew at each enable, after Initialization has placed an object made during play.
    mInitialPosition = Position();
}

void PositionedModel::Binding() {
    Model::Binding();
}

void PositionedModel::Declare(ClassTable& table) {
    table.Class<PositionedModel, Model>("PositionedModel").Field("Rect", &PositionedModel::Rect);
}

} // namespace Assets::Scripts::LevelObjects::Models::Common
