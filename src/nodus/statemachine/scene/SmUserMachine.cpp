/*
 * Implements one target's handle on a machine: it passes parameter access to the machine's storage
 * and keeps the cells it gave out counted as in use. The handle ends either from its own side,
 * through Dispose or the destructor, or from the machine's side, through Detach. Both ways give
 * the counts back exactly once.
 */
#include "nodus/statemachine/scene/SmUserMachine.h"

#include "nodus/base/Exceptions.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/SmNetScene.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/storage/SmStorage.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <algorithm>
#include <utility>

namespace Nodus::StateMachine {

SmUserMachine::SmUserMachine(SmMachine& machine, Object& target) : mMachine(&machine), mTarget(&target) {
    machine.AddUser(target);
    machine.AttachHandle(*this);
}

// Calls Release and not Dispose, because Dispose throws during an update and a throwing destructor
// would end the program.
SmUserMachine::~SmUserMachine() {
    Release();
}

SmMachine& SmUserMachine::Live() const {
    if (mMachine == nullptr) throw ObjectDisposedException("the machine handle is disposed");
    return *mMachine;
}

// A cell is counted once per handle: asking twice for the same parameter raises its Ref by 1, not
// 2, which matches the single decrement in ReleaseCounts.
template <class Cell> Cell& SmUserMachine::Counted(Cell& cell) {
    if (std::find(mCounted.begin(), mCounted.end(), &cell) == mCounted.end()) {
        mCounted.push_back(&cell);
        cell.SetRef(cell.Ref() + 1);
    }
    return cell;
}

SmFloat& SmUserMachine::GetFloat(const std::string& name) {
    return Counted(Live().Storage().GetFloat(name));
}

SmFloat& SmUserMachine::GetFloat(const std::string& name, float value) {
    return Counted(Live().Storage().GetFloat(name, value));
}

SmInt& SmUserMachine::GetInt(const std::string& name) {
    return Counted(Live().Storage().GetInt(name));
}

SmInt& SmUserMachine::GetInt(const std::string& name, std::int32_t value) {
    return Counted(Live().Storage().GetInt(name, value));
}

SmBool& SmUserMachine::GetBool(const std::string& name) {
    return Counted(Live().Storage().GetBool(name));
}

SmBool& SmUserMachine::GetBool(const std::string& name, bool value) {
    return Counted(Live().Storage().GetBool(name, value));
}

// Returns a value and no cell, so nothing is counted.
Param SmUserMachine::operator[](const std::string& name) const {
    return Live().Storage()[name];
}

void SmUserMachine::SetValue(const std::string& name, Param value) {
    Live().Storage().SetValue(name, value);
}

void SmUserMachine::Dispose() {
    if (mDispose) return;
    if (mMachine != nullptr && mMachine->Scene() != nullptr && mMachine->Scene()->InsideUpdate()) {
        throw SmException("you cannot destroy the machine inside the update function");
    }
    Release();
}

void SmUserMachine::Release() {
    if (mDispose) return;
    // Set before anything else, so that a call coming back from the machine during the release
    // does nothing.
    mDispose = true;
    SmMachine* machine = std::exchange(mMachine, nullptr);
    Object* target = std::exchange(mTarget, nullptr);
    if (machine == nullptr) return;
    // The cells belong to the machine's storage, so their counts must be given back before
    // RemoveUser can bring the machine down.
    ReleaseCounts();
    machine->DetachHandle(*this);
    // The machine may dispose itself here; nothing of it is used afterwards.
    machine->RemoveUser(*target);
}

// Does not call RemoveUser, unlike Release. Afterwards Dispose does nothing and parameter access
// throws ObjectDisposedException.
void SmUserMachine::Detach() {
    ReleaseCounts();
    mMachine = nullptr;
    mTarget = nullptr;
    mDispose = true;
}

void SmUserMachine::ReleaseCounts() {
    for (SmIReference* cell : mCounted) cell->SetRef(cell->Ref() - 1);
    mCounted.clear();
}

} // namespace Nodus::StateMachine
