/*
 * Runs a tape that makes objects, moves them along a path and lets them go at its end. Ports and
 * contacts only set flags in the state machine, and the machine answers by calling Spawn and the
 * tape callbacks. Spawn queues a creation, ObjectCreated puts the finished object on the tape, and
 * each TapeWorkOnUpdate moves the carried objects and drops those that have arrived. The list of
 * carried objects is the shared state: it drives the start and end flags and tells the spawner's
 * own objects from foreign ones in the drop area. The flag pointers belong to the machine and are
 * valid between enable and disable.
 */
#include "game/levelobjects/models/static/mechanisms/SpawnerModel.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/levelobjects/models/common/ICreateBySpawner.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/static/IFerma.h"
#include "host/content/ClassTableFields.h"
#include "host/content/PathReferences.h"
#include "host/content/TextAsset.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "nodus/base/ConversionGeometry.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace Assets::Scripts::LevelObjects::Models::Static {

using Nodus::Physics::PxLayer;

namespace {

// The class name of the record without its namespaces, as the log shows it.
std::string RecordTypeName(const Common::InitializationData& data) {
    // typeid gives a mangled name. For Common::PositionedData the demangled text ends in
    // "::PositionedData", and the part after the last "::" is kept. If demangling fails, the raw
    // name is used instead.
    const char* raw = typeid(data).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the holder must release it with free,
    // not delete.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                      std::free);
    std::string full = status == 0 && name ? std::string(name.get()) : std::string(raw);
    const std::size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

} // namespace

// Room for 16 entries is reserved up front, so the drop area cast made during tape updates needs
// no allocation until more than that are found.
SpawnerModel::SpawnerModel() : mCreatedItemsInfo([] { return CreatedItemInfo(); }) {
    mNoAllocDropAreaFoundResults.reserve(16);
    mBodiesInDropArea.reserve(16);
}

SpawnerModel::~SpawnerModel() = default;

// Refills the one member list at each call, so a caller sees the current MobTemplate, which may be
// null. The pointer is to the spawner's own list and must not outlive it.
const std::vector<Host::SceneObject*>* SpawnerModel::Templates() const {
    mTemplates.assign({MobTemplate});
    return &mTemplates;
}

Host::Routine SpawnerModel::MakeSomething(Common::SpeechActorActions, const void*) {
    throw Nodus::NotImplementedException();
}

std::unique_ptr<Common::InitializationData> SpawnerModel::GetInitializationData() {
    auto data = std::make_unique<Common::PositionedData>();
    data->SetLevel(Level());
    data->SetPosition(Position());
    data->SetOrientation(Orientation());
    return data;
}

// The flag is null while the spawner is not enabled; a signal that comes then is dropped, not
// remembered.
void SpawnerModel::OnHighOnPort() {
    if (Work != nullptr) Work->Set(true);
}

void SpawnerModel::OnHighOffPort() {
    if (Work != nullptr) Work->Set(false);
}

// Together with OnLowCreatePort this mirrors the port's level: the request stays set until the
// port goes low, and the machine decides when to act on it.
void SpawnerModel::OnHighCreatePort() {
    if (TryToSpawnObject != nullptr) TryToSpawnObject->Set(true);
}

void SpawnerModel::OnLowCreatePort() {
    if (TryToSpawnObject != nullptr) TryToSpawnObject->Set(false);
}

// Sets up in order of need: the world for the destroy event, the scene for the trigger, then the
// machine and the pointers to its flags. Methods that can run before the flags are fetched check
// them for null.
void SpawnerModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    Core::Gameplay::LevelWorld* world = World();
    if (world == nullptr) throw Nodus::NullReferenceException();
    mObjectDestroy =
        world->OnObjectDestroy.Subscribe([this](Common::IModel* model) { ObjectDestroyed(model); });
    // The drop area follows the spawner's rotation but not its flip; the cast in TapeWorkOnUpdate
    // builds the same turn, so both cover the same place.
    const Nodus::Orientation2 turn(Orientation().Rotation, Nodus::Flip2::No);
    mTrigger = SceneOf(*this).CreateTrigger(
        LocalBounds(), Position(), turn,
        [this](Nodus::Physics::PxBody*, Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact) {
            DropAreaContact(other, contact);
        },
        this);
    mMachine = Mobs::CreateObjectMachine(*this, StateMachine);
    TryToSpawnObject = &mMachine->GetBool("TryToSpawnObject");
    DropAreaIsBusyByAnotherObject = &mMachine->GetBool("DropAreaIsBusyByAnotherObject");
    RespawnPointOnTapeIsBusy = &mMachine->GetBool("RespawnPointOnTapeIsBusy");
    EndPointOnTapeIsBusy = &mMachine->GetBool("EndPointOnTapeIsBusy");
    Work = &mMachine->GetBool("Work");
    // Measured in local space and in all three axes. The default points (0, 0, 1) and (0, 0, -1)
    // give 2, which at Speed 2.5 takes 0.8 seconds to travel.
    const Host::Vector3 path = LocalEndPosition - LocalStartPosition;
    mPathLength = std::sqrt(path.x * path.x + path.y * path.y + path.z * path.z);
}

// Takes down what OnManagedEnable built. Dropping the subscriptions first keeps later creations
// and destructions from calling back into a disabled spawner.
void SpawnerModel::OnManagedDisable() {
    Core::Gameplay::LevelWorld* world = World();
    mObjectDestroy.Reset();
    mPending.clear();
    // Destroyed while the lists and flags still exist, since a contact reported on the way out
    // runs DropAreaContact, which uses both.
    if (world != nullptr && world->PxScene() != nullptr) world->PxScene()->DestroyBody(mTrigger);
    mTrigger = nullptr;
    mBodiesInDropArea.clear();
    mCreatedItemsInfo.Clear();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    // The flags lived in the machine just released; null makes the port handlers and UpdateStatus
    // do nothing until the next enable.
    TryToSpawnObject = DropAreaIsBusyByAnotherObject = RespawnPointOnTapeIsBusy = EndPointOnTapeIsBusy = Work =
        nullptr;
    Primary::OnManagedDisable();
}

// Only queues the object; it joins the tape later, in ObjectCreated. A missing template or a
// record that cannot delay its body is logged and makes nothing.
void SpawnerModel::Spawn() {
    Core::Gameplay::LevelWorld* world = World();
    if (world == nullptr) throw Nodus::NullReferenceException();
    if (MobTemplate == nullptr) {
        // Its creation would fail in the next step and wait on the pending list for ever; the machine asks
        // again and again, so one line says it.
        if (!mNoTemplateLogged)
            Host::LogError(fmt::format("Spawner '{0}' has no template to make objects from.",
                                       Host::PathReferences::PathOf(sceneObject())));
        mNoTemplateLogged = true;
        return;
    }
    std::unique_ptr<Common::InitializationData> data = GetInitializationData();
    if (!data) throw Nodus::NullReferenceException();
    // A carried object must be without a body until it nears the end, so the record has to offer
    // SetDelayedBodyCreation.
    auto* physical = dynamic_cast<Common::IInitPhysical*>(data.get());
    if (physical == nullptr) {
        Host::LogError(fmt::format("Initialization data '{0}' must be implement 'IPhysical'.", RecordTypeName(*data)));
        return;
    }
    physical->SetDelayedBodyCreation(true);
    std::shared_ptr<Operation> operation = world->CreateObject(MobTemplate, std::move(data));
    // The handler is attached after CreateObject returns, which relies on the creation being
    // carried out later. The pending entry keeps the subscription alive until then.
    Nodus::Subscription executed = operation->OnExecute.Subscribe(
        [this](Operation* made, Common::Model* model) { ObjectCreated(made, model); });
    mPending.emplace_back(std::move(operation), std::move(executed));
}

// Ends the pending creation and, if it gave a model, starts its ride. Manual control stays on
// until Drop, so the tape alone moves the object.
void SpawnerModel::ObjectCreated(Operation* operation, Common::Model* model) {
    const auto pending = std::find_if(mPending.begin(), mPending.end(),
                                      [operation](const auto& entry) { return entry.first.get() == operation; });
    // Removed before the null check, so that a creation without a model leaves no entry behind.
    if (pending != mPending.end()) mPending.erase(pending);
    if (model == nullptr) return;
    if (auto* physicalModel = dynamic_cast<Common::PhysicalModel*>(model)) physicalModel->SetManualControl(true);
    std::int32_t index = 0;
    CreatedItemInfo& info = mCreatedItemsInfo.Get(index);
    // The index filled in by Get is what Return needs later. Reset does not touch Item, so it is
    // set separately.
    info.Reset(index);
    info.Item = model;
    if (auto* positioned = dynamic_cast<Common::PositionedModel*>(model))
        positioned->SetPosition(WorldPoint(LocalStartPosition));
    model->transform().SetLocalScale({StartScale, StartScale, StartScale});
    // With distance 0 the new object marks the start point as busy at once, not at the next tape
    // update.
    UpdateStatus();
}

// An object can be destroyed while it is carried; its entry must go then, or the next update would
// use a dead Item. Objects not on the tape match nothing.
void SpawnerModel::ObjectDestroyed(Common::IModel* model) {
    for (std::int32_t i = mCreatedItemsInfo.Count() - 1; i >= 0; --i) {
        if (mCreatedItemsInfo[i].Item != model) continue;
        // Return takes the cache index stored at creation, not the position in the list.
        mCreatedItemsInfo.Return(mCreatedItemsInfo[i].CacheIndex);
        UpdateStatus();
        return;
    }
}

void SpawnerModel::TapeWorkOnEnter() {
    // Set before the event, so listeners that ask IsTapeWorking get the new answer.
    mIsTapeWork = true;
    OnTapeWorkModeChanged.Raise();
}

void SpawnerModel::TapeWorkOnExit() {
    mIsTapeWork = false;
    OnTapeWorkModeChanged.Raise();
}

// Turns a point of the spawner's local space into the world plane; the depth is dropped after the
// transform.
Nodus::Vector2f SpawnerModel::WorldPoint(const Host::Vector3& local) const {
    const Host::Vector3 world = transform().TransformPoint(local);
    return {world.x, world.y};
}

// Sets position and scale from the same fraction of the path. With path length 2, distance 1 and
// StartScale 0.8, t is 0.5, the object is halfway and its scale is 0.9.
void SpawnerModel::Place(CreatedItemInfo& info, const Nodus::Vector2f& start, const Nodus::Vector2f& end) const {
    // The clamp holds an object that overshot in its last step at the end point. A path of length
    // 0 counts as finished and avoids the division.
    const float t = mPathLength > 0.0f ? std::clamp(info.TraveledDistance / mPathLength, 0.0f, 1.0f) : 1.0f;
    if (auto* positioned = dynamic_cast<Common::PositionedModel*>(info.Item))
        positioned->SetPosition(start + (end - start) * t);
    const float scale = StartScale + t * (1.0f - StartScale);
    info.Item->transform().SetLocalScale({scale, scale, scale});
}

void SpawnerModel::GiveBody(CreatedItemInfo& info) const {
    // Marked also for an item that is not physical, so the update does not try it again.
    info.BodyCreated = true;
    if (auto* physicalModel = dynamic_cast<Common::PhysicalModel*>(info.Item)) physicalModel->ManualCreateBody();
}

// Takes the list position and hands the object over to itself: body first, then control, then the
// completion call. The entry is returned before the port fires, so whatever the port sets off
// finds the object no longer carried.
void SpawnerModel::Drop(std::int32_t position) {
    CreatedItemInfo& info = mCreatedItemsInfo[position];
    Common::Model* item = info.Item;
    if (auto* physicalModel = dynamic_cast<Common::PhysicalModel*>(item)) {
        // Held back by a blocked drop area, it would fall bodiless and nothing would ever clear the flag.
        if (!info.BodyCreated) GiveBody(info);
        physicalModel->SetManualControl(false);
        // DropAreaContact ignored this body while it was carried, so its presence is not in the
        // contact list and the flag is raised by hand.
        DropAreaIsBusyByAnotherObject->Set(true);
    }
    if (auto* created = dynamic_cast<Common::ICreateBySpawner*>(item)) created->OnCreationComplete();
    mCreatedItemsInfo.Return(info.CacheIndex);
    if (ObjectDropPort != nullptr) ObjectDropPort->Execute();
}

// First moves all objects, then drops the arrived ones, then checks the drop area and hands out
// bodies. A drop that raises the busy flag skips the area check for this step.
void SpawnerModel::TapeWorkOnUpdate() {
    if (DropAreaIsBusyByAnotherObject == nullptr) return;
    if (mCreatedItemsInfo.Count() > 0) {
        const Nodus::Vector2f start = WorldPoint(LocalStartPosition);
        const Nodus::Vector2f end = WorldPoint(LocalEndPosition);
        // Every object is moved before any is dropped, so a drop and its port signal find the
        // whole tape already at this step's positions.
        for (std::int32_t i = mCreatedItemsInfo.Count() - 1; i >= 0; --i) {
            CreatedItemInfo& info = mCreatedItemsInfo[i];
            info.TraveledDistance += Speed * Nodus::Step::DeltaTime;
            Place(info, start, end);
        }
        // Runs from the back because Drop takes entries out of the list during the loop.
        for (std::int32_t i = mCreatedItemsInfo.Count() - 1; i >= 0; --i)
            if (mCreatedItemsInfo[i].TraveledDistance >= mPathLength) Drop(i);
    }
    if (!DropAreaIsBusyByAnotherObject->Get()) {
        const Nodus::Bounds2f area = Nodus::Conversion::ToBounds2f(
            Nodus::Conversion::ToBounds2f(LocalBounds(), -DropAreaInset), Position(),
            Nodus::Orientation2(Orientation().Rotation, Nodus::Flip2::No));
        SceneOf(*this).AreaCast<Common::Model>(
            area, Nodus::Physics::PxFilter::LayersFilter().Set(PxLayer::Body | PxLayer::Walls),
            mNoAllocDropAreaFoundResults);
        const std::size_t found = mNoAllocDropAreaFoundResults.size();
        // One hit is accepted if it is a carried object, which may already have its body here. A
        // second hit, carried or not, or a single foreign one makes the area busy, and no body is
        // given in this step.
        if (found > 1 || (found == 1 && !IsCarried(mNoAllocDropAreaFoundResults.front()))) {
            DropAreaIsBusyByAnotherObject->Set(true);
            UpdateStatus();
            return;
        }
        for (std::int32_t i = mCreatedItemsInfo.Count() - 1; i >= 0; --i) {
            CreatedItemInfo& info = mCreatedItemsInfo[i];
            // With path length 2, an object gets its body once it has travelled more than 1, so
            // that it can collide before it is let go.
            if (!info.BodyCreated && mPathLength - info.TraveledDistance < mDropPathLength) GiveBody(info);
        }
    }
    UpdateStatus();
}

// Derives both tape flags anew from the distances, so it must run after each change to the list;
// an empty tape clears both. With path length 5 an object blocks the start up to distance 1 and
// the end from 4 on. On a path of 2, distance 1 blocks both.
void SpawnerModel::UpdateStatus() {
    if (RespawnPointOnTapeIsBusy == nullptr || EndPointOnTapeIsBusy == nullptr) return;
    bool atStart = false;
    bool atEnd = false;
    for (std::int32_t i = 0; i < mCreatedItemsInfo.Count(); ++i) {
        const float distance = mCreatedItemsInfo[i].TraveledDistance;
        atStart = atStart || distance <= mDropPathLength;
        atEnd = atEnd || distance >= mPathLength - mDropPathLength;
    }
    RespawnPointOnTapeIsBusy->Set(atStart);
    EndPointOnTapeIsBusy->Set(atEnd);
}

// Tells the spawner's own objects from others. A body without an owner counts as foreign.
bool SpawnerModel::IsCarried(const Nodus::Object* owner) const {
    if (owner == nullptr) return false;
    for (std::int32_t i = 0; i < mCreatedItemsInfo.Count(); ++i)
        if (static_cast<const Nodus::Object*>(mCreatedItemsInfo[i].Item) == owner) return true;
    return false;
}

// Keeps each foreign body once in the list and sets the flag from whether the list is empty.
void SpawnerModel::DropAreaContact(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact) {
    if (other == nullptr || IsCarried(other->Object)) return;
    const auto at = std::find(mBodiesInDropArea.begin(), mBodiesInDropArea.end(), other);
    // A dropped object's body may leave without ever having been listed. Nothing is erased then,
    // but the flag is still worked out below, which clears the one Drop raised if no other body is
    // there.
    if (contact == Nodus::Physics::PxContact::End) {
        if (at != mBodiesInDropArea.end()) mBodiesInDropArea.erase(at);
    } else if (at == mBodiesInDropArea.end()) {
        mBodiesInDropArea.push_back(other);
    }
    if (DropAreaIsBusyByAnotherObject != nullptr) DropAreaIsBusyByAnotherObject->Set(!mBodiesInDropArea.empty());
}

// Reaches the IFerma objects on the body layer within the trigger's bounds and damages those that
// can take it. It casts over the trigger's full bounds, without the inset used in
// TapeWorkOnUpdate.
void SpawnerModel::TakeDamageToAnotherObjectInDropArea() {
    if (mTrigger == nullptr) return;
    Nodus::Physics::PxScene& scene = SceneOf(*this);
    // World can be used unchecked here because SceneOf has already thrown if it is null.
    const auto fermas = World()->Scratch<IFerma>(16);
    scene.AreaCast<IFerma>(mTrigger->GlobalBounds, Nodus::Physics::PxFilter::LayersFilter().Set(PxLayer::Body),
                           *fermas);
    for (IFerma* ferma : *fermas)
        if (auto* taker = dynamic_cast<Common::IDamageTaker*>(ferma))
            taker->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Physical, Nodus::Step::DeltaTime, this));
}

// Registers members under names given as strings, so renaming a member in C++ does not change its
// table name. Path length and tape state are left out because they are worked out at run time.
void SpawnerModel::Declare(ClassTable& table) {
    table.Class<SpawnerModel, Common::PositionedModel>("SpawnerModel")
        .Field("mLabel", &SpawnerModel::mLabel)
        .Field("SpeakEffectReference", &SpawnerModel::SpeakEffectReference)
        .Field("SpeechAnchor", &SpawnerModel::SpeechAnchor)
        .Field("Speed", &SpawnerModel::Speed)
        .Field("MobTemplate", &SpawnerModel::MobTemplate)
        .Field("LocalStartPosition", &SpawnerModel::LocalStartPosition)
        .Field("LocalEndPosition", &SpawnerModel::LocalEndPosition)
        .Field("StartScale", &SpawnerModel::StartScale)
        .Field("StateMachine", &SpawnerModel::StateMachine)
        .Field("WorkStart", &SpawnerModel::WorkStart)
        .Field("WorkStop", &SpawnerModel::WorkStop)
        .Field("StartPort", &SpawnerModel::StartPort)
        .Field("ObjectDropPort", &SpawnerModel::ObjectDropPort)
        .Port("OnHighOnPort", &SpawnerModel::OnHighOnPort)
        .Port("OnHighOffPort", &SpawnerModel::OnHighOffPort)
        .Port("OnHighCreatePort", &SpawnerModel::OnHighCreatePort)
        .Port("OnLowCreatePort", &SpawnerModel::OnLowCreatePort)
        .Method("Spawn", &SpawnerModel::Spawn)
        .Method("TapeWorkOnEnter", &SpawnerModel::TapeWorkOnEnter)
        .Method("TapeWorkOnUpdate", &SpawnerModel::TapeWorkOnUpdate)
        .Method("TapeWorkOnExit", &SpawnerModel::TapeWorkOnExit)
        .Method("TakeDamageToAnotherObjectInDropArea", &SpawnerModel::TakeDamageToAnotherObjectInDropArea);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
