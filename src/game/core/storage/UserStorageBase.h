#pragma once

#include "host/tasks/Task.h"
#include "nodus/base/GuidEx.h"
#include "nodus/variant/Var.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Assets::Scripts::Core::Storage {

class BaseStorage;
class IStoreDefinitions;

// The load and save protocol every player store shares: one file named after the store's class in the
// container's folder, read once at start-up and rewritten whole on every change.
//
// A file that fails to load is kept: the first save sets it aside (BaseStorage::SetAside) before replacing
// it, and if that cannot be done the save is refused, so no damaged, foreign or newer file is ever
// overwritten. A store that saves nothing in the run sets the file aside at its end, so that the next start
// does not meet it again.
class UserStorageBase {
public:
    UserStorageBase(const UserStorageBase&) = delete;
    UserStorageBase& operator=(const UserStorageBase&) = delete;
    virtual ~UserStorageBase() = default;

    const std::filesystem::path& Path() const { return mPath; }
    const std::string& ClassName() const { return mClassName; }
    // The store's whole tree, as its file holds it.
    virtual Nodus::Variant::Var SaveToVar() const = 0;
    // At the end of the run: sets aside the file that failed to load and was not replaced; logged.
    void SetAsideUnreplacedFile();

    // A packed GuidEx: a ByteArray of exactly 16 bytes; anything else fails as a conversion would.
    static Nodus::GuidEx ToStoredGuidEx(const Nodus::Variant::Var& value);

protected:
    UserStorageBase(BaseStorage& storage, std::string_view className);

    // Waits for the key task (and for the definitions when given), reads the file on a worker thread, hands
    // its tree to LoadData and logs the time taken.
    Host::Task<void> InitializeStore(IStoreDefinitions* definitions);
    // Takes a tree over as the store's state; throws, changing nothing, when the tree is not of the store's
    // shape.
    virtual void LoadData(const Nodus::Variant::Var& tree) = 0;
    // Writes the tree to the file; a failure is logged. True when the file was written.
    bool SaveToFile(const Nodus::Variant::Var& tree);

    BaseStorage& mStorage;

private:
    Host::Task<void> LoadFromFile();
    // False, logged, when the file could not be set aside; reason then tells why.
    bool SetAsideFailedFile(std::string_view when, std::string& reason);

    std::string mClassName;
    std::filesystem::path mPath;
    bool mFileFailed = false;
    // Why the file could not be loaded, while mFileFailed.
    std::string mFailure;
};

} // namespace Assets::Scripts::Core::Storage
