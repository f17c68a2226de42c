#pragma once

#include "game/core/storage/SaveType.h"
#include "game/core/storage/UserStorageBase.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Param.h"
#include "nodus/variant/Var.h"

#include <map>

namespace Assets::Scripts::Core::Storage {

// The player's progress variables under their fixed keys: the saved set, written to the file after every
// change, and the in-memory set, which no file ever holds. Reads prefer the saved set. A value is a Bool,
// Int or Float node, or a GuidEx as a 16-byte ByteArray.
//
// File payload: a List of [key as 16-byte ByteArray, value] entries.
class UserProgressInfo : public UserStorageBase {
public:
    using Variables = std::map<Nodus::GuidEx, Nodus::Variant::Var>;

    UserProgressInfo(BaseStorage& storage, IStoreDefinitions& definitions);

    // Starts the read and waits for it; the read's own task exists from the moment this is called.
    Host::Task<void> InitializeAsync();
    // The task of the file read; empty before InitializeAsync. InitializeAsync is its one awaiter: others poll
    // it.
    Host::Task<void>& GetInitializeTask() { return mInitializeTask; }

    // The saved value, else the in-memory one, else false, 0 or the all-zero id. A held value of another
    // kind fails as a conversion.
    bool GetBoolVariable(const Nodus::GuidEx& key) const;
    std::int32_t GetIntVariable(const Nodus::GuidEx& key) const;
    Nodus::GuidEx GetGuidExVariable(const Nodus::GuidEx& key) const;
    // The held value as it is stored, of whatever kind: the saved one, else the in-memory one, else none.
    const Nodus::Variant::Var* GetVariable(const Nodus::GuidEx& key) const { return Find(key); }

    // True when the value changed: floats are equal within the framework tolerance. A held value of another
    // kind fails as a conversion and changes nothing.
    bool SetVariable(const Nodus::GuidEx& key, Nodus::Param value, SaveType saveType);
    bool SetVariable(const Nodus::GuidEx& key, const Nodus::GuidEx& value, SaveType saveType);
    void RemoveVariable(const Nodus::GuidEx& key);
    void Clear();

    Nodus::Variant::Var SaveToVar() const override;
    // Replaces the saved set by a payload (a cloud save) and writes that payload itself. A payload of another
    // shape is logged and changes nothing.
    void LoadFromVarAndSaveToFile(const Nodus::Variant::Var& tree);
    // The variables a payload gives, changing nothing; throws when the payload is not of the store's shape.
    static Variables ReadVariables(const Nodus::Variant::Var& tree);

protected:
    void LoadData(const Nodus::Variant::Var& tree) override;

private:
    const Nodus::Variant::Var* Find(const Nodus::GuidEx& key) const;
    Variables& SetOf(SaveType saveType);
    bool Store(const Nodus::GuidEx& key, Nodus::Variant::Var value, SaveType saveType);

    IStoreDefinitions& mDefinitions;
    Variables mVariablesInStorage;
    Variables mVariablesInMemory;
    Host::Task<void> mInitializeTask;
};

} // namespace Assets::Scripts::Core::Storage
