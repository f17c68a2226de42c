/*
 * Hands out and takes back the numbered slots of a machine's block and its method entries. The
 * value and owner vectors grow together, so one index serves both, and so do the method and call
 * vectors.
 */
#include "nodus/statemachine/run/SmBlock.h"

#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/storage/SmParameter.h"

namespace Nodus::StateMachine {

SmBlock::Slot SmBlock::Allocate() {
    if (!mFree.empty()) {
        const Slot slot = mFree.back();
        mFree.pop_back();
        return slot;
    }
    return AllocateRange(1);
}

SmBlock::Slot SmBlock::AllocateRange(std::size_t count) {
    const std::size_t first = mValues.size();
    // Subtracting keeps the test free of overflow: with 65530 slots held, a count of 6 exceeds the
    // 5 left and throws.
    if (count > MaxSlots - first) throw SmException("the machine holds too many values");
    mValues.resize(first + count, 0u);
    mOwners.resize(first + count, nullptr);
    // Room for every slot to come back, so that freeing (a machine disposed in a step) never allocates.
    if (mFree.capacity() < mValues.capacity()) mFree.reserve(mValues.capacity());
    return static_cast<Slot>(first);
}

void SmBlock::Free(Slot slot) {
    if (slot >= mValues.size()) return;
    // Zeroed here because Allocate hands out a reused slot as it finds it.
    mValues[slot] = 0u;
    mOwners[slot] = nullptr;
    mFree.push_back(slot);
}

void SmBlock::SetOwner(Slot slot, SmParameter* parameter) {
    mOwners[slot] = parameter;
}

void SmBlock::Report(Slot slot) const {
    // A slot without an owner, such as a constant's, reports nothing.
    if (SmParameter* parameter = mOwners[slot]) parameter->ReportWorkingValue(parameter->GetValue());
}

SmBlock::Slot SmBlock::AddMethod(SmMethod& method) {
    if (mMethods.size() >= MaxSlots) throw SmException("the machine holds too many methods");
    mMethods.push_back(&method);
    mCalls.emplace_back();
    return static_cast<Slot>(mMethods.size() - 1);
}

void SmBlock::RemoveMethod(Slot index) {
    if (index >= mMethods.size()) return;
    mMethods[index] = nullptr;
    mCalls[index] = Calls{};
}

} // namespace Nodus::StateMachine
