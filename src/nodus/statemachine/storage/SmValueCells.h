#pragma once

#include "nodus/base/Param.h"
#include "nodus/statemachine/parser/operations/IData.h"
#include "nodus/statemachine/run/SmBlock.h"
#include "nodus/statemachine/storage/SmIReference.h"
#include "nodus/statemachine/storage/SmParameter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Nodus::StateMachine {

// The working value of one parameter. The same cell is what compiled programs
// bind and what level objects keep as their handle, so a write is seen by
// everybody at once.
template <class T, class GetSet> class SmValueCell : public GetSet, public SmIReference {
public:
    using Value = T;

    // Takes a slot of the machine's block, which holds the value from then on.
    SmValueCell(SmParameter& parameter, SmBlock& block, T value)
        : mParameter(parameter), mBlock(block), mSlot(block.Allocate()) {
        mBlock.Set<T>(mSlot, value);
        mBlock.SetOwner(mSlot, &parameter);
    }
    SmValueCell(const SmValueCell&) = delete;
    SmValueCell& operator=(const SmValueCell&) = delete;
    ~SmValueCell() override { mBlock.Free(mSlot); }

    T Get() const final { return mBlock.Get<T>(mSlot); }
    // Every write is reported while a viewer watches, unchanged values too.
    void Set(T value) final {
        mBlock.Set<T>(mSlot, value);
        mParameter.ReportWorkingValue(Param(value));
    }

    std::int32_t Ref() const final { return mParameter.Ref(); }
    void SetRef(std::int32_t value) final { mParameter.SetRef(value); }

    SmParameter& Parameter() const { return mParameter; }
    SmBlock::Slot Slot() const { return mSlot; }

private:
    SmParameter& mParameter;
    SmBlock& mBlock;
    const SmBlock::Slot mSlot;
};

class SmBool final : public SmValueCell<bool, IBoolGetSet> {
public:
    using SmValueCell::SmValueCell;
};

class SmInt final : public SmValueCell<std::int32_t, IIntGetSet> {
public:
    using SmValueCell::SmValueCell;
};

class SmFloat final : public SmValueCell<float, IFloatGetSet> {
public:
    using SmValueCell::SmValueCell;
};

// A parameter of one type with its cell. The cell starts with the working
// value when one is given (a full save loaded back), else the starting value.
template <class Cell> class SmTypedParameter final : public SmParameter {
public:
    using Value = typename Cell::Value;

    SmTypedParameter(SmMachine& machine, SmBlock& block, std::string name, SmAccess access,
                     std::optional<std::string> destination, Param startingValue,
                     std::optional<Param> workingValue)
        : SmParameter(machine, std::move(name), access, std::move(destination), startingValue),
          mValue(*this, block, static_cast<Value>(workingValue ? *workingValue : startingValue)) {}

    Cell& GetData() override { return mValue; }
    SmIReference& Reference() override { return mValue; }
    SmBlock::Slot Slot() const override { return mValue.Slot(); }
    void SetValue(Param value) override { mValue.Set(static_cast<Value>(value)); }
    Param GetValue() const override { return Param(mValue.Get()); }

private:
    Cell mValue;
};

using SmBoolParameter = SmTypedParameter<SmBool>;
using SmIntParameter = SmTypedParameter<SmInt>;
using SmFloatParameter = SmTypedParameter<SmFloat>;

} // namespace Nodus::StateMachine
