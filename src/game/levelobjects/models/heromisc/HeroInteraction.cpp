/*
 * Turns the hero's contact with level objects into pickups or timed uses. BeginInteract first
 * tries to put the object into the inventory; failing that, it classifies the object, remembers it
 * and starts a watcher that checks every frame whether it can be used. When the watcher's answer
 * changes, the ready object, the machine's CanInteract flag and an event are updated together.
 * TryToInteractOnEnter then acts on the ready object and picks a sequence by its class. The
 * sequences set BeginInteraction, announce the use, act, announce None and set EndInteraction.
 * OnManagedEnable must have fetched the machine flags first, otherwise setting them does nothing.
 */
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/IInterfaceRoot.h"
#include "game/core/gameplay/ILentPanel.h"
#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/core/progress/ProgressEventType.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/storage/SaveType.h"
#include "game/levelobjects/models/collected/ChargeModel.h"
#include "game/levelobjects/models/collected/CodeChipModel.h"
#include "game/levelobjects/models/collected/EquipmentModel.h"
#include "game/levelobjects/models/collected/FermaGunModel.h"
#include "game/levelobjects/models/collected/HelmMapItemModel.h"
#include "game/levelobjects/models/collected/KeyModel.h"
#include "game/levelobjects/models/collected/QuestItemMapItemModel.h"
#include "game/levelobjects/models/collected/StoryChipModel.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "game/levelobjects/models/portals/DoorModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "game/levelobjects/models/static/interactive/ChipReaderModels.h"
#include "game/levelobjects/models/static/interactive/InteractionWithSomethingModel.h"
#include "game/levelobjects/models/static/interactive/KeyholeModel.h"
#include "game/levelobjects/models/static/interactive/LevelSelectorModel.h"
#include "game/levelobjects/models/static/interactive/LeverModel.h"
#include "game/levelobjects/models/static/interactive/RepairModel.h"
#include "game/levelobjects/models/static/interactive/TalkWithNpcModel.h"
#include "game/levelobjects/models/static/interactive/WiringCabinetModel.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Transform.h"
#include "host/platform/Application.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

namespace Interactive = Static::Interactive;

namespace {

// Written as a plain function template so that its address can sit in the constexpr table below. A
// null object matches nothing, because dynamic_cast of null gives null.
template <class T> bool Is(IInteractingObject* object) {
    return dynamic_cast<T*>(object) != nullptr;
}

struct TypeEntry {
    bool (*Matches)(IInteractingObject*);
    HeroInteractionType Type;
};

// Searched in order: an object matches the entry of its own class or of a base class.
constexpr std::array<TypeEntry, 14> ObjectAssociatedToInteraction{{
    {&Is<Interactive::ButtonModel>, HeroInteractionType::PushOnButton},
    {&Is<Interactive::LeverModel>, HeroInteractionType::PushOnButton},
    {&Is<Interactive::KeyholeModel>, HeroInteractionType::InsertKey},
    {&Is<Portals::StartDoorModel>, HeroInteractionType::EnterTheDoor},
    {&Is<Portals::FinishDoorModel>, HeroInteractionType::EnterTheDoor},
    {&Is<Interactive::LevelSelectorModel>, HeroInteractionType::SelectLevel},
    {&Is<Interactive::StoryChipReaderModel>, HeroInteractionType::ReadStoryChips},
    {&Is<Portals::HubDoorModel>, HeroInteractionType::EnterTheHubDoor},
    {&Is<Interactive::TalkWithNpcModel>, HeroInteractionType::Talk},
    {&Is<Interactive::RepairModel>, HeroInteractionType::Repair},
    {&Is<Interactive::WiringCabinetModel>, HeroInteractionType::WiringCabinet},
    {&Is<Interactive::CodeChipReaderModel>, HeroInteractionType::ReadCodeChips},
    {&Is<Interactive::InteractionWithSomethingModel>, HeroInteractionType::InteractionWithSomething},
    {&Is<Portals::DoorModelEx>, HeroInteractionType::WentInTheDoor},
}};

// Length under which a flattened direction counts as having no direction at all, for instance when
// the destination is straight above the target.
constexpr float ZeroDirection = 0.00001f;

// Drops the height so that angles are measured on the ground plane. A remainder too short to point
// anywhere becomes exactly zero: (0, 5, 0) gives zero, while (3, 5, 0) gives (3, 0, 0).
Host::Vector3 Horizontal(const Host::Vector3& direction) {
    const Host::Vector3 flat(direction.x, 0.0f, direction.z);
    return flat.magnitude() < ZeroDirection ? Host::Vector3::zero() : flat;
}

// Finds the first item of the class in inventory order, or null. The pointer does not own the
// item; the inventory keeps it, so look it up again after a wait instead of holding on to it.
template <class Item> Item* FirstItem(const HeroModel& hero) {
    for (const auto& entry : hero.Inventory())
        if (auto* item = dynamic_cast<Item*>(entry.get())) return item;
    return nullptr;
}

// The first carried key that fits the keyhole, or none.
KeyInventoryItem* FittingKey(const HeroModel& hero, const Interactive::KeyholeModel& keyhole) {
    for (const auto& entry : hero.Inventory()) {
        auto* key = dynamic_cast<KeyInventoryItem*>(entry.get());
        if (key == nullptr) continue;
        // With the Color filter any key of the keyhole's colour group fits; with any other filter
        // the key's id must equal the keyhole's.
        if (keyhole.GetFilter() == Interactive::KeyholeFilter::Color ? key->ColorGroup == keyhole.GetColorGroup()
                                                                      : key->Id() == keyhole.GetKeyId())
            return key;
    }
    return nullptr;
}

// Both the class and the id must match, so an item of another kind is passed over even if it
// carries the same id.
QuestItemInventoryItem* QuestItem(const HeroModel& hero, const Nodus::GuidEx& id) {
    for (const auto& entry : hero.Inventory())
        if (auto* item = dynamic_cast<QuestItemInventoryItem*>(entry.get()); item != nullptr && item->Id() == id)
            return item;
    return nullptr;
}

// A missing engine counts as quitting, which lets the Readiness loop end instead of running on
// during shutdown.
bool Quitting() {
    Host::Engine* engine = Host::Engine::TryCurrent();
    return engine == nullptr || engine->application().isQuitting();
}

} // namespace

HeroInteraction::HeroInteraction() = default;

HeroInteraction::~HeroInteraction() = default;

HeroInteraction::InputHold::InputHold(HeroModel* hero)
    : mInput(hero != nullptr ? hero->InputPart : nullptr) {
    if (HeroInputController* input = mInput.get()) {
        // The hold's own address is the token that names the holder, and Release must pass the
        // same one. That is why InputHold cannot be copied. With no hero or no input part nothing
        // is taken, mHeld stays false and Release does nothing.
        input->OverrideEnableState(false, this);
        mHeld = true;
    }
}

HeroInteraction::InputHold::~InputHold() {
    // Gives the input back when a sequence ends without reaching its own Release, for example when
    // its routine is destroyed in the middle of a wait. An exception must not leave a destructor,
    // as that would terminate the program.
    try {
        Release();
    } catch (...) {
        // A stopped sequence whose hold is gone already leaves nothing to release.
    }
}

void HeroInteraction::InputHold::Release() {
    if (!mHeld) return;
    // Cleared before the call, so a second Release, or the destructor after an explicit one, does
    // nothing, even if the call below throws.
    mHeld = false;
    if (HeroInputController* input = mInput.get()) input->StopOverrideEnableState(this);
}

bool HeroInteraction::CanInteractNow() const {
    return CanInteract != nullptr && CanInteract->Get();
}

bool HeroInteraction::InInteractionState() const {
    return mInInteractionState != nullptr && mInInteractionState->Get();
}

// The first matching entry wins, so if a class and its base are both listed with different types,
// the derived one has to stand earlier. A null object matches no entry and gives None.
HeroInteractionType HeroInteraction::TypeOf(IInteractingObject* object) {
    for (const TypeEntry& entry : ObjectAssociatedToInteraction)
        if (entry.Matches(object)) return entry.Type;
    return HeroInteractionType::None;
}

// One full circle counts as one second, so the result is the angle in degrees divided by 360. With
// the right axis at (1, 0, 0) and a destination 3 along z and 5 up, the flattened direction is (0,
// 0, 3), the angle is 90 and the time is 0.25 s.
float HeroInteraction::CalculateRotationTime(const Host::Transform& target, const Host::Vector3& destination) {
    const Host::Vector3 right = Horizontal(target.right());
    const Host::Vector3 towards = Horizontal(destination - target.position());
    return Host::Vector3::Angle(right, towards) / 360.0f;
}

float HeroInteraction::CalculateRotationTime(const Host::Transform& target, const Host::Transform& destination) {
    return CalculateRotationTime(target, destination.position());
}

float HeroInteraction::CalculateMovingTime(const Host::Vector3& from, const Host::Vector3& to, float speed) {
    return Host::Vector3::Distance(from, to) / speed;
}

float HeroInteraction::CalculateMovingTime(const Host::Transform& from, const Host::Transform& to, float speed) {
    return CalculateMovingTime(from.position(), to.position(), speed);
}

// Builds the inventory item that stands for the pickup and hands it to the hero. False means
// nothing was taken: the object is not a pickup, there is no hero, or its class has no item here.
// BeginInteract then treats it as a possible object to use.
bool HeroInteraction::TakePickup(IInteractingObject* sender) {
    auto* pickup = dynamic_cast<ITakeBy*>(sender);
    if (pickup == nullptr || Model == nullptr) return false;
    std::unique_ptr<InventoryItem> item;
    if (Is<Collected::FermaGunModel>(sender)) {
        item = std::make_unique<FermaGunInventoryItem>();
    } else if (Is<Collected::HelmMapItemModel>(sender)) {
        item = std::make_unique<HelmInventoryItem>();
    } else if (auto* equipment = dynamic_cast<Collected::EquipmentModel*>(sender)) {
        item = std::make_unique<EquipmentInventoryItem>(equipment->Value());
    } else if (auto* charge = dynamic_cast<Collected::ChargeModel*>(sender)) {
        item = std::make_unique<ChargeInventoryItem>(charge->ChargesNumber);
    } else if (auto* key = dynamic_cast<Collected::KeyModel*>(sender)) {
        auto made = std::make_unique<KeyInventoryItem>();
        made->ColorGroup = key->GetColorGroup();
        item = std::move(made);
    } else if (auto* story = dynamic_cast<Collected::StoryChipModel*>(sender)) {
        item = std::make_unique<StoryChipInventoryItem>(story->mId);
    } else if (auto* code = dynamic_cast<Collected::CodeChipModel*>(sender)) {
        item = std::make_unique<CodeChipInventoryItem>(code->mId);
    } else if (auto* quest = dynamic_cast<Collected::QuestItemMapItemModel*>(sender)) {
        item = std::make_unique<QuestItemInventoryItem>(quest->mId);
    } else {
        return false;
    }
    // The item is complete before this point, with the values it needs already read from the
    // pickup, so nothing has to be read from it after TakeBy. Ownership of the item moves to the
    // inventory, and the hero already carries it when the pickup hears that it was taken.
    Model->AddToInventory(std::move(item));
    pickup->TakeBy(Model);
    return true;
}

// Only one object is tracked at a time and the latest one wins. An object of no known type returns
// before the current one is dropped, so brushing against it does not disturb the tracking.
void HeroInteraction::BeginInteract(IInteractingObject* sender) {
    if (sender == nullptr) return;
    if (TakePickup(sender)) return;
    const HeroInteractionType type = TypeOf(sender);
    if (type == HeroInteractionType::None) return;
    // Leaving the old object through EndInteract clears the flag and tells listeners that nothing
    // is ready before the new object is judged. The same object arriving twice is simply tracked
    // afresh.
    if (IInteractingObject* tracked = mPossibleToInteractObject.get()) EndInteract(tracked);
    mPossibleToInteractType = type;
    mPossibleToInteractObject = sender;
    // EndInteract is skipped when the old reference no longer resolves, yet its watcher may still
    // be running. Stopping it here keeps two watchers from publishing side by side.
    StopRoutine(mReadinessRoutine);
    mReadinessRoutine = StartRoutine(Readiness());
}

void HeroInteraction::EndInteract(IInteractingObject* sender) {
    // Leaving an object that is not the tracked one is ignored. If the hero reaches B before
    // leaving A, the late call for A does not clear B.
    if (sender == nullptr || sender != mPossibleToInteractObject.get()) return;
    mPossibleToInteractObject.reset();
    mPossibleToInteractType = HeroInteractionType::None;
    mReadyToInteractObject.reset();
    StopRoutine(mReadinessRoutine);
    if (CanInteract != nullptr) CanInteract->Set(false);
    // Raised last, so a handler that reads the part's getters already finds no object and type
    // None. It is raised even if the object had never become ready.
    OnReadyToInteractObjectChanged.Raise(nullptr);
}

// Watches the tracked object and publishes on changes only. If CanInteract answers true, true,
// false on three frames, listeners hear from it on the first and the third. BeginInteract starts a
// new watcher for a new object, so the remembered state begins at false and the first true is
// always published.
Host::Routine HeroInteraction::Readiness() {
    bool previous = false;
    while (!Quitting()) {
        // While the hero falls nothing is ready, whatever the object says. The loss is published
        // once; after landing the comparison below starts from false and publishes the object
        // again if it can still be used.
        if (Model != nullptr && Model->Freefall()) {
            if (previous) {
                mReadyToInteractObject.reset();
                previous = false;
                Publish();
            }
        } else {
            IInteractingObject* tracked = mPossibleToInteractObject.get();
            // A tracked object that no longer resolves counts as not usable, so its disappearance
            // is published like any other loss.
            const bool state = tracked != nullptr && tracked->CanInteract();
            if (state != previous) {
                mReadyToInteractObject = state ? tracked : nullptr;
                previous = state;
                Publish();
            }
        }
        co_await Host::NextFrame{};
    }
}

// The flag and the event both come from the same stored reference, so the machine and the
// listeners are told the same thing. The flag is set first.
void HeroInteraction::Publish() {
    IInteractingObject* ready = mReadyToInteractObject.get();
    if (CanInteract != nullptr) CanInteract->Set(ready != nullptr);
    OnReadyToInteractObjectChanged.Raise(ready);
}

// The flag pointers are null while the part is disabled, and the call then does nothing. The same
// goes for SetEnd.
void HeroInteraction::SetBegin() {
    if (BeginInteraction != nullptr) BeginInteraction->Set(true);
}

void HeroInteraction::SetEnd() {
    if (EndInteraction != nullptr) EndInteraction->Set(true);
}

void HeroInteraction::Announce(IInteractingObject* object, HeroInteractionType type) {
    OnInteractionStateChanged.Raise(object, type);
}

// Without an anchor there is nothing to turn to, so the sequences go on with a turn of zero
// seconds.
float HeroInteraction::TurnTimeTo(const Host::Transform* anchor) const {
    if (anchor == nullptr || Model == nullptr) return 0.0f;
    return CalculateRotationTime(Model->transform(), *anchor);
}

// Works on what the watcher last published, not on the object merely being tracked. The branches
// are tried in order and the first class that matches decides the sequence.
void HeroInteraction::TryToInteractOnEnter() {
    IInteractingObject* ready = mReadyToInteractObject.get();
    if (ready == nullptr || Model == nullptr) return;
    if (auto* button = dynamic_cast<Interactive::ButtonModel*>(ready)) {
        // The action runs only after the turn and part of the use time, when the object may be
        // gone. The lambdas therefore capture references that are resolved again at that moment,
        // not raw pointers.
        Host::Ref<Interactive::ButtonModel> target(button);
        StartRoutine(TimedUse(button, HeroInteractionType::PushOnButton, PushButtonTime, PushButtonActionOffset,
                              [target] {
                                  if (Interactive::ButtonModel* pressed = target.get();
                                      pressed != nullptr && pressed->PressPort != nullptr)
                                      pressed->PressPort->Execute(HeroModel::Label);
                              }));
    } else if (auto* repair = dynamic_cast<Interactive::RepairModel*>(ready)) {
        StartRepair(*repair);
    } else if (auto* cabinet = dynamic_cast<Interactive::WiringCabinetModel*>(ready)) {
        Host::Ref<Interactive::WiringCabinetModel> target(cabinet);
        Host::Ref<HeroModel> hero(Model);
        StartRoutine(TimedUse(cabinet, HeroInteractionType::WiringCabinet, PushButtonTime, PushButtonActionOffset,
                              [target, hero] {
                                  Interactive::WiringCabinetModel* restored = target.get();
                                  HeroModel* owner = hero.get();
                                  // Everything is checked at the moment of action, because the
                                  // cabinet or the inventory may have changed during the wait.
                                  // Without the fuse the sequence still plays to its end but
                                  // changes nothing.
                                  if (restored == nullptr || owner == nullptr || restored->Restored()) return;
                                  QuestItemInventoryItem* fuse = QuestItem(*owner, restored->GetFuseName());
                                  if (fuse == nullptr) return;
                                  restored->Restore();
                                  // The fuse is exchanged for the result item: one leaves the
                                  // inventory and the other enters it. The fuse pointer must not
                                  // be used after this line.
                                  owner->RemoveFromInventory(fuse);
                                  owner->AddToInventory(
                                      std::make_unique<QuestItemInventoryItem>(restored->GetResultName()));
                              }));
    } else if (auto* lever = dynamic_cast<Interactive::LeverModel*>(ready)) {
        Host::Ref<Interactive::LeverModel> target(lever);
        StartRoutine(TimedUse(lever, HeroInteractionType::PushOnButton, PushButtonTime, PushButtonActionOffset,
                              [target] {
                                  if (Interactive::LeverModel* pressed = target.get();
                                      pressed != nullptr && pressed->PressPort != nullptr)
                                      pressed->PressPort->Execute();
                              }));
    } else if (auto* keyhole = dynamic_cast<Interactive::KeyholeModel*>(ready)) {
        StartKey(*keyhole);
    } else if (auto* door = dynamic_cast<Portals::DoorModelEx*>(ready)) {
        // While a walk into a door is running, using the door again starts no second walk.
        if (!mWalkingIn) StartRoutine(WentInTheDoorExInteraction(*door));
    } else if (auto* selector = dynamic_cast<Interactive::LevelSelectorModel*>(ready)) {
        StartRoutine(SelectLevel(selector));
    } else if (auto* story = dynamic_cast<Interactive::StoryChipReaderModel*>(ready)) {
        StartRoutine(ReadCards(story, HeroInteractionType::ReadStoryChips));
    } else if (auto* code = dynamic_cast<Interactive::CodeChipReaderModel*>(ready)) {
        StartRoutine(ReadCards(code, HeroInteractionType::ReadCodeChips));
    } else if (auto* talk = dynamic_cast<Interactive::TalkWithNpcModel*>(ready)) {
        StartRoutine(Talk(talk));
    } else if (auto* spot = dynamic_cast<Interactive::InteractionWithSomethingModel*>(ready)) {
        StartRoutine(Something(spot));
    }
}

void HeroInteraction::StartRepair(Interactive::RepairModel& repair) {
    // The hero needs at least one available unit of equipment; with none the use is refused and
    // the machine's progress stays as it was.
    EquipmentInventoryItem* currency = FirstItem<EquipmentInventoryItem>(*Model);
    if (currency == nullptr || currency->AvailableCount() < 1) {
        StartRoutine(RefusedUse());
        return;
    }
    const Nodus::GuidEx spentKey = repair.GetRepairName();
    const std::int32_t spent = Model->Game().Progress().GetIntVariable(spentKey);
    const std::int32_t rest = repair.GetRepairCost() - spent;
    if (rest <= currency->AvailableCount()) {
        Model->Game().Progress().SetIntVariable(spentKey, spent + rest, Core::ProgressEventType::Normal,
                                              Core::Storage::SaveType::Storage, true);
        return;
    }
    Host::Ref<Interactive::RepairModel> target(&repair);
    Host::Ref<HeroModel> hero(Model);
    StartRoutine(TimedUse(&repair, HeroInteractionType::Repair, PushButtonTime, PushButtonActionOffset,
                          [target, hero] {
                              Interactive::RepairModel* machine = target.get();
                              HeroModel* owner = hero.get();
                              if (machine == nullptr || owner == nullptr) return;
                              // The item is searched again because the inventory may have changed
                              // since the sequence began, and a pointer taken then could be stale.
                              EquipmentInventoryItem* loot = FirstItem<EquipmentInventoryItem>(*owner);
                              if (loot == nullptr) return;
                              const Nodus::GuidEx key = machine->GetRepairName();
                              const std::int32_t paid = owner->Game().Progress().GetIntVariable(key);
                              const std::int32_t left = machine->GetRepairCost() - paid;
                              // Pays no more than is carried and no more than is still owed. With
                              // a cost of 10, 4 already paid and 3 carried, 6 is left, 3 is spent
                              // and the stored sum becomes 7. The sum lives in the progress
                              // variable, so a later visit continues from it.
                              const std::int32_t spend = std::min(loot->AvailableCount(), left);
                              if (spend <= 0) return;
                              loot->DecreaseCount(spend);
                              owner->Game().Progress().SetIntVariable(key, paid + spend,
                                                                    Core::ProgressEventType::Normal);
                          }));
}

void HeroInteraction::StartKey(Interactive::KeyholeModel& keyhole) {
    // Asked up front so that a hero without a fitting key gets the refusal at once instead of the
    // insert sequence.
    if (FittingKey(*Model, keyhole) == nullptr) {
        StartRoutine(RefusedUse());
        return;
    }
    Host::Ref<Interactive::KeyholeModel> target(&keyhole);
    Host::Ref<HeroModel> hero(Model);
    StartRoutine(TimedUse(&keyhole, HeroInteractionType::InsertKey, InsertKeyTime, InsertKeyActionOffset,
                          [target, hero] {
                              Interactive::KeyholeModel* hole = target.get();
                              HeroModel* owner = hero.get();
                              // The keyhole is asked again after the wait, so that a key is not
                              // spent on one that has stopped accepting use in the meantime.
                              if (hole == nullptr || owner == nullptr || !hole->CanInteract()) return;
                              KeyInventoryItem* key = FittingKey(*owner, *hole);
                              if (key == nullptr) return;
                              // The key leaves the inventory before the port fires, so whatever
                              // the port triggers sees the hero without it. The key pointer is not
                              // touched afterwards.
                              owner->RemoveFromInventory(key);
                              if (hole->InsertPort != nullptr) hole->InsertPort->Execute();
                          }));
}

// Shared course of the simple uses: turn, announce, act, finish. The offset is a share from 0 to 1
// that splits the time around the action. With the default push values 1.0 and 0.3 the action
// comes 0.3 s after the announcement and the end 0.7 s later. The turn comes on top. A routine
// stopped on the way skips the remaining steps, including SetEnd.
Host::Routine HeroInteraction::TimedUse(IInteractingObject* object, HeroInteractionType type, float time,
                                        float offset, std::function<void()> act) {
    Host::Ref<IInteractingObject> target(object);
    SetBegin();
    co_await Host::WaitForSeconds{TurnTimeTo(object->InteractionPoint())};
    // Resolved after the turn, so listeners receive null if the object vanished meanwhile; the
    // type is still announced.
    Announce(target.get(), type);
    co_await Host::WaitForSeconds{time * offset};
    act();
    co_await Host::WaitForSeconds{time * (1.0f - offset)};
    Announce(nullptr, HeroInteractionType::None);
    SetEnd();
}

// Plays a refusal: the type Unknown with no object, held for UnknownTime. No object is acted on,
// yet the machine still gets its begin and end.
Host::Routine HeroInteraction::RefusedUse() {
    SetBegin();
    Announce(nullptr, HeroInteractionType::Unknown);
    co_await Host::WaitForSeconds{UnknownTime};
    Announce(nullptr, HeroInteractionType::None);
    SetEnd();
}

Host::Routine HeroInteraction::Talk(Interactive::TalkWithNpcModel* talk) {
    Host::Ref<Interactive::TalkWithNpcModel> target(talk);
    SetBegin();
    InputHold hold(Model);
    const float turn = TurnTimeTo(talk->InteractionPoint());
    // Unlike in the timed uses, the announcement comes before the turn, so listeners hear of the
    // talk while the hero is still turning.
    Announce(talk, HeroInteractionType::Talk);
    co_await Host::WaitForSeconds{turn};
    // The point may be gone after the turn, or may have no dialog set. Either way the conversation
    // is skipped, no quest is completed and the closing steps still run.
    if (Interactive::TalkWithNpcModel* point = target.get(); point != nullptr && point->DialogProcess.first) {
        co_await point->DialogProcess.first();
        // The quest is the one the point names once the dialog is over: scripts rewrite the pair as progress
        // changes, the dialog's own changes too.
        const Interactive::TalkWithNpcModel* after = target.get();
        const Nodus::GuidEx quest = after != nullptr ? after->DialogProcess.second : Nodus::GuidEx::Empty;
        if (quest != Nodus::GuidEx::Empty) Model->Game().Progress().CompleteQuest(quest);
    }
    Announce(nullptr, HeroInteractionType::None);
    SetEnd();
    // Released by hand, not left to the destructor, so that the input is given back before its
    // pending non-movable actions are reset on the next line.
    hold.Release();
    if (Model != nullptr && Model->InputPart != nullptr) Model->InputPart->ResetNonMovableActions();
}

// Has no turn and no use time: the port fires one frame after the announcement, with input held
// from before the announcement until after the end. If the spot is gone by then, only the port
// call is skipped.
Host::Routine HeroInteraction::Something(Interactive::InteractionWithSomethingModel* spot) {
    Host::Ref<Interactive::InteractionWithSomethingModel> target(spot);
    SetBegin();
    InputHold hold(Model);
    Announce(spot, HeroInteractionType::InteractionWithSomething);
    co_await Host::NextFrame{};
    if (Interactive::InteractionWithSomethingModel* used = target.get(); used != nullptr && used->OutPort != nullptr)
        used->OutPort->Execute();
    Announce(nullptr, HeroInteractionType::None);
    SetEnd();
    hold.Release();
    if (Model != nullptr && Model->InputPart != nullptr) Model->InputPart->ResetNonMovableActions();
}

namespace {

// The selection's two ends, set by the lent panel; the handlers go with the selection however it ends.
class SelectionWatch {
public:
    bool LevelSelected = false;
    bool StopUsing = false;

    SelectionWatch() = default;
    // The handlers capture this object's address, so a copy would leave them writing to the
    // original. It therefore stays in place as a local of the sequence.
    SelectionWatch(const SelectionWatch&) = delete;
    SelectionWatch& operator=(const SelectionWatch&) = delete;

    void Watch(Core::Gameplay::ILevelSelectorPanel& panel) {
        mPlay = panel.PlayEvent().Subscribe([this] { LevelSelected = true; });
        mHide = panel.HideEvent().Subscribe([this](Core::UI::UIPanel*) { StopUsing = true; });
    }
    void Forget() {
        mPlay.Reset();
        mHide.Reset();
    }

private:
    Nodus::Subscription mPlay;
    Nodus::Subscription mHide;
};

} // namespace

// Borrows the terminal's panel, shows it and waits until a level is chosen or the panel is hidden.
// Input stays held during the whole wait, and the panel goes back to the terminal on either
// outcome.
Host::Routine HeroInteraction::SelectLevel(Interactive::LevelSelectorModel* selector) {
    Host::Ref<Interactive::LevelSelectorModel> target(selector);
    SelectionWatch result;
    SetBegin();
    InputHold hold(Model);
    co_await Host::WaitForSeconds{TurnTimeTo(selector->InteractionPoint())};
    Announce(target.get(), HeroInteractionType::SelectLevel);
    co_await Host::WaitForSeconds{UseLevelSelectorTime * UseLevelSelectorActionOffset};
    Host::Ref<Core::Gameplay::ILentPanel> lent;
    try {
        Interactive::LevelSelectorModel* terminal = target.get();
        // Missing pieces are thrown on purpose: the handler below logs them and turns them into an
        // ordinary stop, so the sequence still returns the panel, releases input and sets
        // EndInteraction.
        if (terminal == nullptr) throw Nodus::NullReferenceException();
        lent = terminal->GetInteractionInterface(this);
        auto* panel = dynamic_cast<Core::Gameplay::ILevelSelectorPanel*>(lent.get());
        if (panel == nullptr) throw Nodus::InvalidOperationException("the terminal lent no level selector panel");
        // Subscribed before the panel is shown, so that a choice or a hide raised while it opens
        // is not missed.
        result.Watch(*panel);
        Core::Gameplay::Level* level = Model != nullptr ? Model->Level() : nullptr;
        Core::Gameplay::IInterfaceRoot* root = level != nullptr ? level->Services().InterfaceRoot() : nullptr;
        if (root == nullptr) throw Nodus::NullReferenceException();
        root->ShowLentPanel(*panel, level->InterfacePart(), this);
    } catch (...) {
        Host::LogException(std::current_exception(), this);
        // Ends the wait below at once. Without it a panel that failed to show could never report
        // anything and the hero would stay without input.
        result.StopUsing = true;
    }
    while (!result.LevelSelected && !result.StopUsing) co_await Host::NextFrame{};
    // The handlers go before the panel does, so events raised while it is handed back no longer
    // change the outcome.
    result.Forget();
    if (Core::Gameplay::ILentPanel* panel = lent.get())
        if (Interactive::LevelSelectorModel* terminal = target.get()) terminal->ReturnInteractionInterface(panel);
    hold.Release();
    Announce(nullptr, HeroInteractionType::None);
    SetEnd();
    // The port fires only for a real choice, and after the use has ended and input is back. If
    // both a choice and a hide were seen, the choice counts.
    if (Interactive::LevelSelectorModel* terminal = target.get();
        result.LevelSelected && terminal != nullptr && terminal->WelcomePort != nullptr)
        terminal->WelcomePort->Execute(terminal->SelectedLevelId);
    co_await Host::WaitForSeconds{UseLevelSelectorTime * (1.0f - UseLevelSelectorActionOffset)};
}

// Starts no routine and holds no input. The caller must follow it with EndCustom, as nothing here
// ends a custom use by itself.
void HeroInteraction::BeginCustom() {
    SetBegin();
    OnInteractionStateChanged.Raise(nullptr, HeroInteractionType::Custom);
}

void HeroInteraction::EndCustom() {
    OnInteractionStateChanged.Raise(nullptr, HeroInteractionType::None);
    SetEnd();
}

void HeroInteraction::OnManagedEnable() {
    if (Model == nullptr || Model->World() == nullptr || Model->World()->SmScene() == nullptr)
        throw Nodus::NullReferenceException();
    // Enabling again without a disable in between closes the earlier handle first. The four flag
    // pointers are then all taken from the new one.
    if (mMachine) mMachine->Dispose();
    mMachine = Model->World()->SmScene()->GetMachine(*this, *Model);
    CanInteract = &mMachine->GetBool("CanInteract");
    mInInteractionState = &mMachine->GetBool("InInteractionState");
    BeginInteraction = &mMachine->GetBool("BeginInteraction");
    EndInteraction = &mMachine->GetBool("EndInteraction");
}

void HeroInteraction::OnManagedDisable() {
    // Routines stop first, because the sequences use the flag pointers cleared below and those
    // must not outlive the machine handle they came from.
    StopAllRoutines();
    mReadinessRoutine = {};
    // A walk cut short cannot clear this itself, and left set it would block every later door use.
    mWalkingIn = false;
    CanInteract = mInInteractionState = BeginInteraction = EndInteraction = nullptr;
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
}

void HeroInteraction::Declare(ClassTable& table) {
    // The table receives the editor-set values and the one method the machine calls by name;
    // runtime state such as the tracked object stays out.
    table.Class<HeroInteraction>("HeroInteraction")
        .Field("Model", &HeroInteraction::Model)
        .Field("PushButtonTime", &HeroInteraction::PushButtonTime)
        .Field("PushButtonActionOffset", &HeroInteraction::PushButtonActionOffset)
        .Field("InsertKeyTime", &HeroInteraction::InsertKeyTime)
        .Field("InsertKeyActionOffset", &HeroInteraction::InsertKeyActionOffset)
        .Field("UnknownTime", &HeroInteraction::UnknownTime)
        .Field("UseLevelSelectorTime", &HeroInteraction::UseLevelSelectorTime)
        .Field("UseLevelSelectorActionOffset", &HeroInteraction::UseLevelSelectorActionOffset)
        .Method("TryToInteractOnEnter", &HeroInteraction::TryToInteractOnEnter);
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
