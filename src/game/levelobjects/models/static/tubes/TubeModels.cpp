/*
 * Builds and pairs two kinds of teleport, tubes and tunnels, and gives plain tube segments a solid
 * body. Enabling a teleport creates its walls, entry strip and whole-box lock in the physics
 * scene; the strip's contacts come back to the owner's OnTranslate, which places the toucher at
 * the partner held in mNext. A tube sets mNext on both sides while it is enabled, whereas a tunnel
 * looks up only its own, in Binding. Without a partner a contact moves nothing.
 */
#include "game/levelobjects/models/static/tubes/TubeModels.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/IPositioned.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/static/props/SceneryBodies.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/ConversionGeometry.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::Static {

namespace {

// Serves as wall thickness, entry strip width and the extra step in both Arrival functions, so a
// change alters all three together.
constexpr float D = 1.0f / 64.0f;

using Nodus::Bounds2f;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxContact;

Nodus::Physics::PxScene& TeleportScene(const Common::Model& model) {
    if (model.World() == nullptr || model.World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    return *model.World()->PxScene();
}

// The other body's owner when it can be placed.
Common::IPositioned* Movable(const PxBody* other) {
    return other != nullptr ? dynamic_cast<Common::IPositioned*>(other->Object) : nullptr;
}

Nodus::Vector2f TurnedSize(const PxBody& body) {
    const Bounds2f turned = Nodus::Conversion::ToBounds2f(body.LocalBounds(), body.Orientation());
    return {turned.Width(), turned.Height()};
}

// Takes both X limits and then both Y limits, while Bounds2f takes the minimum corner first; all
// are floats, so a mix-up would still compile.
Bounds2f Box(float minX, float maxX, float minY, float maxY) { return Bounds2f(minX, minY, maxX, maxY); }

// Walls, entry strip and lock over the box at the place; a wall box left out is not made.
template <class T>
void MakeBodies(T& owner, TeleportBodies& bodies, const Bounds2f* top, const Bounds2f* bottom, const Bounds2f* left,
                const Nodus::Orientation2& orientation, void (T::*teleport)(PxBody*, PxContact)) {
    // Fetched first, so that a model without a world or scene throws before any body is made.
    Nodus::Physics::PxScene& scene = TeleportScene(owner);
    const Bounds2f box = owner.LocalBounds();
    const Nodus::Vector2f position = owner.Position();
    const auto wall = [&](const Bounds2f* area) {
        return area != nullptr
                   ? scene.CreateBody(*area, position, orientation, Nodus::Physics::PxLayer::Walls, &owner)
                   : nullptr;
    };
    bodies.mTop = wall(top);
    bodies.mBottom = wall(bottom);
    bodies.mLeft = wall(left);
    // The strip lies inside the box along its left edge: a box from X -0.5 to 0.5 gets one from
    // -0.5 to -0.484375. The callback keeps a reference to the owner, so the trigger must not
    // outlive it.
    bodies.mTranslateTrigger = scene.CreateTrigger(
        Box(box.MinX, box.MinX + D, box.MinY, box.MaxY), position, orientation,
        [&owner, teleport](PxBody*, PxBody* other, PxContact contact) { (owner.*teleport)(other, contact); }, &owner);
    bodies.mFermaLock = scene.CreateTrigger(box, position, orientation, [](PxBody*, PxBody*, PxContact) {}, &owner);
}

} // namespace

// Walks the addresses of the fields, so the helper is handed the fields themselves and not copies.
// A tunnel leaves mBottom or mLeft null, and that null is passed on too.
void TeleportBodies::Destroy(Common::Model& owner) {
    for (PxBody** body : {&mTop, &mBottom, &mLeft, &mTranslateTrigger, &mFermaLock})
        DestroySceneryBody(owner, *body);
}

// Puts the object's outer edge D beyond half the tube's height. With H = 1, h = 0.5 and a partner
// at (4, 2), the result is (4, 2.265625), or (4, 1.734375) if the partner is mirrored.
Nodus::Vector2f TubeModel::Arrival(const Nodus::Vector2f& partner, bool partnerMirrored, float H, float h) {
    if (partnerMirrored) return {partner.X, partner.Y - H / 2.0f + h / 2.0f - D};
    return {partner.X, partner.Y + H / 2.0f - h / 2.0f + D};
}

void TubeModel::SetColorGroup(Core::Gameplay::ColorGroup group) {
    mColorGroup = group;
    RebuildDependencies();
}

void TubeModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    const Bounds2f b = LocalBounds();
    const Bounds2f top = Box(b.MinX, b.MaxX, b.MaxY, b.MaxY + D);
    const Bounds2f bottom = Box(b.MinX, b.MaxX, b.MinY - D, b.MinY);
    const Bounds2f left = Box(b.MinX - D, b.MinX, b.MinY, b.MaxY);
    MakeBodies<TubeModel>(*this, mBodies, &top, &bottom, &left, Orientation(), &TubeModel::OnTranslate);
    const auto tubes = World()->Scratch<ITube>();
    World()->GetObjects(*tubes);
    for (ITube* tube : *tubes) {
        const auto* coloured = dynamic_cast<const Common::IColorGroup*>(tube);
        if (tube == this || coloured == nullptr || coloured->GetColorGroup() != mColorGroup) continue;
        // Both ends are written, and mNext is overwritten at each match, so this tube keeps the
        // last match in the list. If A, B and C share a colour and C is enabled last, A and B lead
        // to C, and C leads to whichever of them is listed later.
        tube->SetNext(this);
        mNext = tube;
    }
}

void TubeModel::OnManagedDisable() {
    mBodies.Destroy(*this);
    Primary::OnManagedDisable();
}

// Every contact of the strip moves the object, so one that stays on it is held at the partner.
void TubeModel::OnTranslate(PxBody* other, PxContact) {
    Common::IPositioned* positioned = Movable(other);
    const auto* partner = dynamic_cast<const Common::IPositioned*>(mNext);
    if (positioned == nullptr || partner == nullptr) return;
    // The partner's flip alone picks the side of arrival; the height used is that of the tube
    // entered, not the partner's.
    const bool mirrored = partner->Orientation().Flip == Nodus::Flip2::Yes;
    positioned->SetPosition(Arrival(partner->Position(), mirrored, LocalBounds().Height(), TurnedSize(*other).Y));
}

void TubeModel::Declare(ClassTable& table) {
    table.Class<TubeModel, Common::PositionedModel>("TubeModel").Field("mColorGroup", &TubeModel::mColorGroup);
}

// Reads the rotation as a count of quarters, and ignores the model's own flip. Three quarters, for
// example, is odd and at least 2, so it becomes Angle90 mirrored.
Nodus::Orientation2 TunnelModel::BodyOrientation() const {
    const auto rotation = static_cast<std::int32_t>(Orientation().Rotation) & 3;
    return Nodus::Orientation2(rotation % 2 == 0 ? Nodus::Rotation2::Angle0 : Nodus::Rotation2::Angle90,
                               rotation >= 2 ? Nodus::Flip2::Yes : Nodus::Flip2::No);
}

Nodus::Vector2f TunnelModel::Arrival(const Nodus::Vector2f& partner, Nodus::Rotation2 partnerRotation,
                                     const Nodus::Vector2f& size, const Nodus::Vector2f& objectSize) {
    const float W = size.X, H = size.Y, w = objectSize.X, h = objectSize.Y;
    switch (static_cast<std::int32_t>(partnerRotation) & 3) {
    case 1: return {partner.X, partner.Y + H / 2.0f - h / 2.0f + D};
    case 2: return {partner.X - W / 2.0f + w / 2.0f - D, partner.Y};
    case 3: return {partner.X, partner.Y - H / 2.0f + h / 2.0f - D};
    default: return {partner.X + W / 2.0f - w / 2.0f + D, partner.Y};
    }
}

void TunnelModel::SetColorGroup(Core::Gameplay::ColorGroup group) {
    mColorGroup = group;
    RebuildDependencies();
}

void TunnelModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    const Bounds2f b = LocalBounds();
    const Nodus::Orientation2 orientation = BodyOrientation();
    // The folded rotation decides which walls exist: top and left here, top and bottom in the
    // other branch. The walls are cut D short at some ends; for a box from -0.5 to 0.5 the top
    // wall here starts at X -0.484375.
    if (orientation.Rotation == Nodus::Rotation2::Angle0) {
        const Bounds2f top = Box(b.MinX + D, b.MaxX, b.MaxY, b.MaxY + D);
        const Bounds2f left = Box(b.MinX - D, b.MinX, b.MinY, b.MaxY - D);
        MakeBodies<TunnelModel>(*this, mBodies, &top, nullptr, &left, orientation, &TunnelModel::OnTranslate);
    } else {
        const Bounds2f top = Box(b.MinX + D, b.MaxX - D, b.MaxY, b.MaxY + D);
        const Bounds2f bottom = Box(b.MinX + D, b.MaxX - D, b.MinY - D, b.MinY);
        MakeBodies<TunnelModel>(*this, mBodies, &top, &bottom, nullptr, orientation, &TunnelModel::OnTranslate);
    }
}

void TunnelModel::Binding() {
    Primary::Binding();
    const auto tunnels = World()->Scratch<ITunnel>();
    World()->GetObjects(*tunnels);
    // An empty or all-whitespace transition selects pairing by colour. Any other text selects
    // pairing by label, with no fallback to colour if that label is not found.
    const bool byLabel = std::any_of(mTransition.begin(), mTransition.end(),
                                     [](char c) { return c != ' ' && c != '\t' && c != '\n' && c != '\r'; });
    ITunnel* found = nullptr;
    for (ITunnel* tunnel : *tunnels) {
        if (tunnel == this) continue;
        if (byLabel) {
            const auto* labelled = dynamic_cast<const Common::ILabel*>(tunnel);
            if (labelled != nullptr && labelled->GetLabel() == mTransition) {
                found = tunnel;
                break;
            }
        } else {
            const auto* coloured = dynamic_cast<const Common::IColorGroup*>(tunnel);
            // No break here, so the last match wins, whereas the label search stops at its first.
            if (coloured != nullptr && coloured->GetColorGroup() == mColorGroup) found = tunnel;
        }
    }
    // A failed search leaves the earlier partner in place. The partner's own mNext is not touched,
    // so a link may run one way.
    if (found != nullptr) mNext = found;
}

void TunnelModel::OnManagedDisable() {
    mBodies.Destroy(*this);
    Primary::OnManagedDisable();
}

void TunnelModel::OnTranslate(PxBody* other, PxContact contact) {
    if (contact != PxContact::Begin) return;
    Common::IPositioned* positioned = Movable(other);
    const auto* partner = dynamic_cast<const Common::IPositioned*>(mNext);
    if (positioned == nullptr || partner == nullptr) return;
    const Bounds2f box = LocalBounds();
    positioned->SetPosition(Arrival(partner->Position(), partner->Orientation().Rotation,
                                    {box.Width(), box.Height()}, TurnedSize(*other)));
}

void TunnelModel::Declare(ClassTable& table) {
    table.Class<TunnelModel, Common::PositionedModel>("TunnelModel")
        .Field("mColorGroup", &TunnelModel::mColorGroup)
        .Field("mLabel", &TunnelModel::mLabel)
        .Field("mTransition", &TunnelModel::mTransition);
}

void TubeModelColor::OnManagedEnable() {
    PropsModelColor::OnManagedEnable();
    // At any other depth the segment gets no body, and the placing lock is not switched on.
    if (!AtDepthZero(Depth())) return;
    mBody = CreateSceneryBody(*this, LocalBounds(), mLayer);
    mPlacingLocked = true;
}

void TubeModelColor::OnManagedDisable() {
    DestroySceneryBody(*this, mBody);
    PropsModelColor::OnManagedDisable();
}

void TubeModelColor::Declare(ClassTable& table) {
    table.Class<TubeModelColor, PropsModelColor>("TubeModelColor").Field("mLayer", &TubeModelColor::mLayer);
}

void TubeSensorModel::Declare(ClassTable& table) {
    table.Class<TubeSensorModel, TubeModelColor>("TubeSensorModel")
        .Field("OnPort", &TubeSensorModel::OnPort)
        .Field("OffPort", &TubeSensorModel::OffPort)
        .Port("OnHighOnPort", &TubeSensorModel::OnHighOnPort)
        .Port("OnHighOffPort", &TubeSensorModel::OnHighOffPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
