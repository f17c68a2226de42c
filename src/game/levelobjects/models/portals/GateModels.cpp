/*
 * Moves gate leaves as physics bodies that shrink into, or grow out of, the wall beside them.
 * Enabling a gate creates its leaves in the scene, with the gate's one filter on them, and saves
 * their starting positions; binding looks up the indestructible wall behind each leaf. A fixed
 * step runs StepLogic first and the view after it. Strokes set a leaf's height from ClosedStateNv
 * and add a speed to match, while the forced actions put the leaf straight into its end shape,
 * measured from the saved position.
 */
#include "game/levelobjects/models/portals/GateModels.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/IDirection.h"
#include "game/levelobjects/models/mobs/IIndestructible.h"
#include "game/levelobjects/views/PortalViews.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Portals {

using Nodus::Bounds2f;
using Nodus::Vector2f;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;

namespace {

// How far beyond the gate's edge the search for a base reaches, in the gate's local units.
constexpr float BaseStripDepth = 0.125f;

// Relies on opposite directions being two apart in a 0 to 3 numbering: 1 gives 3, and 3 gives (3 +
// 2) % 4 = 1.
Nodus::Direction2 Reversed(Nodus::Direction2 direction) {
    return static_cast<Nodus::Direction2>((static_cast<int>(direction) + 2) % 4);
}

} // namespace

// The answer is true on every path, so the filter never lets a body through; what varies is the
// side effect of turning a traveller round. Null bodies, triggers and objects without a direction
// collide and leave the step's one turn unused.
bool FilterGate::Compare(const PxBody* body) const {
    if (body == nullptr || Nodus::Physics::IsTrigger(body->Layer())) return true;
    auto* traveller = dynamic_cast<Common::IDirection*>(body->Object);
    if (traveller == nullptr) return true;
    const Core::Gameplay::LevelWorld* world = mGate->World();
    if (world == nullptr || world->Step() == nullptr) return true;
    const std::int32_t frame = world->Step()->Frame();
    // One filter serves all leaves of a gate, so a traveller touching both leaves of a double gate
    // in one step is still turned once; a second turn would send it back the way it was going. An
    // empty mFrame equals no frame number, so the first contact always turns.
    if (mFrame == frame) return true;
    traveller->SetDirection(Reversed(traveller->GetDirection()));
    mFrame = frame;
    return true;
}

GateModel::GateModel() : mFilter(std::make_unique<FilterGate>(*this)) {}

GateModel::~GateModel() = default;

// Turns the local strip into world space with the gate's position and orientation, so a rotated
// gate searches on its own side. Only the first wall found is examined: if it is not
// indestructible this throws, even when another wall in the strip would do.
PxBody* GateModel::FindBase(const Bounds2f& localStrip, const char* missing) const {
    if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    const Bounds2f strip = Nodus::Conversion::ToBounds2f(localStrip, Position(), Orientation());
    const auto& found = World()->PxScene()->AreaCast(strip, Nodus::Physics::PxFilter::LayersFilter().Set(PxLayer::Walls));
    if (found.empty()) throw Nodus::InvalidOperationException(missing);
    PxBody* base = found.front();
    if (dynamic_cast<Mobs::IIndestructible*>(base->Object) == nullptr)
        throw Nodus::InvalidOperationException("there can only be an indestructible object for the gate base");
    return base;
}

// The body gets a raw pointer to mFilter, which the gate owns, so the leaf must not outlive the
// gate.
PxBody* GateModel::CreateLeaf(const Bounds2f& box, const Vector2f& position) {
    if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    return World()->PxScene()->CreateCompensator(box, position, Orientation(), mFilter.get(), PxLayer::Elevators,
                                                 this);
}

void GateModel::DestroyBody(PxBody*& body) {
    if (body == nullptr) return;
    // With no scene to ask, the pointer is just dropped, so that disabling a gate outside a world
    // does not throw.
    if (World() == nullptr || World()->PxScene() == nullptr) {
        body = nullptr;
        return;
    }
    World()->PxScene()->DestroyBody(body);
}

void GateModel::UpdateBase(PxBody* base) {
    // A gate whose base was not found has nothing to refresh.
    if (base != nullptr) base->Update();
}

void GateModel::Declare(ClassTable& table) {
    table.Class<GateModel, PortalModel>("GateModel");
}

float Gate1Model::Height() const {
    return LocalBounds().Height();
}

void Gate1Model::OnManagedEnable() {
    GateModel::OnManagedEnable();
    const Bounds2f box = LocalBounds();
    const float h = box.Height();
    // The body is raised by the anchor and its box lowered by the same amount, so the full leaf
    // covers the gate's box whatever the fraction. With a box from -1 to 1 and ClosedStateNv 1,
    // the anchor is 1, the local box runs from -2 to 0, and the leaf still spans -1 to 1.
    mAnchor = Vector2f(0.0f, ClosedStateNv() * h * 0.5f);
    mAnchoredBox = Bounds2f(box.MinX, box.MaxY - mAnchor.Y - h, box.MaxX, box.MaxY - mAnchor.Y);
    mGate = CreateLeaf(mAnchoredBox, Position() + Nodus::Conversion::ToVector2f(mAnchor, Orientation()));
    mInitialAnchoredPosition = mGate->Position();
    AddFixedUpdateToList();
}

void Gate1Model::OnManagedDisable() {
    DestroyBody(mGate);
    // The base is a wall's body that was only looked up, so it is forgotten here and not
    // destroyed.
    mBase = nullptr;
    GateModel::OnManagedDisable();
}

void Gate1Model::Binding() {
    GateModel::Binding();
    const Bounds2f box = LocalBounds();
    mBase = FindBase(Bounds2f(box.MinX, box.MinY - BaseStripDepth, box.MaxX, box.MinY), "no base found for gate 1");
}

void Gate1Model::ManagedFixedUpdate() {
    StepLogic();
    if (ViewPart != nullptr) ViewPart->ManagedFixedUpdate();
}

// The box keeps its top edge and loses height from below while the speed carries the body along,
// which holds the lower edge on the base. With h = 2 and ClosedStateNv 0.25 the leaf is 0.5 high;
// once the body has sunk 1.5, its lower edge is back where the closed leaf had it. Height and
// speed must therefore use the same h.
void Gate1Model::Stroke() {
    if (mGate == nullptr) return;
    const float h = Height();
    // Starts from the saved full box each time, not from the leaf's current one, so the cuts do
    // not add up from step to step.
    Bounds2f box = mAnchoredBox;
    box.MinY = box.MaxY - ClosedStateNv() * h;
    mGate->SetLocalBounds(box);
    mGate->AddLocalSpeed(Vector2f(0.0f, h * SpeedNv() * SpeedSign()));
    UpdateBase(mBase);
}

void Gate1Model::Action_ForceOpened() {
    if (mGate == nullptr) return;
    const float h = Height();
    // A box of zero height at the top edge, with the body lowered by h, leaves the opened leaf as
    // a flat line on the base.
    mGate->SetLocalBounds(Bounds2f(mAnchoredBox.MinX, mAnchoredBox.MaxY, mAnchoredBox.MaxX, mAnchoredBox.MaxY));
    mGate->SetPosition(mInitialAnchoredPosition + Nodus::Conversion::ToVector2f(Vector2f(0.0f, -h), Orientation()));
    UpdateBase(mBase);
}

void Gate1Model::Action_ForceClosed() {
    if (mGate == nullptr) return;
    mGate->SetLocalBounds(mAnchoredBox);
    mGate->SetPosition(mInitialAnchoredPosition);
    UpdateBase(mBase);
}

bool Gate1Model::HasObstacles_OnClosing() {
    // Set by the last physics step when it held the leaf back.
    return mGate != nullptr && mGate->GetLocalHit(Nodus::Direction2::Bottom);
}

void Gate1Model::Declare(ClassTable& table) {
    table.Class<Gate1Model, GateModel>("Gate1Model").Field("ViewPart", &Gate1Model::ViewPart);
}

// Both boxes depend on mGateSize, which is zero until OnManagedEnable sets it. For a box from -2
// to 2 the size is 2, giving -2 to 0 here and 0 to 2 in TopBox.
Bounds2f Gate2Model::BottomBox() const {
    const Bounds2f box = LocalBounds();
    return Bounds2f(box.MinX, box.MinY, box.MaxX, box.MinY + mGateSize);
}

Bounds2f Gate2Model::TopBox() const {
    const Bounds2f box = LocalBounds();
    return Bounds2f(box.MinX, box.MaxY - mGateSize, box.MaxX, box.MaxY);
}

void Gate2Model::OnManagedEnable() {
    GateModel::OnManagedEnable();
    // Must come before the leaves are created, or their boxes would have no height.
    mGateSize = LocalBounds().Height() * 0.5f;
    mBottomGate = CreateLeaf(BottomBox(), Position());
    mTopGate = CreateLeaf(TopBox(), Position());
    mBottomGateInitialAnchoredPosition = mBottomGate->Position();
    mTopGateInitialAnchoredPosition = mTopGate->Position();
    AddFixedUpdateToList();
}

void Gate2Model::OnManagedDisable() {
    DestroyBody(mBottomGate);
    DestroyBody(mTopGate);
    mBase1 = mBase2 = nullptr;
    GateModel::OnManagedDisable();
}

void Gate2Model::Binding() {
    GateModel::Binding();
    const Bounds2f box = LocalBounds();
    mBase1 = FindBase(Bounds2f(box.MinX, box.MinY - BaseStripDepth, box.MaxX, box.MinY), "no base found for gate 1");
    mBase2 = FindBase(Bounds2f(box.MinX, box.MaxY, box.MaxX, box.MaxY + BaseStripDepth), "no base found for gate 2");
}

void Gate2Model::ManagedFixedUpdate() {
    StepLogic();
    if (ViewPart != nullptr) ViewPart->ManagedFixedUpdate();
}

// Mirrors the single gate's stroke about the middle line: the edges where the leaves meet are kept
// in local space, and the speeds are opposite. With a gate size of 2 and ClosedStateNv 0.25, each
// leaf is 0.5 high and, after moving 1.5 towards its base, leaves a gap of 3 between them.
void Gate2Model::Stroke() {
    if (mBottomGate == nullptr || mTopGate == nullptr) return;
    const float g = mGateSize;
    const float cut = ClosedStateNv() * g;
    const float speed = g * SpeedNv() * SpeedSign();
    Bounds2f bottom = BottomBox();
    bottom.MinY = bottom.MaxY - cut;
    mBottomGate->SetLocalBounds(bottom);
    mBottomGate->AddLocalSpeed(Vector2f(0.0f, speed));
    UpdateBase(mBase1);
    Bounds2f top = TopBox();
    top.MaxY = top.MinY + cut;
    mTopGate->SetLocalBounds(top);
    mTopGate->AddLocalSpeed(Vector2f(0.0f, -speed));
    UpdateBase(mBase2);
}

// Each leaf becomes a flat line at its meeting edge and is then shifted a full leaf height towards
// its own base, the bottom one down and the top one up in local space.
void Gate2Model::Action_ForceOpened() {
    if (mBottomGate == nullptr || mTopGate == nullptr) return;
    const float g = mGateSize;
    const Bounds2f bottom = BottomBox();
    const Bounds2f top = TopBox();
    mBottomGate->SetLocalBounds(Bounds2f(bottom.MinX, bottom.MaxY, bottom.MaxX, bottom.MaxY));
    mBottomGate->SetPosition(mBottomGateInitialAnchoredPosition +
                             Nodus::Conversion::ToVector2f(Vector2f(0.0f, -g), Orientation()));
    mTopGate->SetLocalBounds(Bounds2f(top.MinX, top.MinY, top.MaxX, top.MinY));
    mTopGate->SetPosition(mTopGateInitialAnchoredPosition +
                          Nodus::Conversion::ToVector2f(Vector2f(0.0f, g), Orientation()));
    UpdateBase(mBase1);
    UpdateBase(mBase2);
}

void Gate2Model::Action_ForceClosed() {
    if (mBottomGate == nullptr || mTopGate == nullptr) return;
    mBottomGate->SetLocalBounds(BottomBox());
    mBottomGate->SetPosition(mBottomGateInitialAnchoredPosition);
    mTopGate->SetLocalBounds(TopBox());
    mTopGate->SetPosition(mTopGateInitialAnchoredPosition);
    UpdateBase(mBase1);
    UpdateBase(mBase2);
}

// Either leaf being held is enough. Each is asked about the side that faces its own base.
bool Gate2Model::HasObstacles_OnClosing() {
    return (mBottomGate != nullptr && mBottomGate->GetLocalHit(Nodus::Direction2::Bottom)) ||
           (mTopGate != nullptr && mTopGate->GetLocalHit(Nodus::Direction2::Top));
}

void Gate2Model::Declare(ClassTable& table) {
    table.Class<Gate2Model, GateModel>("Gate2Model").Field("ViewPart", &Gate2Model::ViewPart);
}

} // namespace Assets::Scripts::LevelObjects::Models::Portals
