/*
 * Keeps a physics body's placement, speed requests and contacts in agreement with the scene's grid
 * and update list. A placement goes through Set, which moves the grid entries and queues the
 * triggers touching the body; a speed, layer or side change marks and queues the body itself.
 * Within a step, BeginStep clears the last results, SetContact gathers a trigger's new contacts,
 * and EndStep measures the speed and turns the difference between two contact lists into
 * callbacks. Create and Destroy bracket one use of a pooled object.
 */
#include "nodus/physics/PxBody.h"

#include "nodus/physics/PxBlockMemory.h"

#include "nodus/base/ConversionGeometry.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Object.h"
#include "nodus/memory/MemoryPacking.h"
#include "nodus/physics/ConversionPhysics.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxScene.h"

namespace Nodus::Physics {

PxBody::PxBody(PxScene* scene)
    : mScene(scene),
      mBodyContactList(&scene->AllocatorLinks()), mTriggerContactLists{List(&scene->AllocatorLinks()),
                                                                       List(&scene->AllocatorLinks())} {}

void* PxBody::operator new(std::size_t size, PxBlockMemory& memory) {
    // The places in the block memory have one size, so a larger derived type is refused instead of
    // overrunning its place.
    if (size != sizeof(PxBody)) throw std::bad_alloc();
    return memory.Take();
}

// Catches a stale pointer only while the object is unused: once Create gives it a new id, the
// check passes again.
void PxBody::ThrowIfDestroyed() const {
    if (Id == 0) throw ObjectDisposedException("The object is already destroyed.");
}

// Only the values 0 to 3 index the hit flags; anything else throws before it can read outside the
// array.
std::size_t PxBody::HitIndex(Direction2 direction) {
    const auto d = static_cast<std::int32_t>(direction);
    if (d < 0 || d > 3) throw ArgumentOutOfRangeException();
    return static_cast<std::size_t>(d);
}

void PxBody::MarkChanged() {
    Changes = true;
    AddUpdateList();
}

void PxBody::SetLayer(PxLayer layer) {
    ThrowIfDestroyed();
    mLayer = layer;
    // The grid cells keep their own copy of the layer, which casts test without reading the body,
    // so it must follow at once.
    mScene->RefreshEntries(this);
    MarkChanged();
}

void PxBody::SetTransparent(PxTransparent transparent) {
    ThrowIfDestroyed();
    mTransparent = transparent;
    MarkChanged();
}

void PxBody::SetLocalBounds(const Bounds2f& bounds) {
    ThrowIfDestroyed();
    Set(bounds, mPosition, mOrientation);
    // A zero speed asks for no motion but marks and queues the body; Set alone queues only the
    // triggers touching it.
    AddGlobalSpeed(Vector2f::Zero);
}

void PxBody::SetOrientation(const Orientation2& orientation) {
    ThrowIfDestroyed();
    Set(mLocalBounds, mPosition, orientation);
    AddGlobalSpeed(Vector2f::Zero);
}

void PxBody::SetPosition(const Vector2f& position) {
    ThrowIfDestroyed();
    Set(mLocalBounds, position, mOrientation);
    AddGlobalSpeed(Vector2f::Zero);
}

void PxBody::Set(const Bounds2f& bounds, const Vector2f& position, const Orientation2& orientation) {
    const Bounds2f global = Conversion::ToBounds2f(bounds, position, orientation);
    // Taken from the old box before it is overwritten, because the scene needs the cells to leave
    // as well as those to enter.
    const Bounds2i cells = Conversion::ToBounds2i(GlobalBounds);
    mOrientation = orientation;
    mLocalBounds = bounds;
    mPosition = position;
    GlobalBounds = global;
    // The cells take the new box from the body.
    mScene->Move(cells, Conversion::ToBounds2i(global), this);
    UpdateContactList();
    mScene->TellWatchers([this](IPxObserver& observer) { observer.OnBodyChanged(*this); });
}

// Requests add up until a step consumes them: from zero, (1, 0) and then (0, 2) leave (1, 2).
void PxBody::AddGlobalSpeed(const Vector2f& speed) {
    ThrowIfDestroyed();
    UserGlobalSpeed = UserGlobalSpeed + speed;
    MarkChanged();
}

void PxBody::AddLocalSpeed(const Vector2f& speed) {
    ThrowIfDestroyed();
    AddGlobalSpeed(Conversion::ToVector2f(speed, mOrientation));
}

void PxBody::Update() {
    AddGlobalSpeed(Vector2f::Zero);
}

Vector2f PxBody::GlobalStaticSpeed() const {
    return Conversion::ToVector2f(LocalStaticSpeed, mOrientation);
}

bool PxBody::GetLocalHit(Direction2 direction) const {
    return GetGlobalHit(Conversion::ToDirection(direction, mOrientation));
}

bool PxBody::GetLocalTransparent(Direction2 direction) const {
    return Conversion::Check(mTransparent, direction);
}

bool PxBody::GetGlobalTransparent(Direction2 direction) const {
    return Conversion::Check(mTransparent, Conversion::ToDirection(direction, mOrientation));
}

bool PxBody::Filtrate(const PxBody* body) const {
    return mFilter != nullptr && mFilter->Compare(body);
}

void PxBody::AddUpdateList() {
    // The slot doubles as the membership flag, so several requests before a step queue the body
    // once.
    if (mUpdateSlot == PxUpdateList::NoSlot) mUpdateSlot = mScene->AddUpdateList(this);
}

void PxBody::RemoveUpdateList() {
    mScene->RemoveUpdateList(mUpdateSlot);
}

// Called on the trigger. The link is stored on both sides so that the end of either can undo it,
// and the Contains tests keep a body found twice in a step from being listed twice.
void PxBody::SetContact(PxBody* body) {
    List& contacts = NewContacts();
    if (!contacts.Contains(body)) contacts.AddLast(body);
    body->AddTriggerContact(this);
}

void PxBody::AddTriggerContact(PxBody* trigger) {
    if (!mBodyContactList.Contains(trigger)) mBodyContactList.AddLast(trigger);
}

void PxBody::RemoveContact(PxBody* body) {
    // In the middle of a step the body can be in either list or in both, so it leaves both before
    // the callback runs.
    NewContacts().Remove(body);
    OldContacts().Remove(body);
    if (mOnTrigger) mOnTrigger(this, body, PxContact::End);
}

void PxBody::RemoveTriggerContact(PxBody* trigger) {
    mBodyContactList.Remove(trigger);
}

// Compares the contacts gathered in this step with the previous ones. With old {A, B} and new {B,
// C}, B gets Enter, C gets Begin and then Enter, and A gets End and drops its link to this
// trigger.
void PxBody::CalculateContacts() {
    if (!IsTrigger(mLayer)) return;
    List& fresh = NewContacts();
    List& old = OldContacts();
    for (Node* node = fresh.GetHead(); node != nullptr; node = node->Next) {
        PxBody* body = node->Value;
        if (mOnTrigger) {
            if (!old.Contains(body)) mOnTrigger(this, body, PxContact::Begin);
            mOnTrigger(this, body, PxContact::Enter);
        }
    }
    for (Node* node = old.GetHead(); node != nullptr;) {
        Node* next = node->Next;
        PxBody* body = node->Value;
        if (!fresh.Contains(body)) {
            if (mOnTrigger) mOnTrigger(this, body, PxContact::End);
            body->RemoveTriggerContact(this);
        }
        node = next;
    }
    old.Clear();
    // The list just computed becomes the old one, which TriggerContacts returns; the emptied one
    // gathers the next step's contacts.
    mOld = 1 - mOld;
}

void PxBody::ClearContacts() {
    // A computation cut short leaves contacts in the new list that no callback has
    // completed; their bodies must not keep pointing at this trigger.
    List& fresh = NewContacts();
    const List& old = OldContacts();
    for (Node* node = fresh.GetHead(); node != nullptr; node = node->Next)
        if (!old.Contains(node->Value)) node->Value->RemoveTriggerContact(this);
    fresh.Clear();
    // With the new list empty, a trigger's remaining contacts all count as lost and get their End.
    CalculateContacts();
    OldContacts().Clear();
}

void PxBody::ClearContactsList() {
    for (Node* node = mBodyContactList.GetHead(); node != nullptr;) {
        Node* next = node->Next;
        // This edits the trigger's lists, not the one being walked; that one is cleared as a whole
        // afterwards.
        node->Value->RemoveContact(this);
        node = next;
    }
    mBodyContactList.Clear();
}

void PxBody::UpdateContactList() {
    for (Node* node = mBodyContactList.GetHead(); node != nullptr; node = node->Next)
        node->Value->AddUpdateList();
}

void PxBody::BeginStep() {
    GlobalSpeed = Vector2f::Zero;
    OldPosition = mPosition;
    mHit.fill(false);
}

void PxBody::EndStep() {
    // Cleared before the callbacks run, so a speed request made in one stays marked for the next
    // step.
    Changes = false;
    // Measured from the position BeginStep saved, so it is the motion achieved, not the speed
    // requested: a blocked body gets 0.
    GlobalSpeed = (mPosition - OldPosition) / PxScene::StepTime;
    CalculateContacts();
}

// Hit flags, LocalStaticSpeed and the push chain mark are not assigned here; a reused object
// relies on Destroy having reset them.
void PxBody::Create(std::int32_t id, const Bounds2f& bounds, const Vector2f& position,
                    const Orientation2& orientation, const PxSettings& settings, OnTrigger onTrigger,
                    PxFilter* filter, Nodus::Object* object) {
    Id = id;
    mPosition = position;
    mOrientation = orientation;
    mLocalBounds = bounds;
    mLayer = settings.Layer;
    mTransparent = settings.Transparent;
    mOnTrigger = std::move(onTrigger);
    mFilter = filter;
    Object = object;
    OldPosition = position;
    GlobalSpeed = Vector2f::Zero;
    UserGlobalSpeed = Vector2f::Zero;
    GlobalBounds = Conversion::ToBounds2f(bounds, position, orientation);
    mScene->Add(Conversion::ToBounds2i(GlobalBounds), this);
    if (IsTrigger(mLayer)) {
        AddGlobalSpeed(Vector2f::Zero);
        return;
    }
    // The triggers it lands in notice it in the next step.
    PxScene::ScratchBodies triggers(*mScene);
    mScene->AreaCastInto(GlobalBounds, PxFilter::LayersFilter().Set(PxLayer::Trigger), true, *triggers.List);
    for (PxBody* trigger : *triggers.List) trigger->AddGlobalSpeed(Vector2f::Zero);
}

// The order matters. Contacts end first, while the layer, callback and owner are still set for the
// End callbacks; the update list comes after them, since a callback may queue the body again; the
// grid entry goes before the box that locates its cells is reset.
void PxBody::Destroy() {
    ClearContacts();
    ClearContactsList();
    RemoveUpdateList();
    mScene->Remove(Conversion::ToBounds2i(GlobalBounds), this);
    Id = 0;
    Changes = false;
    mPosition = Vector2f::Zero;
    OldPosition = Vector2f::Zero;
    GlobalSpeed = Vector2f::Zero;
    UserGlobalSpeed = Vector2f::Zero;
    LocalStaticSpeed = Vector2f::Zero;
    mOrientation = Orientation2::Default;
    mLocalBounds = Bounds2f::One;
    GlobalBounds = Bounds2f::One;
    mLayer = PxLayer::None;
    mTransparent = PxTransparent::None;
    mOnTrigger = nullptr;
    mFilter = nullptr;
    Object = nullptr;
    mHit.fill(false);
    mOnPushChain = false;
    BodiesListNode = nullptr;
}

// The order and the 32-bit width of the enums are the record's layout, so whatever reads it must
// change along with this.
void PxBody::Packing(MemoryPacking& memory) const {
    memory.Packing(mPosition.X)
        .Packing(mPosition.Y)
        .Packing(static_cast<std::int32_t>(mOrientation.Rotation))
        .Packing(static_cast<std::int32_t>(mOrientation.Flip))
        .Packing(mLocalBounds.MinX)
        .Packing(mLocalBounds.MinY)
        .Packing(mLocalBounds.MaxX)
        .Packing(mLocalBounds.MaxY)
        .Packing(static_cast<std::int32_t>(mLayer))
        .Packing(static_cast<std::int32_t>(mTransparent));
}

std::string PxBody::ToString() const {
    return Object != nullptr ? Object->ToString() : std::string();
}

} // namespace Nodus::Physics
