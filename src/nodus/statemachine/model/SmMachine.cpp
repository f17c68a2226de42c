/*
 * Owns the layers and storage of one machine, hands out component ids and steps the layers through
 * a prebuilt run program. Structural edits mark that program stale, and it is rebuilt when next
 * needed outside a running update, unless ShareRunProgram supplies one that fits. Both update
 * methods count themselves in mUpdating, and a Dispose requested meanwhile waits until the count
 * returns to zero. Commands go out through the scene under the machine's id and stop once disposal
 * clears the scene pointer.
 */
#include "nodus/statemachine/model/SmMachine.h"

#include "nodus/statemachine/run/SmRunProgram.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/SmMethodResolver.h"
#include "nodus/statemachine/SmNetScene.h"
#include "nodus/statemachine/SmVarReading.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/scene/SmUserMachine.h"
#include "nodus/statemachine/storage/ConversionSmAccess.h"
#include "nodus/statemachine/storage/SmParameter.h"
#include "nodus/statemachine/storage/SmStorage.h"
#include "nodus/variant/ConversionVariantValues.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

namespace Nodus::StateMachine {

using Variant::Var;

SmMachine::SmMachine(SmNetScene& scene, std::string name, std::int32_t id, Object* target)
    : mBlock(mRef), mScene(&scene), mId(id), mName(std::move(name)), mTarget(target) {
    // Id 0 belongs to the machine itself, the same id under which CreateLayer and CreateParameter
    // send their commands.
    mObjects.emplace(0, this);
    mStorage = std::make_unique<SmStorage>(*this);
}

SmMachine::~SmMachine() {
    // Handles of a machine freed without disposal must not reach it any more.
    for (SmUserMachine* handle : mHandles) handle->Detach();
}

const std::vector<std::unique_ptr<SmParameter>>& SmMachine::Parameters() const {
    return mStorage->Parameters();
}

std::int32_t SmMachine::GetId() {
    for (;;) {
        // Tested before the increment, which would otherwise overflow a signed integer.
        if (mIdCounter == std::numeric_limits<std::int32_t>::max()) {
            throw OverflowException("machine component ids are exhausted");
        }
        ++mIdCounter;
        // While a full save loads, candidates are negative: a counter going from 5 to 6 tries -6,
        // otherwise 6. An id already taken sends the loop on to the next number.
        const std::int32_t candidate = mFullSave ? -mIdCounter : mIdCounter;
        if (!mObjects.contains(candidate)) return candidate;
    }
}

void SmMachine::AddComponent(SmComponent& component) {
    if (!mObjects.emplace(component.Id(), &component).second) {
        throw DuplicateKeyException("An item with the same key has already been added. Key: " +
                                    Conversion::ToString(component.Id()));
    }
}

void SmMachine::RemoveComponent(SmComponent& component) {
    const auto it = mObjects.find(component.Id());
    // The entry is erased only if it still points at this component, so another one registered
    // under the same id stays.
    if (it != mObjects.end() && it->second == &component) mObjects.erase(it);
}

SmObject* SmMachine::GetObject(std::int32_t id) const {
    const auto it = mObjects.find(id);
    return it == mObjects.end() ? nullptr : it->second;
}

void SmMachine::SendCommand(SmNetCommands command, const SmComponent& component,
                            std::initializer_list<Var> data) {
    SendCommand(command, component.Id(), data);
}

void SmMachine::SendCommand(SmNetCommands command, std::int32_t componentId,
                            std::initializer_list<Var> data) {
    // After disposal there is no scene, and commands are dropped without an error.
    if (mScene == nullptr) return;
    mScene->SendCommand(command, mId, componentId, Var::CreateList(data));
}

void SmMachine::Update() {
    if (mDispose) return;
    // Taken before mUpdating rises, because RunProgram rebuilds a stale program only while the
    // count is zero.
    const SmRunProgram& run = mRunStale || !mRun ? RunProgram() : *mRun;
    ++mUpdating;
    try {
        run.Step(*this, mBlock, mRef != 0);
    } catch (...) {
        // The count must come down on a throw too; otherwise the program would no longer be
        // rebuilt and a pending Dispose would wait forever.
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void SmMachine::UpdateLayer(const SmLayer& layer) {
    if (mDispose) return;
    const auto it = std::find_if(mLayers.begin(), mLayers.end(),
                                 [&](const std::unique_ptr<SmLayer>& l) { return l.get() == &layer; });
    if (it == mLayers.end()) return;
    const SmRunProgram& run = RunProgram();
    ++mUpdating;
    try {
        // The run program addresses layers by their place in mLayers, so a change of order or
        // number makes it stale.
        run.StepLayer(*this, static_cast<std::size_t>(it - mLayers.begin()));
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// Out of line: the step takes the program it holds without this call.
[[gnu::noinline]] const SmRunProgram& SmMachine::RunProgram() {
    // Inside an update the program that runs stays; an edit made meanwhile
    // takes effect from the next update.
    if ((mRunStale || !mRun) && mUpdating == 0) {
        mRun = std::make_shared<const SmRunProgram>(*this);
        mRunStale = false;
    }
    return *mRun;
}

void SmMachine::ShareRunProgram(std::shared_ptr<const SmRunProgram>& shared) {
    // A shared program that fits replaces this machine's own. If none is shared yet, the one built
    // here is offered to the others; if the shared one does not fit, it is left in place and this
    // machine keeps its own.
    if (shared && shared->Fits(*this)) {
        mRun = shared;
        mRunStale = false;
        return;
    }
    RunProgram();
    if (!shared) shared = mRun;
}

void SmMachine::CurrentStateChanged(std::size_t layer) {
    // An index past the end is ignored, as the list can shrink while a step runs.
    if (layer < mLayers.size()) mLayers[layer]->CurrentStateChanged();
}

void SmMachine::EndUpdate() {
    // Only the outermost update disposes: with two nested updates the count goes from 2 to 1
    // without effect, then from 1 to 0. The callers touch no member after this.
    if (--mUpdating == 0 && mDisposePending) {
        mDisposePending = false;
        Dispose();
    }
}

void SmMachine::AddUser(Object& target) {
    if (mScene != nullptr && mScene->MethodResolver() != nullptr)
        mScene->MethodResolver()->ParseObject(target);
    // Refused before the push, so a second subscription changes neither the target list nor the
    // storage.
    if (std::find(mTargets.begin(), mTargets.end(), &target) != mTargets.end()) {
        throw SmException("this object already has a state machine subscription");
    }
    mTargets.push_back(&target);
    mStorage->TargetsChanged();
}

void SmMachine::RemoveUser(Object& target) {
    if (mDispose) return;
    std::erase(mTargets, &target);
    mStorage->TargetsChanged();
    // The machine ends with its last user; inside an update this is only noted and happens when
    // the update finishes.
    if (mTargets.empty()) Dispose();
}

void SmMachine::TargetsChanged() {
    mStorage->TargetsChanged();
}

void SmMachine::Load(const Var& node) {
    // The presence of the key counts, not its value; Save writes it only in a full save.
    if (node.ContainsKey("FullSave")) mFullSave = true;
    // Resets the flag on a throw as well, otherwise later components would keep getting negative
    // ids.
    struct ClearFullSave {
        bool& flag;
        ~ClearFullSave() { flag = false; }
    } clearFullSave{mFullSave};
    // Parameters come before the layers, whose programs are built on the storage.
    mStorage->Load(node.Find("Storage"));
    if (const Var layers = node.Find("Layers")) {
        for (std::int32_t i = 0; i < layers.Count(); ++i) {
            const Var element = layers.GetValue(i);
            SysCreateLayer(VarReading::RequiredText(element, "Name")).Load(element);
        }
    }
    // Set last, overwriting whatever the counter reached while loading, so new ids continue after
    // the saved one.
    if (const std::optional<std::int32_t> id = VarReading::OptionalInt(node, "Id")) mIdCounter = *id;
}

Var SmMachine::Save(bool full) const {
    Var tree = Var::CreateTree();
    if (full) {
        tree.Add("FullSave", Var(true));
        tree.Add("Id", Var(mIdCounter));
    }
    tree.AddIfNotNull("Storage", mStorage->Save(full));
    if (!mLayers.empty()) {
        Var layers = Var::CreateList();
        for (const auto& layer : mLayers) {
            Var saved = layer->Save(full);
            // The layer's own tree lacks its name, and Load needs it to create the layer before
            // filling it.
            saved.Add("Name", Var(layer->Name()));
            layers.Add(saved);
        }
        tree.Add("Layers", layers);
    }
    return tree;
}

void SmMachine::Dispose() {
    if (mDispose) return;
    // Layers, actions and programs are still running: they go once the
    // update is over.
    if (mUpdating > 0) {
        mDisposePending = true;
        return;
    }
    // Set first, so updates and RemoveUser calls made during the teardown return at once.
    mDispose = true;
    // Handles first: they hold counts on the cells they handed out.
    const std::vector<SmUserMachine*> handles = std::move(mHandles);
    mHandles.clear();
    // Walks a local list, so a DetachHandle call made meanwhile cannot disturb the loop.
    for (SmUserMachine* handle : handles) handle->Detach();
    // Layers go before the storage that their programs and slots came from.
    for (const auto& layer : mLayers) layer->Dispose();
    mLayers.clear();
    mStorage->Dispose();
    mTargets.clear();
    mTarget = nullptr;
    // The scene needs the manual control to take it out of its queue.
    SmNetScene* scene = std::exchange(mScene, nullptr);
    // The member is already null here, so nothing sent during this call reaches the scene.
    if (scene != nullptr) scene->DestroyMachine(*this);
    mManualControl = nullptr;
}

void SmMachine::SetValue(const std::string& paramName, Param value) {
    mStorage->SetValue(paramName, value);
}

SmLayer* SmMachine::FindLayer(std::string_view name) const {
    return SmNetScene::Find(mLayers, name);
}

SmLayer& SmMachine::SysCreateLayer(const std::string& layerName) {
    SmNetScene::AlreadyDefined(mLayers, layerName);
    mLayers.push_back(std::make_unique<SmLayer>(*this, layerName));
    InvalidateRun();
    OnPropertyChanged("Layers");
    return *mLayers.back();
}

void SmMachine::SysDestroyLayer(SmLayer& layer) {
    const auto it = std::find_if(mLayers.begin(), mLayers.end(),
                                 [&](const std::unique_ptr<SmLayer>& l) { return l.get() == &layer; });
    if (it == mLayers.end()) return;
    layer.Dispose();
    // Frees the layer, so the reference passed in is dead from here on.
    mLayers.erase(it);
    InvalidateRun();
    OnPropertyChanged("Layers");
}

void SmMachine::SysRenameLayer(SmLayer& layer, const std::string& layerName) {
    SmNetScene::AlreadyDefined(mLayers, layerName);
    layer.SetName(layerName);
}

void SmMachine::SysChangeLayerIndex(SmLayer& layer, std::int32_t delta) {
    SmNetScene::ChangeIndex(mLayers, layer, delta);
    InvalidateRun();
}

SmParameter& SmMachine::SysCreateParameter(const std::string& paramName, SmAccess access,
                                           std::optional<std::string> destination, Param value) {
    SmParameter& parameter = mStorage->SysCreateParameter(paramName, access, std::move(destination), value);
    OnPropertyChanged("Parameters");
    return parameter;
}

void SmMachine::SysDestroyParameter() {
    // Only tells listeners; no parameter is removed here.
    OnPropertyChanged("Parameters");
}

void SmMachine::CreateLayer(const std::optional<std::string>& layerName) {
    SendCommand(SmNetCommands::CreateLayer, 0, {Var(TrimmedText(layerName))});
}

void SmMachine::CreateParameter(const std::optional<std::string>& name, SmAccess access,
                                const std::optional<std::string>& destination, Param value) {
    SendCommand(SmNetCommands::CreateParameter, 0,
                {Var(TrimmedText(name)), Var(Conversion::ToString(access)), Var(destination.value_or("")),
                 Conversion::ToVar(value)});
}

void SmMachine::AttachHandle(SmUserMachine& handle) {
    // Bare pointers, not owned: a handle must leave through DetachHandle before it is freed, or
    // Dispose and the destructor would call into a dead object.
    mHandles.push_back(&handle);
}

void SmMachine::DetachHandle(SmUserMachine& handle) {
    std::erase(mHandles, &handle);
}

} // namespace Nodus::StateMachine
