#pragma once

#include "nodus/base/Param.h"
#include "nodus/statemachine/SmComponent.h"
#include "nodus/statemachine/storage/SmAccess.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Nodus::StateMachine {

class SmIReference;

// One typed variable of a machine. It owns exactly one value cell, made with
// it and kept for its life, which programs and level objects read and write.
class SmParameter : public SmComponent, public ISmName {
public:
    const std::string& Name() const override { return mName; }
    ParamType Type() const { return mStartingParam.Type(); }
    Param StartingParam() const { return mStartingParam; }
    // The texts of the starting and of the current value.
    std::string StartingValue() const { return mStartingParam.ToString(); }
    std::string WorkingValue() const { return GetValue().ToString(); }
    SmAccess Access() const { return mAccess; }
    const std::optional<std::string>& Destination() const { return mDestination; }

    // References held by bound programs and by handles.
    std::int32_t Ref() const { return mRef; }
    void SetRef(std::int32_t value) { mRef = value; }

    // The value cell: SmBool, SmInt or SmFloat.
    virtual IData& GetData() = 0;
    // The cell's count of references, and the slot of the block it holds.
    virtual SmIReference& Reference() = 0;
    virtual std::uint16_t Slot() const = 0;
    // Writes the cell; a value of another type fails as a checked Param read.
    virtual void SetValue(Param value) = 0;
    virtual Param GetValue() const = 0;

    // Edit requests: each sends its command to the viewers and changes nothing.
    void SetStartingValue(std::string_view text);
    void SetWorkingValue(std::string_view text);
    void SetAccess(SmAccess access);
    void SetDestination(const std::string& destination);
    void Destroy();
    void ChangeIndex(std::int32_t delta);

    // Applying operations, used by loading and by the protocol's handlers.
    void SysChangeStartingParameter(Param value);
    void SysChangeWorkingParameter(Param value);
    void SysChangeAccess(SmAccess access);
    void SysChangeDestination(std::optional<std::string> destination);
    void SysChangeIndex(std::int32_t delta);
    // Leaves the storage and the registry; the parameter is freed on return.
    void SysDestroy();

    // A new working value, reported while a viewer watches the machine.
    void ReportWorkingValue(Param value);

    Variant::Var Save(bool full) const override;
    // Type name, name and current value.
    std::string ToString() const override;

protected:
    SmParameter(SmMachine& machine, std::string name, SmAccess access, std::optional<std::string> destination,
                Param startingValue);

private:
    void RequireType(Param value) const;

    Param mStartingParam;
    SmAccess mAccess;
    std::optional<std::string> mDestination;
    const std::string mName;
    std::int32_t mRef = 0;
};

} // namespace Nodus::StateMachine
