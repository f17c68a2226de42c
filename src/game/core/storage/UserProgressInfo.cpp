/*
 * Keeps progress variables in two maps, one mirrored to the file and one held in memory only.
 * Getters go through Find, which looks in the saved map first; setters compare with the map chosen
 * by the save type and pass real changes to Store. A change to the saved map rewrites the whole
 * file, while changes to the in-memory map cost no write. Loading replaces the saved map alone.
 */
#include "game/core/storage/UserProgressInfo.h"

#include "game/core/storage/BaseStorage.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Math.h"
#include "nodus/variant/ConversionVariantValues.h"

#include <vector>

namespace Assets::Scripts::Core::Storage {

using Nodus::Variant::Var;

UserProgressInfo::UserProgressInfo(BaseStorage& storage, IStoreDefinitions& definitions)
    : UserStorageBase(storage, "UserProgressInfo"), mDefinitions(definitions) {}

Host::Task<void> UserProgressInfo::InitializeAsync() {
    // A task that already exists is kept, so the file read is started only once.
    if (!mInitializeTask.valid()) mInitializeTask = InitializeStore(&mDefinitions);
    co_await mInitializeTask;
}

// A key held in both maps gives the saved value, which hides the in-memory one. The pointer leads
// into the map and must not be kept across a removal, clear or load.
const Var* UserProgressInfo::Find(const Nodus::GuidEx& key) const {
    if (auto it = mVariablesInStorage.find(key); it != mVariablesInStorage.end()) return &it->second;
    if (auto it = mVariablesInMemory.find(key); it != mVariablesInMemory.end()) return &it->second;
    return nullptr;
}

bool UserProgressInfo::GetBoolVariable(const Nodus::GuidEx& key) const {
    const Var* value = Find(key);
    return value != nullptr && value->ToBool();
}

std::int32_t UserProgressInfo::GetIntVariable(const Nodus::GuidEx& key) const {
    const Var* value = Find(key);
    return value != nullptr ? value->ToInt() : 0;
}

Nodus::GuidEx UserProgressInfo::GetGuidExVariable(const Nodus::GuidEx& key) const {
    const Var* value = Find(key);
    return value != nullptr ? ToStoredGuidEx(*value) : Nodus::GuidEx::Empty;
}

UserProgressInfo::Variables& UserProgressInfo::SetOf(SaveType saveType) {
    return saveType == SaveType::Storage ? mVariablesInStorage : mVariablesInMemory;
}

bool UserProgressInfo::SetVariable(const Nodus::GuidEx& key, Nodus::Param value, SaveType saveType) {
    // Only the target map is compared. With 5 saved, setting 5 in memory still stores it and
    // returns true, though reads go on giving the saved value.
    Variables& variables = SetOf(saveType);
    if (auto it = variables.find(key); it != variables.end()) {
        const Var& held = it->second;
        bool equal = false;
        // The held value is converted to the incoming type before comparing, so a conversion that
        // fails throws before anything is stored.
        switch (value.Type()) {
        case Nodus::ParamType::Bool:
            equal = held.ToBool() == static_cast<bool>(value);
            break;
        case Nodus::ParamType::Int:
            equal = held.ToInt() == static_cast<std::int32_t>(value);
            break;
        case Nodus::ParamType::Float:
            // The comparison is with the held value, not the last one passed in, so tiny ignored
            // steps add up until they exceed the tolerance.
            equal = Nodus::Math::CompareFloat(held.ToFloat(), static_cast<float>(value));
            break;
        default:
            throw Nodus::InvalidCastException("A progress variable is a bool, an int or a float.");
        }
        // An equal value ends here, which also spares the file write.
        if (equal) return false;
    }
    return Store(key, Nodus::Conversion::ToVar(value), saveType);
}

bool UserProgressInfo::SetVariable(const Nodus::GuidEx& key, const Nodus::GuidEx& value, SaveType saveType) {
    Variables& variables = SetOf(saveType);
    if (auto it = variables.find(key); it != variables.end() && ToStoredGuidEx(it->second) == value)
        return false;
    return Store(key, Nodus::Conversion::ToVar(value), saveType);
}

// Called once a change is established, so it returns true for the setters to pass on. The map is
// updated first because SaveToVar reads it.
bool UserProgressInfo::Store(const Nodus::GuidEx& key, Var value, SaveType saveType) {
    SetOf(saveType).insert_or_assign(key, std::move(value));
    if (saveType == SaveType::Storage) SaveToFile(SaveToVar());
    return true;
}

void UserProgressInfo::RemoveVariable(const Nodus::GuidEx& key) {
    // The erase count limits the write to keys that were saved. Both maps are erased, or an
    // in-memory value would surface once the saved one is gone.
    if (mVariablesInStorage.erase(key) != 0) SaveToFile(SaveToVar());
    mVariablesInMemory.erase(key);
}

void UserProgressInfo::Clear() {
    mVariablesInStorage.clear();
    mVariablesInMemory.clear();
    SaveToFile(SaveToVar());
}

Var UserProgressInfo::SaveToVar() const {
    Var list = Var::CreateList();
    // Only the saved map is written, in key order, as the map is sorted.
    for (const auto& [key, value] : mVariablesInStorage)
        list.Add(Var::CreateList({Nodus::Conversion::ToVar(key), value}));
    return list;
}

UserProgressInfo::Variables UserProgressInfo::ReadVariables(const Var& tree) {
    if (!tree.IsList()) throw Nodus::InvalidCastException("The progress payload is not a list.");
    Variables variables;
    for (std::int32_t i = 0; i < tree.Count(); ++i) {
        const Var entry = tree.GetValue(i);
        // Two items are the minimum; further ones are ignored.
        if (!entry.IsList() || entry.Count() < 2)
            throw Nodus::InvalidCastException("A progress entry is not a list of a key and a value.");
        // A repeated key keeps its last value.
        variables.insert_or_assign(ToStoredGuidEx(entry.GetValue(0)), entry.GetValue(1));
    }
    return variables;
}

void UserProgressInfo::LoadData(const Var& tree) {
    // ReadVariables finishes before the assignment, so a throw leaves the saved map intact.
    // In-memory variables survive a load.
    mVariablesInStorage = ReadVariables(tree);
}

void UserProgressInfo::LoadFromVarAndSaveToFile(const Var& tree) {
    try {
        LoadData(tree);
    } catch (...) {
        BaseStorage::LogFailure(std::current_exception());
        return;
    }
    // Reached only after a successful load, so a rejected payload never overwrites the file.
    SaveToFile(tree);
}

} // namespace Assets::Scripts::Core::Storage
