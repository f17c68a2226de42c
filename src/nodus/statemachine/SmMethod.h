#pragma once

#include "nodus/statemachine/SmFwd.h"
#include "nodus/statemachine/SmMethodResolver.h"
#include "nodus/statemachine/parser/operations/IData.h"
#include "nodus/statemachine/storage/SmIReference.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Nodus::StateMachine {

// One named method slot of a machine, shared by every program that calls the
// name. It calls the method of that name of every target that offers one, in
// the order of the machine's targets; with none it does nothing.
class SmMethod final : public ICall, public SmIReference {
public:
    // Takes the next method index of the storage's block.
    SmMethod(SmStorage& storage, std::string name);
    SmMethod(const SmMethod&) = delete;
    SmMethod& operator=(const SmMethod&) = delete;
    ~SmMethod() override;

    const std::string& Name() const { return mName; }
    // The index by which compiled code calls the slot.
    std::uint16_t Index() const { return mIndex; }

    void Call() override { CallFrom(0); }
    // The callbacks from the one of that place on. Compiled code calls the
    // first itself, through the block, and then the rest here.
    void CallFrom(std::size_t first) {
        // A callback may change the machine's targets, which rebinds this slot:
        // each call is copied out first and the count is read on every pass.
        for (std::size_t i = first; i < mAction.size(); ++i) {
            const SmDelegate call = mAction[i];
            call();
        }
    }
    // The count of bound callbacks, one per target that offers the method.
    std::size_t Bound() const { return mAction.size(); }

    std::int32_t Ref() const override { return mRef; }
    // The first count binds the slot; the count falling to 0 removes it from
    // its storage, which frees it: nothing may touch it after that write.
    void SetRef(std::int32_t value) override;

    // Binds the slot to the machine's current targets, through the method resolver of the machine's scene;
    // with none, no target offers a method.
    void TargetsChanged();
    // Drops the bound calls and the storage, when the storage goes.
    void Dispose();

    // "void Name()".
    std::string ToString() const;

private:
    // Drops the bound calls, and the block's copy of the first.
    void Unbind();

    std::vector<SmDelegate> mAction;
    SmStorage* mStorage;
    SmBlock* mBlock;
    std::uint16_t mIndex;
    std::int32_t mRef = 0;
    const std::string mName;
};

} // namespace Nodus::StateMachine
