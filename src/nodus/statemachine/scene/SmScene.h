#pragma once

#include "nodus/containers/Allocator.h"
#include "nodus/containers/LnkList.h"
#include "nodus/containers/ObserverList.h"
#include "nodus/statemachine/SmNetScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/ISmObserver.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Nodus::StateMachine {

// The machines of one level. It makes machines from definition texts, hands
// out handles, and updates its machines once per fixed step in creation
// order. Neither creation nor disposal is accepted during the update. The
// count of references is 1 for the owner plus 1 per live machine.
class SmScene : public SmNetScene {
public:
    // Told of a machine whose update failed; the machines after it still run.
    using FailureHandler = std::function<void(const SmMachine& machine, std::exception_ptr error)>;

    SmScene();
    ~SmScene() override;

    // Fails while machines are left: a level checks a fresh scene with it.
    void CreateScene() const;

    // A machine named `name` from the definition text, updated every step,
    // with `target` as its first target.
    std::unique_ptr<ISmMachine> CreateMachine(Object& target, const std::string& name,
                                              const std::string& data);
    // The same, but run only when the manual control says so.
    std::unique_ptr<ISmMachine> CreateMachine(Object& target, const std::string& name,
                                              const std::string& data, SmManualControl& manualControl);
    // A further handle on the first machine whose first target is the parent.
    std::unique_ptr<ISmMachine> GetMachine(Object& target, const Object& parentTarget);
    std::unique_ptr<ISmMachine> GetMachine(Object& target, const std::string& name);

    SmMachine* FindMachine(std::string_view nameMachine) const;
    SmMachine* FindMachine(std::int32_t idMachine) const override;
    // The live machines in creation order.
    const std::vector<std::unique_ptr<SmMachine>>& Machines() const { return mMachines; }

    // With work, updates every machine and the manual queue; viewers would be
    // served either way. A machine whose update fails goes to the failure
    // handler and the others run on; without a handler the first failure is
    // raised again once every machine has had its update.
    void Update(bool work);
    void SetFailureHandler(FailureHandler handler) { mFailureHandler = std::move(handler); }

    bool Debug() const { return mDebug; }
    void SetDebug(bool value);
    // Observers see machines come and go, their packets and every update; none
    // by default. One attached while debugging is on reads Debug() itself. False
    // when it was attached already.
    bool AddObserver(ISmObserver& observer) { return mObservers.Add(observer); }
    // False when it was not attached.
    bool RemoveObserver(ISmObserver& observer) { return mObservers.Remove(observer); }
    const Containers::ObserverList<ISmObserver>& Observers() const { return mObservers; }

    // The owner's release; acts once.
    void Dispose();
    std::int32_t Ref() const { return mRef; }
    // At 0 the debug mode ends.
    void SetRef(std::int32_t value);

    // The id given to the last machine created.
    std::int32_t Id() const { return mId; }
    std::int32_t GetId() { return ++mId; }

    void DestroyMachine(SmMachine& machine) override;
    void RemoveConstUpdate(SmMachine& machine);
    void RemoveManualControlUpdate(SmMachine& machine);
    void AddInQueue(SmManualControl& machine);
    void RemoveInQueue(SmManualControl& machine);

    void SendCommand(SmNetCommands command, std::int32_t idMachine, std::int32_t idComponent,
                     Variant::Var data) override;

    // "Machines: " and the number of live machines.
    std::string ToString() const override;

    // Loads a machine from a definition text; each distinct text is read once
    // per process and its tree shared by every machine made from it.
    static void Parse(SmMachine& machine, const std::string& data);
    // The cached tree of a text, or none.
    static Variant::Var CachedDefinition(const std::string& data);
    static void ResetCache();

private:
    using ManualNode = Containers::LnkListNode<SmManualControl*>;

    std::unique_ptr<ISmMachine> Create(Object& target, const std::string& name, const std::string& data,
                                       SmManualControl* manualControl);
    // The machine's update, its failure handed on or kept in `unhandled`.
    template <class Run> void Guard(const SmMachine* machine, Run&& run, std::exception_ptr& unhandled);
    // Removals asked for during the update leave empty nodes, taken out here.
    void FlushRemovals();
    void FreeRetired();

    // First, so that it outlives the machines.
    Containers::ObserverList<ISmObserver> mObservers;
    bool mDispose = false;
    bool mDebug = false;
    std::vector<std::unique_ptr<SmMachine>> mMachines;
    Allocator<ManualNode> AllocatorManualControlNodes;
    // The machines updated every step, in creation order, side by side so
    // that the update walks them in order and asks for the memory of the
    // ones ahead. One removed during the update leaves an empty entry.
    std::vector<SmMachine*> mConstUpdate;
    bool mConstUpdateHoles = false;
    Containers::LnkList<SmManualControl*> mManualControl;
    std::vector<ManualNode*> mRemovedManualNodes;
    // Machines that disposed themselves, freed at the next safe point.
    std::vector<std::unique_ptr<SmMachine>> mRetired;
    FailureHandler mFailureHandler;
    std::int32_t mId = 0;
    std::int32_t mRef = 1;
};

} // namespace Nodus::StateMachine
