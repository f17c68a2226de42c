/*
 * Keeps a state's programs and its links to transitions, and marks the machine's flat program
 * stale when a link is added, removed or moved. A transition's priority is its index in the output
 * list, so those same edits number the outputs anew. The links are plain pointers that own
 * nothing. The Sys methods act through the layer or on the list itself, while Rename and Destroy
 * send a command and leave the state's data as it is.
 */
#include "nodus/statemachine/model/SmState.h"

#include "nodus/statemachine/model/SmMachine.h"

#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmTransition.h"

#include <algorithm>
#include <utility>

namespace Nodus::StateMachine {

using Variant::Var;

SmState::SmState(SmMachine& machine, SmLayer& layer, std::string name, std::int32_t x, std::int32_t y,
                 std::int32_t width, std::int32_t height)
    : SmVisualComponent(machine, layer, SmVisualComponentType::State, x, y, width, height),
      mPause(machine, "Pause", name == Any), mOnEnter(machine, "OnEnter"), mOnUpdate(machine, "OnUpdate"),
      mOnExit(machine, "OnExit"), mOnAbort(machine, "OnAbort"), mOnFinally(machine, "OnFinally") {
    // IsAny() reads mName, so the name must be stored before the test below. The initializer list
    // had to compare the parameter instead, while it still held the text.
    mName = std::move(name);
    if (IsAny()) {
        // The three programs left out of this list still exist as members, and Load and Dispose
        // handle them as for other states.
        mActions = {&mOnEnter, &mOnUpdate, &mPause};
    } else {
        mActions = {&mOnEnter, &mOnUpdate, &mOnExit, &mOnAbort, &mOnFinally};
    }
}

void SmState::AddOutputTransition(SmTransition& transition) {
    mOutputTransitions.push_back(&transition);
    // The index after the append is the priority: a third output makes the size 3 and gets
    // priority 2.
    transition.SetPriority(static_cast<std::int32_t>(mOutputTransitions.size()) - 1);
    OnPropertyChanged("OutputTransitions");
    if (SmMachine* machine = Machine()) machine->InvalidateRun();
}

void SmState::AddInputTransition(SmTransition& transition) {
    mInputTransitions.push_back(&transition);
    OnPropertyChanged("InputTransitions");
    if (SmMachine* machine = Machine()) machine->InvalidateRun();
}

void SmState::RemoveOutputTransition(SmTransition& transition) {
    std::erase(mOutputTransitions, &transition);
    // Closes the gap: when priority 1 of 0, 1, 2 is removed, the former 2 becomes 1. Every output
    // left in the list is written to, so each must still be alive.
    for (std::size_t i = 0; i < mOutputTransitions.size(); ++i) {
        mOutputTransitions[i]->SetPriority(static_cast<std::int32_t>(i));
    }
    OnPropertyChanged("OutputTransitions");
    if (SmMachine* machine = Machine()) machine->InvalidateRun();
}

void SmState::RemoveInputTransition(SmTransition& transition) {
    std::erase(mInputTransitions, &transition);
    OnPropertyChanged("InputTransitions");
    if (SmMachine* machine = Machine()) machine->InvalidateRun();
}

void SmState::SetName(std::string name) {
    mName = std::move(name);
    OnPropertyChanged("Name");
    // Runs after mName is stored, because each transition reads its ends' names afresh: renaming
    // Idle to Wait turns "Idle->Run" into "Wait->Run".
    for (SmTransition* transition : mInputTransitions) transition->SysUpdateName();
    for (SmTransition* transition : mOutputTransitions) transition->SysUpdateName();
}

void SmState::SysRename(const std::string& stateName) {
    Layer()->SysRenameState(*this, stateName);
}

void SmState::SysDestroy() {
    Layer()->SysDestroyState(*this);
}

void SmState::SysChangeOutputTransitionIndex(SmTransition& transition, std::int32_t delta) {
    if (delta == 0 || mOutputTransitions.size() < 2) return;
    const auto it = std::find(mOutputTransitions.begin(), mOutputTransitions.end(), &transition);
    if (it == mOutputTransitions.end()) return;
    const std::size_t from = static_cast<std::size_t>(it - mOutputTransitions.begin());
    std::size_t to = from;
    // Just the sign of delta counts, so 5 moves one place, like 1. At either end of the list "to"
    // stays equal to "from" and the order does not change.
    if (delta < 0 && from > 0) to = from - 1;
    if (delta > 0 && from + 1 < mOutputTransitions.size()) to = from + 1;
    std::swap(mOutputTransitions[from], mOutputTransitions[to]);
    for (std::size_t i = 0; i < mOutputTransitions.size(); ++i)
        mOutputTransitions[i]->SetPriority(static_cast<std::int32_t>(i));
    // After the swap the slot "from" holds the neighbour that was passed. With outputs A, B, C,
    // moving B by -1 gives B, A, C, and the layer is handed B and A. At an end of the list it is
    // handed the same transition twice.
    Layer()->SwapTransitions(transition, *mOutputTransitions[from]);
    OnPropertyChanged("OutputTransitions");
    if (SmMachine* machine = Machine()) machine->InvalidateRun();
}

void SmState::Rename(const std::optional<std::string>& stateName) {
    OnPropertyChanged("Name");
    Machine()->SendCommand(SmNetCommands::RenameState, *this, {Var(TrimmedText(stateName))});
}

void SmState::Destroy() {
    Machine()->SendCommand(SmNetCommands::DestroyState, *this, {});
}

void SmState::Dispose() {
    if (mDispose) return;
    mDispose = true;
    mPause.Dispose();
    mOnEnter.Dispose();
    mOnUpdate.Dispose();
    mOnExit.Dispose();
    mOnAbort.Dispose();
    mOnFinally.Dispose();
    // Drops the pointers without disposing the transitions. One that detaches itself later finds
    // nothing to erase.
    mOutputTransitions.clear();
    mInputTransitions.clear();
    SmVisualComponent::Dispose();
}

void SmState::Load(const Var& node) {
    SmVisualComponent::Load(node);
    mPause.Load(node.Find("Pause"));
    mOnEnter.Load(node.Find("OnEnter"));
    mOnUpdate.Load(node.Find("OnUpdate"));
    mOnExit.Load(node.Find("OnExit"));
    mOnAbort.Load(node.Find("OnAbort"));
    mOnFinally.Load(node.Find("OnFinally"));
}

Var SmState::Save(bool full) const {
    Var tree = SmVisualComponent::Save(full);
    SaveActions(tree, full);
    return tree;
}

} // namespace Nodus::StateMachine
