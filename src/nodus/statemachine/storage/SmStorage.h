#pragma once

#include "nodus/base/Param.h"
#include "nodus/statemachine/SmFwd.h"
#include "nodus/statemachine/run/SmBlock.h"
#include "nodus/statemachine/storage/SmAccess.h"
#include "nodus/step/Step.h"
#include "nodus/variant/Var.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Nodus::StateMachine {

// A machine's variables and method slots. Lookups by name happen only when a
// handle is taken or a program is bound; the step reads and writes the cells.
// Every storage starts with the float "DeltaTime", the length of one step.
class SmStorage {
public:
    static constexpr float DeltaTime = Nodus::Step::DeltaTime;

    explicit SmStorage(SmMachine& machine);
    SmStorage(const SmStorage&) = delete;
    SmStorage& operator=(const SmStorage&) = delete;
    ~SmStorage();

    // None once disposed.
    SmMachine* Machine() const { return mMachine; }
    std::int32_t Count() const { return static_cast<std::int32_t>(mParameters.size()); }
    // Creation order unless moved by an edit; the save order.
    const std::vector<std::unique_ptr<SmParameter>>& Parameters() const { return mParameters; }

    // The current value; a missing name fails with KeyNotFoundException.
    Param operator[](const std::string& name) const;
    // A value of another type fails with "variable type does not match current type: ".
    void SetValue(const std::string& name, Param value);

    // The parameter's cell; "parameter not found: " for a missing name,
    // InvalidCastException for a parameter of another type. With a value, the
    // cell is written first.
    SmBool& GetBool(const std::string& name);
    SmBool& GetBool(const std::string& name, bool value);
    SmInt& GetInt(const std::string& name);
    SmInt& GetInt(const std::string& name, std::int32_t value);
    SmFloat& GetFloat(const std::string& name);
    SmFloat& GetFloat(const std::string& name, float value);

    bool ContainsName(const std::string& name) const;
    // A missing name fails with KeyNotFoundException.
    SmParameter& GetSmParameter(const std::string& name) const;

    // A parameter typed by its starting value; "DeltaTime" again changes nothing.
    SmParameter& SysCreateParameter(const std::string& paramName, SmAccess access,
                                    std::optional<std::string> destination, Param startingValue,
                                    std::optional<Param> workingValue = std::nullopt);
    // Refuses a parameter still referenced and "DeltaTime"; hands the removed
    // parameter to the caller.
    std::unique_ptr<SmParameter> SysDestroyParameter(SmParameter& parameter);
    void SysChangeParameterIndex(SmParameter& parameter, std::int32_t delta);

    bool ContainsMethod(const std::string& name) const;
    // The slot of that name, made with count 0 when missing.
    SmMethod& GetSmMethod(const std::string& name);
    void DestroySmMethod(const std::string& name);
    // Rebinds every slot to the machine's targets.
    void TargetsChanged();

    void Load(const Variant::Var& node);
    Variant::Var Save(bool full) const;
    // Refuses while any parameter is still referenced, before it changes anything.
    void Dispose();

    // "Count: " and the number of parameters.
    std::string ToString() const;

    // The machine's values, constants, results and running state.
    SmBlock& Block() { return mBlock; }
    const SmBlock& Block() const { return mBlock; }

private:
    template <class Cell> Cell& GetCell(const std::string& name, const char* typeName);

    SmMachine* mMachine;
    // The machine's; it outlives the parameters and method slots.
    SmBlock& mBlock;
    std::unordered_map<std::string, SmParameter*> mParams;
    std::vector<std::unique_ptr<SmParameter>> mParameters;
    std::unordered_map<std::string, std::unique_ptr<SmMethod>> mMethods;
};

} // namespace Nodus::StateMachine
