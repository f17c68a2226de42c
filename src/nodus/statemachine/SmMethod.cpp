/*
 * Ties a named slot to the callbacks of the machine's targets and mirrors the first of them, with
 * the total count, into the storage's block. The reference count drives this: a write of 1 binds,
 * a write of 0 unbinds and has the storage destroy the slot.
 */
#include "nodus/statemachine/SmMethod.h"

#include "nodus/statemachine/SmNetScene.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/storage/SmStorage.h"

#include <cstddef>
#include <utility>

namespace Nodus::StateMachine {

// AddMethod runs before mName is built, as members initialise in declaration order, so it must not
// read the name.
SmMethod::SmMethod(SmStorage& storage, std::string name)
    : mStorage(&storage), mBlock(&storage.Block()), mIndex(storage.Block().AddMethod(*this)),
      mName(std::move(name)) {}

SmMethod::~SmMethod() {
    mBlock->RemoveMethod(mIndex);
}

void SmMethod::SetRef(std::int32_t value) {
    mRef = value;
    if (value == 1) TargetsChanged();
    if (mRef == 0 && mStorage != nullptr) {
        Unbind();
        SmStorage* storage = std::exchange(mStorage, nullptr);
        // A copy, because mName dies with this slot during the call below.
        const std::string name = mName;
        storage->DestroySmMethod(name);
    }
}

void SmMethod::Unbind() {
    mAction.clear();
    mBlock->SetCalls(mIndex, SmDelegate{}, 0);
}

void SmMethod::TargetsChanged() {
    // Unbinding first means that each early return below leaves the slot empty rather than bound
    // to former targets.
    Unbind();
    if (mStorage == nullptr || mStorage->Machine() == nullptr) return;
    const SmMachine& machine = *mStorage->Machine();
    const SmMethodResolver* resolver =
        machine.Scene() != nullptr ? machine.Scene()->MethodResolver() : nullptr;
    if (resolver == nullptr) return;
    for (Object* target : machine.Targets()) {
        if (const SmMethodCall* method = resolver->FindMethod(*target, mName))
            mAction.emplace_back(target, method);
    }
    if (!mAction.empty()) mBlock->SetCalls(mIndex, mAction.front(), mAction.size());
}

void SmMethod::Dispose() {
    Unbind();
    mStorage = nullptr;
}

std::string SmMethod::ToString() const {
    return "void " + mName + "()";
}

} // namespace Nodus::StateMachine
