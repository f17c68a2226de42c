/*
 * Moves a body along metal surfaces, round inner and outer corners, and lets it fall when it has
 * nothing to hold. The sticking orientation says how the body is turned against its surface and
 * the moving orientation which way it faces along it; the probe areas are built once at enable and
 * placed through both. Each step probes the surroundings, may turn the sticking orientation,
 * writes its findings to the state machine's cells and reads Move and MoveSpeed back from them.
 * OnManagedEnable has to come first, since a step without a machine does nothing.
 */
#include "game/levelobjects/models/strategies/MagnetStrategy.h"

#include "game/core/CMDefines.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/mobs/IDangerous.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/mobs/INpc.h"
#include "game/levelobjects/models/strategies/LandingStandardStrategy.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/InterfaceCast.h"
#include "nodus/base/Object.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Strategies {

namespace Physic = Core::CMDefines::MobsSettings::Physic;
using Nodus::Direction2;
using Nodus::Orientation2;
using Nodus::Vector2f;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;

namespace {

constexpr float MagnetProbeDepth = 0.125f;
// Much thinner than the other probes, so that it meets little more than what the moving side
// touches.
constexpr float MagnetAheadDepth = 1.0f / 64.0f;
// Non-metal owners must come through as well, because FindSomethingStatic reports both kinds.
constexpr PxLayer SurfaceLayers = PxLayer::Npc | PxLayer::Elevators | PxLayer::Walls;

// For an inner corner: the surface ahead becomes the one stuck to. A mirrored body meets it on its
// other side, so it turns the other way.
Orientation2 TurnToward(const Orientation2& sticking, bool mirrored) {
    return mirrored ? sticking.Prev90() : sticking.Next90();
}

// For an outer corner, the opposite quarter turn: the body goes round the edge it has just passed.
Orientation2 TurnAround(const Orientation2& sticking, bool mirrored) {
    return mirrored ? sticking.Next90() : sticking.Prev90();
}

} // namespace

MagnetStrategy::MagnetStrategy(Common::PhysicalModel& model) : Model(model) {}

MagnetStrategy::~MagnetStrategy() = default;

void MagnetStrategy::OnManagedEnable() {
    const Orientation2 orientation = Model.Orientation();
    // The model's orientation is split, rotation here and flip in the moving orientation. Place
    // applies both in turn, so a flip kept in both would be applied twice.
    mStickingOrientation = Orientation2(orientation.Rotation, Nodus::Flip2::No);
    mMovingOrientation = Orientation2(Nodus::Rotation2::Angle0, orientation.Flip);

    const Nodus::Bounds2f box = Model.LocalBounds();
    // The areas are laid out for a body that moves right with its surface below. For a box from
    // -0.5 to 0.5 on both axes, the ahead area spans X 0.5 to 0.515625, the bottom area Y -0.625
    // to -0.5, and the non-metal area is the front piece of that strip, X 0.375 to 0.5.
    mLocalRightArea = Nodus::Bounds2f(box.MaxX, box.MinY, box.MaxX + MagnetAheadDepth, box.MaxY);
    mLocalBottomArea = Nodus::Bounds2f(box.MinX, box.MinY - MagnetProbeDepth, box.MaxX, box.MinY);
    mLocalBottomLeftArea = Nodus::Bounds2f(box.MinX - MagnetProbeDepth, box.MinY - MagnetProbeDepth, box.MinX, box.MinY);
    mLocalNonMetalArea = Nodus::Bounds2f(box.MaxX - MagnetProbeDepth, box.MinY - MagnetProbeDepth, box.MaxX, box.MinY);
    mLocalDangerousArea = Nodus::Bounds2f(box.MaxX, box.MinY, box.MaxX + MagnetProbeDepth, box.MaxY);

    Core::Gameplay::LevelWorld* world = Model.World();
    if (world == nullptr || world->SmScene() == nullptr) throw Nodus::NullReferenceException();
    // A repeated enable gives up the earlier machine before it asks for a new one.
    if (mMachine) mMachine->Dispose();
    mMachine = world->SmScene()->GetMachine(*this, Model);
    // These pointers refer to cells obtained from the machine, so they are valid only as long as
    // it is and OnManagedDisable clears them with it.
    Fly = &mMachine->GetBool("Fly", true);
    Move = &mMachine->GetBool("Move");
    MoveSpeed = &mMachine->GetFloat("MoveSpeed");
    Danger = &mMachine->GetBool("Danger");
    Npc = &mMachine->GetBool("Npc");
    Obstacle = &mMachine->GetBool("Obstacle");
    NonMetalSurface = &mMachine->GetBool("NonMetalSurface");
}

void MagnetStrategy::OnManagedDisable() {
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    MoveSpeed = nullptr;
    Danger = Npc = Obstacle = Fly = Move = NonMetalSurface = nullptr;
}

// Nothing has to be rebuilt: the areas are mirrored each time Place puts them in the world.
void MagnetStrategy::FlipMovingDirection() {
    mMovingOrientation.Flip =
        mMovingOrientation.Flip == Nodus::Flip2::No ? Nodus::Flip2::Yes : Nodus::Flip2::No;
}

bool MagnetStrategy::IsFlying() const {
    return Fly != nullptr && Fly->Get();
}

// The order matters: the area is first mirrored in the body's own frame, then turned to the
// surface and moved to the body. It reads the body without a check, so callers must have one.
Nodus::Bounds2f MagnetStrategy::Place(const Nodus::Bounds2f& local) const {
    return Nodus::Conversion::ToBounds2f(Nodus::Conversion::ToBounds2f(local, mMovingOrientation),
                                         Model.Body()->Position(), mStickingOrientation);
}

// Uses the same two turns as Place, so Right stays the moving side and Bottom the surface side on
// floor, wall and ceiling alike.
Direction2 MagnetStrategy::WorldDirection(Direction2 local) const {
    return Nodus::Conversion::ToDirection(Nodus::Conversion::ToDirection(local, mMovingOrientation),
                                          mStickingOrientation);
}

template <class Fn> void MagnetStrategy::Cast(const Nodus::Bounds2f& global, Fn&& visit) {
    const auto& found = Model.Body()->Scene()->AreaCast(
        global, Nodus::Physics::PxFilter::LayersFilter().Set(SurfaceLayers), true);
    for (PxBody* body : found)
        if (body->Object != nullptr) visit(*body->Object);
}

// Both results can be set when an area touches metal and non-metal owners. Of several owners of
// one kind the last one found is returned, which is enough for callers that only test for null.
std::pair<Mobs::IMetal*, Nodus::Object*> MagnetStrategy::FindSomethingStatic(const Nodus::Bounds2f& area) {
    std::pair<Mobs::IMetal*, Nodus::Object*> result{nullptr, nullptr};
    Cast(area, [&](Nodus::Object& owner) {
        if (auto* metal = Nodus::InterfaceCast<Mobs::IMetal>(&owner))
            result.first = metal;
        else
            result.second = &owner;
    });
    return result;
}

std::pair<Mobs::IDangerous*, Mobs::INpc*>
MagnetStrategy::FindSomethingObstacles(const Nodus::Bounds2f& area) {
    std::pair<Mobs::IDangerous*, Mobs::INpc*> result{nullptr, nullptr};
    Cast(area, [&](Nodus::Object& owner) {
        // Danger is tested first, so an NPC that is also dangerous is reported as danger only;
        // both results are set only when different owners are found.
        if (auto* dangerous = Nodus::InterfaceCast<Mobs::IDangerous>(&owner))
            result.first = dangerous;
        else if (auto* npc = Nodus::InterfaceCast<Mobs::INpc>(&owner))
            result.second = npc;
    });
    return result;
}

void MagnetStrategy::ProcessFly(Surface& bottomSurface) {
    const auto found = FindSomethingStatic(
        Nodus::Conversion::ToBounds2f(mLocalBottomArea, Model.Body()->Position(), mStickingOrientation));
    if (found.first != nullptr)
        bottomSurface = Surface::Metal;
    else if (found.second != nullptr)
        bottomSurface = Surface::NotMetal;
}

void MagnetStrategy::ProcessContactsAtMovingSide(Surface& surface) {
    const auto found = FindSomethingStatic(Place(mLocalRightArea));
    if (found.first != nullptr) surface = surface | Surface::Metal;
    if (found.second != nullptr) surface = surface | Surface::NotMetal;
}

void MagnetStrategy::ProcessBottomContacts(Surface& bottomSurface, Surface& sideBottomSurface) {
    const auto found = FindSomethingStatic(Place(mLocalBottomArea));
    if (found.first != nullptr) bottomSurface = bottomSurface | Surface::Metal;
    if (found.second != nullptr) bottomSurface = bottomSurface | Surface::NotMetal;
    // The area behind matters only when nothing at all lies below, which is when the body has
    // cleared an outer edge.
    if (found.first != nullptr || found.second != nullptr) return;
    const auto behind = FindSomethingStatic(Place(mLocalBottomLeftArea));
    if (behind.first != nullptr) sideBottomSurface = sideBottomSurface | Surface::Metal;
    if (behind.second != nullptr) sideBottomSurface = sideBottomSurface | Surface::NotMetal;
}

void MagnetStrategy::ProcessMoving(Surface& sideSurface, Surface& bottomSurface, Surface& sideBottomSurface) {
    // The side is probed only if the last physics step blocked it; the thin area then tells what
    // kind of surface it was.
    if (Model.Body()->GetGlobalHit(WorldDirection(Direction2::Right)))
        ProcessContactsAtMovingSide(sideSurface);
    ProcessBottomContacts(bottomSurface, sideBottomSurface);
}

void MagnetStrategy::ManagedFixedUpdate() {
    PxBody* body = Model.Body();
    if (body == nullptr || !mMachine) return;
    bool obstacle = false;
    bool danger = false;
    bool npc = false;
    bool nonMetalSurface = false;
    bool fly = false;
    Vector2f pull;

    // In flight only the surface below is looked for. Any kind ends the flight, and the difference
    // between metal and non-metal is handled from the next step on.
    if (Fly->Get()) {
        Surface bottom = Surface::None;
        ProcessFly(bottom);
        fly = bottom == Surface::None;
    } else {
        Surface side = Surface::None;
        Surface bottom = Surface::None;
        Surface sideBottom = Surface::None;
        ProcessMoving(side, bottom, sideBottom);
        const bool mirrored = mMovingOrientation.Flip == Nodus::Flip2::Yes;
        // The order of the cases sets the priority: metal ahead wins over metal below, so the body
        // climbs a wall instead of pressing against it, and a non-metal side stops it even on
        // metal ground.
        if (HasFlag(side, Surface::Metal)) {
            mStickingOrientation = TurnToward(mStickingOrientation, mirrored);
        } else if (side != Surface::None) {
            obstacle = true;
        } else if (HasFlag(bottom, Surface::Metal)) {
            // Crawls on.
        } else if (bottom != Surface::None) {
            // Non-metal holds the body only when it stands upright; on a wall or ceiling it lets
            // go and falls.
            if (mStickingOrientation.Rotation != Physic::GravityOppositeOrientation.Rotation) {
                mStickingOrientation = Orientation2::Default;
                fly = true;
            }
        } else if (HasFlag(sideBottom, Surface::Metal)) {
            mStickingOrientation = TurnAround(mStickingOrientation, mirrored);
        } else {
            mStickingOrientation = Orientation2::Default;
            fly = true;
        }

        // Compares with exactly Metal, so a mix of both kinds counts as changed. The flag rises in
        // the step in which the front first reaches non-metal and drops in the next, because the
        // mixed value has then become the previous one.
        nonMetalSurface = mPreviousBottomSurface == Surface::Metal && bottom != Surface::Metal &&
                          FindSomethingStatic(Place(mLocalNonMetalArea)).second != nullptr;
        // Placed with the sticking orientation as changed above, so after a corner this already
        // looks along the new surface.
        const auto ahead = FindSomethingObstacles(Place(mLocalDangerousArea));
        danger = ahead.first != nullptr;
        npc = ahead.second != nullptr;
        // Metal within the probe's 0.125 but without a hit means a small gap; the pull along the
        // sticking frame's negative Y closes it.
        if (HasFlag(bottom, Surface::Metal) && !body->GetGlobalHit(WorldDirection(Direction2::Bottom)))
            pull = Vector2f(0.0f, -MagnetForce);
        mPreviousBottomSurface = bottom;
    }

    // Written before the crawl below reads Fly, so a body that has just found a surface can crawl
    // in this step and one that has just lost it cannot.
    Fly->Set(fly);
    Obstacle->Set(obstacle);
    Danger->Set(danger);
    Npc->Set(npc);
    NonMetalSurface->Set(nonMetalSurface);

    const Orientation2 bodyOrientation = body->Orientation();
    const Vector2f localGravity = Nodus::Conversion::ToVector2f(Physic::Gravity(), bodyOrientation.Inverse());
    LandingStandardStrategy::ClipLocalSpeedOnContact(mLocalSpeed, *body);
    // Gravity works only in flight; on a surface the lasting speed gets no downward part that
    // could drag the body off a wall.
    if (fly) LandingStandardStrategy::ProcessGravity(mLocalSpeed, localGravity, 1.0f);

    Vector2f crawl;
    // The crawl runs along the sticking frame's X: a speed of 2 becomes -2 for a mirrored body and
    // is then turned along the surface. The lasting speed is kept in the body's frame and
    // therefore needs its own conversion.
    if (Move->Get() && !Fly->Get())
        crawl = Nodus::Conversion::ToVector2f(Vector2f(MoveSpeed->Get(), 0.0f), mMovingOrientation);
    body->AddGlobalSpeed(Nodus::Conversion::ToVector2f(crawl + pull, mStickingOrientation) +
                         Nodus::Conversion::ToVector2f(mLocalSpeed, bodyOrientation));
    Model.UpdatePosition();
}

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
