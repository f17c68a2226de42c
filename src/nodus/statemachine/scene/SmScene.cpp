/*
 * Builds state machines from JSON definition texts, runs them in each working update and takes
 * them out when they are destroyed. A machine joins either the list walked at every working update
 * or, through its manual control, a queue holding just the controls enqueued at the time. During
 * that walk a removal only blanks its entry, and the blanks are swept once the walk ends. A
 * destroyed machine leaves the lists at once, but its memory stays until a later point where none
 * of its code can be on the call stack.
 */
#include "nodus/statemachine/scene/SmScene.h"

#include "nodus/statemachine/run/SmRunProgram.h"

#include "nodus/base/Object.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/scene/SmManualControl.h"
#include "nodus/statemachine/scene/SmUserMachine.h"

#include <algorithm>
#include <utility>

namespace Nodus::StateMachine {

using Variant::Var;

namespace {

// A parsed definition and the flat program of the machines made from it.
struct Definition {
    Var Tree;
    std::shared_ptr<const SmRunProgram> Program;
};

// The map is thread_local, so a text is parsed once on each thread that uses it and needs no lock.
std::unordered_map<std::string, Definition>& Cache() {
    thread_local std::unordered_map<std::string, Definition> cache;
    return cache;
}

} // namespace

SmScene::SmScene()
    : AllocatorManualControlNodes(Containers::LnkList<SmManualControl*>::CreateNodeAllocator()),
      mManualControl(&AllocatorManualControlNodes) {}

// Manual controls belong to level objects and may outlive the scene. Clearing their links here
// makes their own destructors do nothing, instead of reaching for a queue node, scene or machine
// that is gone.
SmScene::~SmScene() {
    for (const auto& machine : mMachines) {
        if (SmManualControl* control = machine->ManualControl()) {
            control->mNode = nullptr;
            control->mFrameCount = 0;
            control->SetScene(nullptr);
            control->SetMachine(nullptr);
        }
    }
}

void SmScene::CreateScene() const {
    if (!mMachines.empty()) throw SmException("not all created machines were destroyed from the scene");
}

std::unique_ptr<ISmMachine> SmScene::CreateMachine(Object& target, const std::string& name,
                                                   const std::string& data) {
    return Create(target, name, data, nullptr);
}

std::unique_ptr<ISmMachine> SmScene::CreateMachine(Object& target, const std::string& name,
                                                   const std::string& data, SmManualControl& manualControl) {
    return Create(target, name, data, &manualControl);
}

// The order keeps a failure from leaving traces: the checks come first, and the definition is
// parsed before the machine is listed, so a bad text costs no more than an id. The reference count
// and the update lists are touched only once the handle exists.
std::unique_ptr<ISmMachine> SmScene::Create(Object& target, const std::string& name, const std::string& data,
                                            SmManualControl* manualControl) {
    if (mInsideUpdate) throw SmException("you cannot create the machine inside the update function");
    if (FindMachine(name) != nullptr) throw SmException("already defined: " + name);
    if (manualControl != nullptr && manualControl->Machine() != nullptr) {
        throw InvalidOperationException("the manual control already drives a machine");
    }
    FreeRetired();
    auto made = std::make_unique<SmMachine>(*this, name, GetId(), &target);
    Parse(*made, data);
    SmMachine& machine = *made;
    mMachines.push_back(std::move(made));
    std::unique_ptr<ISmMachine> handle;
    try {
        handle = std::make_unique<SmUserMachine>(machine, target);
    } catch (...) {
        // The new machine is still the last entry, so this takes out exactly that one.
        mMachines.pop_back();
        throw;
    }
    ++mRef;
    if (manualControl != nullptr) {
        manualControl->SetScene(this);
        manualControl->SetMachine(&machine);
        machine.SetManualControl(manualControl);
    } else {
        mConstUpdate.push_back(&machine);
    }
    mObservers.Notify([&](ISmObserver& observer) { observer.OnMachineCreated(machine); });
    return handle;
}

// Targets are compared by address, and a machine without targets is passed over.
std::unique_ptr<ISmMachine> SmScene::GetMachine(Object& target, const Object& parentTarget) {
    for (const auto& machine : mMachines) {
        if (!machine->Targets().empty() && machine->Targets().front() == &parentTarget) {
            return std::make_unique<SmUserMachine>(*machine, target);
        }
    }
    throw SmException("state machine for object: " + parentTarget.ToString() + " not found");
}

std::unique_ptr<ISmMachine> SmScene::GetMachine(Object& target, const std::string& name) {
    return std::make_unique<SmUserMachine>(*NotFound(mMachines, name), target);
}

SmMachine* SmScene::FindMachine(std::string_view nameMachine) const {
    return Find(mMachines, nameMachine);
}

SmMachine* SmScene::FindMachine(std::int32_t idMachine) const {
    for (const auto& machine : mMachines) {
        if (machine->Id() == idMachine) return machine.get();
    }
    return nullptr;
}

// Without a handler only the first failure is kept and later ones are dropped. What the handler
// itself throws is not caught here and ends the update early.
template <class Run>
void SmScene::Guard(const SmMachine* machine, Run&& run, std::exception_ptr& unhandled) {
    try {
        run();
    } catch (...) {
        if (mFailureHandler && machine != nullptr) {
            mFailureHandler(*machine, std::current_exception());
        } else if (!unhandled) {
            unhandled = std::current_exception();
        }
    }
}

void SmScene::Update(bool work) {
    std::exception_ptr unhandled;
    if (work) {
        mInsideUpdate = true;
        // Also on the way out of a failing handler.
        struct EndUpdate {
            SmScene& scene;
            ~EndUpdate() {
                scene.mInsideUpdate = false;
                scene.FlushRemovals();
            }
        } endUpdate{*this};
        // Machines are neither made nor added during the update, so the
        // count holds. The memory of the machines ahead is asked for while
        // this one runs: the fields three ahead, which tell where the block
        // two ahead lies.
        const std::size_t count = mConstUpdate.size();
        // With five machines, step 0 asks for the fields of machine 3 and the block of machine 2;
        // step 1 asks for the block of machine 3, whose fields were requested one step before.
        for (std::size_t i = 0; i < count; ++i) {
            if (i + 3 < count && mConstUpdate[i + 3] != nullptr) mConstUpdate[i + 3]->PrefetchFields();
            if (i + 2 < count && mConstUpdate[i + 2] != nullptr) mConstUpdate[i + 2]->PrefetchBlock();
            if (SmMachine* machine = mConstUpdate[i]) Guard(machine, [machine] { machine->Update(); }, unhandled);
        }
        // The next node is read before the call. With A and B queued, a control added during A's
        // call is still reached in this walk, while one added during B's call waits for the next
        // update, since the end was already read.
        for (ManualNode* node = mManualControl.GetHead(); node != nullptr;) {
            ManualNode* next = node->Next;
            if (SmManualControl* control = node->Value)
                Guard(control->Machine(), [control] { control->Call(); }, unhandled);
            node = next;
        }
    }
    // The walk is over, so no machine's update is running and the retired ones can go. This also
    // happens when the scene is held.
    FreeRetired();
    mObservers.Notify([&](ISmObserver& observer) { observer.OnUpdate(work); });
    if (unhandled) std::rethrow_exception(unhandled);
}

void SmScene::SetDebug(bool value) {
    if (value == mDebug) return;
    mDebug = value;
    mObservers.Notify([&](ISmObserver& observer) { observer.OnDebug(value); });
}

void SmScene::Dispose() {
    if (mDispose) return;
    mDispose = true;
    SetRef(mRef - 1);
}

// A fresh scene stands at 1 and two machines make it 3. The owner's Dispose gives 2, and debugging
// ends only when both machines have gone too.
void SmScene::SetRef(std::int32_t value) {
    mRef = value;
    if (value == 0) SetDebug(false);
}

// Moving the pointer to the retired list keeps the object alive, so the observers can still read
// it although lookups no longer find it. A machine that is not listed returns early and lowers the
// count no second time.
void SmScene::DestroyMachine(SmMachine& machine) {
    RemoveConstUpdate(machine);
    RemoveManualControlUpdate(machine);
    const auto it = std::find_if(mMachines.begin(), mMachines.end(),
                                 [&](const std::unique_ptr<SmMachine>& m) { return m.get() == &machine; });
    if (it == mMachines.end()) return;
    // The machine is still on the call stack: it is freed later.
    mRetired.push_back(std::move(*it));
    mMachines.erase(it);
    mObservers.Notify([&](ISmObserver& observer) { observer.OnMachineDestroyed(machine); });
    SetRef(mRef - 1);
}

void SmScene::RemoveConstUpdate(SmMachine& machine) {
    const auto it = std::find(mConstUpdate.begin(), mConstUpdate.end(), &machine);
    if (it == mConstUpdate.end()) return;
    // Erasing during the walk would shift the entries under its index: with three machines, two
    // would remain while the loop still counts to 3.
    if (mInsideUpdate) {
        *it = nullptr;
        mConstUpdateHoles = true;
    } else {
        mConstUpdate.erase(it);
    }
}

void SmScene::RemoveManualControlUpdate(SmMachine& machine) {
    SmManualControl* control = machine.ManualControl();
    if (control == nullptr) return;
    // This must come before the scene is cleared, because the control leaves the queue through its
    // scene pointer; otherwise its node would stay behind.
    control->Remove();
    control->SetScene(nullptr);
    control->SetMachine(nullptr);
}

void SmScene::AddInQueue(SmManualControl& machine) {
    machine.mNode = mManualControl.AddLast(&machine);
}

void SmScene::RemoveInQueue(SmManualControl& machine) {
    // Taking the node out of the control first means a repeated call finds null and cannot remove
    // the same node twice.
    ManualNode* node = std::exchange(machine.mNode, nullptr);
    machine.mFrameCount = 0;
    if (node == nullptr) return;
    if (mInsideUpdate) {
        // The walk may already hold this node as its next one, so it stays linked and empty until
        // the sweep.
        node->Value = nullptr;
        mRemovedManualNodes.push_back(node);
    } else {
        mManualControl.Remove(node);
    }
}

// Runs after the inside-update flag is cleared and both walks have ended, also when a failure
// handler threw.
void SmScene::FlushRemovals() {
    if (mConstUpdateHoles) {
        std::erase(mConstUpdate, nullptr);
        mConstUpdateHoles = false;
    }
    for (ManualNode* node : mRemovedManualNodes) mManualControl.Remove(node);
    mRemovedManualNodes.clear();
}

void SmScene::FreeRetired() {
    mRetired.clear();
}

void SmScene::SendCommand(SmNetCommands command, std::int32_t idMachine, std::int32_t idComponent, Var data) {
    mObservers.Notify(
        [&](ISmObserver& observer) { observer.OnCommand(command, idMachine, idComponent, data); });
}

std::string SmScene::ToString() const {
    return "Machines: " + Conversion::ToString(static_cast<std::int32_t>(mMachines.size()));
}

void SmScene::Parse(SmMachine& machine, const std::string& data) {
    auto& cache = Cache();
    auto it = cache.find(data);
    // The text is parsed before the entry is made, so a text that fails to parse leaves nothing in
    // the cache. The program starts as null.
    if (it == cache.end()) it = cache.emplace(data, Definition{Var::LoadFromStringJson(data), nullptr}).first;
    machine.Load(it->second.Tree);
    machine.ShareRunProgram(it->second.Program);
}

// Looks only in the calling thread's cache and never parses; an unknown text gives a null value.
Var SmScene::CachedDefinition(const std::string& data) {
    const auto& cache = Cache();
    const auto it = cache.find(data);
    return it == cache.end() ? Var(nullptr) : it->second.Tree;
}

// Empties the calling thread's cache alone; other threads keep theirs.
void SmScene::ResetCache() {
    Cache().clear();
}

} // namespace Nodus::StateMachine
