/*
 * Ties a store's in-memory state to its file. InitializeStore waits for its prerequisites and then
 * runs LoadFromFile, which passes the tree to the subclass's LoadData; SaveToFile sends a tree the
 * other way. The two directions share mFileFailed: a failed load sets it, and while it is set a
 * save must first move the old file away through SetAsideFailedFile. Load and save errors are
 * caught and logged here, whereas a failed prerequisite reaches the caller.
 */
#include "game/core/storage/UserStorageBase.h"

#include "game/core/storage/BaseStorage.h"
#include "game/core/storage/IStoreDefinitions.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/timers/SmallTimer.h"
#include "nodus/variant/VariantExceptions.h"

namespace Assets::Scripts::Core::Storage {

using Nodus::Variant::Var;

UserStorageBase::UserStorageBase(BaseStorage& storage, std::string_view className)
    : mStorage(storage), mClassName(className), mPath(storage.PathOf(std::string(className) + ".dat")) {}

Host::Task<void> UserStorageBase::InitializeStore(IStoreDefinitions* definitions) {
    Nodus::Timers::SmallTimer timer;
    // Waits for both, then raises the first failure in this order, as Host::WhenAll does; WhenAll is a free
    // coroutine, which clang 14 cannot build in the fuzz tree.
    Host::Task<void> key = mStorage.WaitInitializeAsync();
    // Without definitions the task is default-constructed, and the valid() test below keeps it
    // from being awaited.
    Host::Task<void> loaded = definitions != nullptr ? definitions->WaitLoadedAsync() : Host::Task<void>();
    std::exception_ptr failure;
    try {
        co_await key;
    } catch (...) {
        // Held back rather than thrown, so that the second task is still awaited after the first
        // has failed.
        failure = std::current_exception();
    }
    try {
        if (loaded.valid()) co_await loaded;
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    if (failure) std::rethrow_exception(failure);
    Host::Task<void> load = LoadFromFile();
    co_await load;
    Host::Log("<color=#99ff99>Time initialize " + mClassName + ": " +
              Nodus::Conversion::ToString(static_cast<float>(timer.Update()), 2) + ".</color>");
}

// An error from reading or from LoadData ends here as mFileFailed, so InitializeStore completes
// and logs its time even after a failed load.
Host::Task<void> UserStorageBase::LoadFromFile() {
    Var tree = nullptr;
    try {
        Host::Task<Var> load = mStorage.LoadAsync(mPath);
        tree = co_await load;
        // A tree that tests false is not handed on and is no failure: the store keeps the state it
        // had, and a later save has nothing to set aside.
        if (tree) LoadData(tree);
    } catch (...) {
        BaseStorage::LogFailure(std::current_exception());
        mFileFailed = true;
        mFailure = BaseStorage::DescribeFailure(std::current_exception());
    }
}

bool UserStorageBase::SaveToFile(const Var& tree) {
    if (std::string reason; mFileFailed && !SetAsideFailedFile("before it is replaced", reason)) {
        BaseStorage::ReportNotSaved(mPath, "the file could not be loaded nor set aside (" + reason +
                                               "), so it is not replaced");
        return false;
    }
    try {
        mStorage.Save(mPath, tree);
        return true;
    } catch (...) {
        BaseStorage::LogFailure(std::current_exception());
        return false;
    }
}

void UserStorageBase::SetAsideUnreplacedFile() {
    std::string reason;
    if (mFileFailed) SetAsideFailedFile("as nothing replaced it in this run", reason);
}

bool UserStorageBase::SetAsideFailedFile(std::string_view when, std::string& reason) {
    try {
        if (BaseStorage::SetAside(mStorage.DataFolder(), mPath, "it could not be loaded: " + mFailure))
            Host::LogWarning("The file " + mPath.string() + " could not be loaded; it is kept as " +
                             BaseStorage::SetAsidePath(mPath).string() + " " + std::string(when) + ".");
        // Cleared also when SetAside returned false without throwing, so later saves write
        // directly; after an exception it stays set and the next save tries again.
        mFileFailed = false;
        return true;
    } catch (...) {
        reason = BaseStorage::DescribeFailure(std::current_exception());
        Host::LogError("The file " + mPath.string() + " could not be loaded nor set aside (" + reason +
                       "); it is not replaced.");
        return false;
    }
}

Nodus::GuidEx UserStorageBase::ToStoredGuidEx(const Var& value) {
    if (!value.IsByteArray())
        throw Nodus::Variant::VariantConvertException(value.Type(), Nodus::Variant::VarValueKind::ByteArray);
    const std::vector<std::uint8_t>& bytes = value.ToByteArray();
    // An array of 15 or 17 bytes passes the kind test above and is stopped here.
    if (bytes.size() != static_cast<std::size_t>(Nodus::GuidEx::PackedSize))
        throw Nodus::InvalidCastException("A packed GuidEx holds exactly 16 bytes.");
    return Nodus::GuidEx(bytes);
}

} // namespace Assets::Scripts::Core::Storage
