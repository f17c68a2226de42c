/*
 * Keeps a machine's parameters in two structures that must change together: mParameters owns them
 * and fixes their order, mParams finds them by name through plain pointers. Creating fills both
 * and destroying empties both, while a reorder touches only the list. The values themselves sit in
 * the machine's block, reached through each parameter's cell. Method slots are made on first
 * request and kept in a map of their own. Removal and disposal rest on the reference counts, which
 * the users of a cell must raise themselves.
 */
#include "nodus/statemachine/storage/SmStorage.h"

#include "nodus/base/ConversionParam.h"
#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/SmMethod.h"
#include "nodus/statemachine/SmNetScene.h"
#include "nodus/statemachine/SmVarReading.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/storage/ConversionSmAccess.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/variant/ConversionVariantValues.h"

#include <algorithm>
#include <utility>

namespace Nodus::StateMachine {

using Variant::Var;

namespace {

// Used only for the text of a failed cast. Float shares the final return, as it shares the default
// branch in SysCreateParameter.
const char* CellName(ParamType type) {
    switch (type) {
    case ParamType::Bool:
        return "SmBool";
    case ParamType::Int:
        return "SmInt";
    case ParamType::Float:
        break;
    }
    return "SmFloat";
}

[[noreturn]] void ThrowMissingKey(const std::string& name) {
    throw KeyNotFoundException("The given key '" + name + "' was not present in the dictionary.");
}

} // namespace

// The machine's block must already exist, since creating "DeltaTime" takes a slot from it at once.
SmStorage::SmStorage(SmMachine& machine) : mMachine(&machine), mBlock(machine.Block()) {
    SysCreateParameter("DeltaTime", SmAccess::R, "time step system constant", Param(DeltaTime));
}

// Defined here because deleting through the unique_ptr members needs the complete parameter and
// method types. Members go in reverse order of declaration, so the method slots are freed before
// the parameters.
SmStorage::~SmStorage() = default;

Param SmStorage::operator[](const std::string& name) const {
    return GetSmParameter(name).GetValue();
}

void SmStorage::SetValue(const std::string& name, Param value) {
    SmParameter& parameter = GetSmParameter(name);
    // The types must match exactly: an Int given to a Float parameter is refused, not converted.
    if (value.Type() != parameter.Type()) {
        throw SmException("variable type does not match current type: " +
                          Conversion::ToString(parameter.Type()));
    }
    parameter.SetValue(value);
}

// Finds the parameter, then casts its cell to the requested class. The reference returned is not
// counted here: a caller that keeps it must raise the count, or SysDestroyParameter may free the
// cell under it. Reordering does not disturb it, because the list moves pointers and not
// parameters.
template <class Cell> Cell& SmStorage::GetCell(const std::string& name, const char* typeName) {
    const auto it = mParams.find(name);
    if (it == mParams.end()) throw SmException("parameter not found: " + name);
    auto* cell = dynamic_cast<Cell*>(&it->second->GetData());
    if (cell == nullptr) {
        throw InvalidCastException(std::string("Unable to cast object of type '") +
                                   CellName(it->second->Type()) + "' to type '" + typeName + "'.");
    }
    return *cell;
}

SmBool& SmStorage::GetBool(const std::string& name) {
    return GetCell<SmBool>(name, "SmBool");
}

SmBool& SmStorage::GetBool(const std::string& name, bool value) {
    SmBool& cell = GetBool(name);
    cell.Set(value);
    return cell;
}

SmInt& SmStorage::GetInt(const std::string& name) {
    return GetCell<SmInt>(name, "SmInt");
}

SmInt& SmStorage::GetInt(const std::string& name, std::int32_t value) {
    SmInt& cell = GetInt(name);
    cell.Set(value);
    return cell;
}

SmFloat& SmStorage::GetFloat(const std::string& name) {
    return GetCell<SmFloat>(name, "SmFloat");
}

SmFloat& SmStorage::GetFloat(const std::string& name, float value) {
    SmFloat& cell = GetFloat(name);
    cell.Set(value);
    return cell;
}

bool SmStorage::ContainsName(const std::string& name) const {
    return mParams.contains(name);
}

// Fails with another exception type than GetCell does for the same missing name, so callers cannot
// treat the two lookups alike.
SmParameter& SmStorage::GetSmParameter(const std::string& name) const {
    const auto it = mParams.find(name);
    if (it == mParams.end()) ThrowMissingKey(name);
    return *it->second;
}

SmParameter& SmStorage::SysCreateParameter(const std::string& paramName, SmAccess access,
                                           std::optional<std::string> destination, Param startingValue,
                                           std::optional<Param> workingValue) {
    Conversion::NameValidation(paramName);
    if (const auto it = mParams.find(paramName); it != mParams.end()) {
        // The constructor has already made this one, so a saved list that contains it loads
        // without a duplicate error; the access, destination and values passed in are ignored.
        if (paramName == "DeltaTime") return *it->second;
        throw SmException(paramName + ": " + startingValue.ToString() + " parameter already defined");
    }
    // Built completely before it is stored, so a constructor that throws, for instance on a
    // working value of the wrong type, leaves the list and the index untouched.
    std::unique_ptr<SmParameter> parameter;
    switch (startingValue.Type()) {
    case ParamType::Bool:
        parameter = std::make_unique<SmBoolParameter>(*mMachine, mBlock, paramName, access,
                                                      std::move(destination), startingValue, workingValue);
        break;
    case ParamType::Int:
        parameter = std::make_unique<SmIntParameter>(*mMachine, mBlock, paramName, access,
                                                     std::move(destination), startingValue, workingValue);
        break;
    default:
        parameter = std::make_unique<SmFloatParameter>(*mMachine, mBlock, paramName, access,
                                                       std::move(destination), startingValue, workingValue);
        break;
    }
    // Taken before the move empties the pointer; the object itself stays where it is.
    SmParameter& made = *parameter;
    mParameters.push_back(std::move(parameter));
    mParams.emplace(paramName, &made);
    return made;
}

// Every check comes before the first change, so a refused call leaves the storage as it was.
std::unique_ptr<SmParameter> SmStorage::SysDestroyParameter(SmParameter& parameter) {
    if (parameter.Ref() != 0) {
        throw SmException("not all links were deleted on the parameter: " + parameter.Name());
    }
    if (parameter.Name() == "DeltaTime") throw SmException("can not remove delta time");
    const auto it =
        std::find_if(mParameters.begin(), mParameters.end(),
                     [&](const std::unique_ptr<SmParameter>& p) { return p.get() == &parameter; });
    if (it == mParameters.end()) throw KeyNotFoundException("the parameter is not in this storage");
    // Moved out first, since erasing the list entry would otherwise delete the parameter whose
    // name the next erase still needs.
    std::unique_ptr<SmParameter> removed = std::move(*it);
    mParameters.erase(it);
    mParams.erase(removed->Name());
    return removed;
}

// Only the list order changes, and with it the save order; lookups by name are unaffected.
void SmStorage::SysChangeParameterIndex(SmParameter& parameter, std::int32_t delta) {
    SmNetScene::ChangeIndex(mParameters, parameter, delta);
}

bool SmStorage::ContainsMethod(const std::string& name) const {
    return mMethods.contains(name);
}

SmMethod& SmStorage::GetSmMethod(const std::string& name) {
    // Indexing inserts an empty pointer for a new name, which the next line fills. Each slot is a
    // separate heap object, so its address survives a rehash of the map.
    std::unique_ptr<SmMethod>& slot = mMethods[name];
    if (!slot) slot = std::make_unique<SmMethod>(*this, name);
    return *slot;
}

void SmStorage::DestroySmMethod(const std::string& name) {
    const auto it = mMethods.find(name);
    if (it == mMethods.end()) return;
    // The slot may be the caller: it is freed only after the map forgot it.
    const std::unique_ptr<SmMethod> removed = std::move(it->second);
    mMethods.erase(it);
}

void SmStorage::TargetsChanged() {
    // Walks the map directly, so a method must not create or destroy slots from within this call.
    for (const auto& [name, method] : mMethods) method->TargetsChanged();
}

void SmStorage::Load(const Var& node) {
    if (!node || node.Count() == 0) return;
    for (std::int32_t i = 0; i < node.Count(); ++i) {
        const Var element = node.GetValue(i);
        const std::string name = VarReading::RequiredText(element, "Name");
        const std::optional<std::string> access = VarReading::OptionalText(element, "Access");
        std::optional<std::string> destination = VarReading::OptionalText(element, "Destination");
        const Param startingValue = Conversion::ToParam(element.GetValue("StartingValue"));
        std::optional<Param> workingValue;
        // Stays empty when the node has no such entry, and the cell then starts from the starting
        // value.
        if (const Var working = element.Find("WorkingValue")) workingValue = Conversion::ToParam(working);
        SysCreateParameter(name, access ? Conversion::ToSmAccess(*access) : SmAccess::RW,
                           std::move(destination), startingValue, workingValue);
        // Looked up by name again, so that "DeltaTime" also gets its component data from the
        // element although its creation was skipped.
        GetSmParameter(name).Load(element);
    }
}

Var SmStorage::Save(bool full) const {
    if (mParameters.empty()) return nullptr;
    Var list = Var::CreateList();
    for (const auto& parameter : mParameters) list.Add(parameter->Save(full));
    return list;
}

void SmStorage::Dispose() {
    // A null machine marks the storage as disposed, which makes a second call harmless.
    if (mMachine == nullptr) return;
    // All counts are checked in a pass of their own: with the check inside the disposing loop, a
    // referenced third parameter would throw after two were already disposed.
    for (const auto& parameter : mParameters) {
        if (parameter->Ref() != 0) {
            throw SmException("not all links were deleted on the parameter: " + parameter->Name());
        }
    }
    for (const auto& [name, method] : mMethods) method->Dispose();
    mMethods.clear();
    // The parameters are disposed but stay in mParameters until the storage is destroyed, so their
    // cells keep their slots and Count() does not change; only lookups by name stop finding them.
    for (const auto& parameter : mParameters) parameter->Dispose();
    mParams.clear();
    mMachine = nullptr;
}

std::string SmStorage::ToString() const {
    return "Count: " + Conversion::ToString(Count());
}

} // namespace Nodus::StateMachine
