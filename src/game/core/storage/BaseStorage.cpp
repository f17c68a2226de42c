#include "game/core/storage/BaseStorage.h"

#include "game/core/GameContext.h"
#include "game/core/storage/IStorageObserver.h"

#include "host/core/Engine.h"
#include "host/platform/DataFolder.h"
#include "host/platform/Logger.h"
#include "host/tasks/WorkerJob.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/GuidEx.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/timers/SmallTimer.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <type_traits>

namespace Assets::Scripts::Core::Storage {

using Nodus::Variant::Var;

namespace {

// Anything at the path counts, a folder or a file that cannot be examined too: such a path is never
// overwritten as if it were free.
bool IsPresent(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

// Only a regular file is read, and only when it is no larger than `limit`: a pipe or a device at the path
// would block the reader or never end, and a file larger than anything the reader accepts is refused before
// it is read into memory.
std::vector<std::uint8_t> ReadWholeFile(const Host::DataFolder& folder, const std::filesystem::path& path,
                                        std::size_t limit, std::string_view tooLarge) {
    try {
        return folder.ReadAllBytes(path.string(), limit);
    } catch (const Host::UnfitFileError& unfit) {
        if (unfit.code() == std::errc::file_too_large) throw Nodus::Exception(std::string(tooLarge));
        throw Nodus::IOException(unfit.what());
    }
}

// The data folder writes the file whole; its failure becomes the cause of the container's own.
void WriteWholeFile(Host::DataFolder& folder, const std::filesystem::path& path,
                    std::span<const std::uint8_t> bytes) {
    try {
        folder.WriteAllBytes(path.string(), bytes);
    } catch (...) {
        std::throw_with_nested(Nodus::IOException("Error writing to file: " + path.string() + "."));
    }
}

void AppendCauses(std::string& text, const std::exception& error) {
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        text += " ---> ";
        text += cause.what();
        AppendCauses(text, cause);
    } catch (...) {
        text += " ---> unknown failure";
    }
}

// Worker jobs are awaited straight from the member coroutines, not through Host::RunOnWorker: clang 14 cannot
// build free or static coroutines under -fsanitize=function with coverage, as the fuzz tree compiles them.
// Named awaiters: g++ 12 destroys some temporaries of a co_await expression twice.
template <class Fn> using WorkerJob = Host::detail::WorkerAwaiter<std::invoke_result_t<Fn&>, Fn>;

std::atomic<IStorageObserver*>& Observer() {
    return GameContext::Current().StorageObserver();
}

} // namespace

BaseStorage::BaseStorage()
    : mDataFolder(Host::Engine::Current().dataFolder()), mObserver(GameContext::Current().StorageObserver()) {
    mConfigurationsDirectory = mDataFolder.path().string();
    if (mConfigurationsDirectory.empty() ||
        mConfigurationsDirectory.back() != std::filesystem::path::preferred_separator)
        mConfigurationsDirectory += std::filesystem::path::preferred_separator;
}

std::filesystem::path BaseStorage::PathOf(std::string_view fileName) const {
    return std::filesystem::path(mConfigurationsDirectory + std::string(fileName));
}

Host::Task<void> BaseStorage::InitializeAsync() {
    Nodus::Timers::SmallTimer timer;
    if (!mInitializeTask.valid()) mInitializeTask = LoadFromFile();
    Host::Task<void> wait = WaitInitializeAsync();
    co_await wait;
    Host::Log("<color=#99ff99>Time initialize BaseStorage: " +
              Nodus::Conversion::ToString(static_cast<float>(timer.Update()), 2) + ".</color>");
}

Host::Task<void> BaseStorage::WaitInitializeAsync() {
    if (!mInitializeTask.valid())
        throw Nodus::InvalidOperationException("The key of the save container is not being loaded.");
    // Polled rather than awaited: a task takes one awaiter, and every store waits for this one.
    while (!mInitializeTask.IsCompleted()) co_await Host::Task<>::Yield();
    if (const std::exception_ptr error = mInitializeTask.exception()) std::rethrow_exception(error);
}

Host::Task<void> BaseStorage::LoadFromFile() {
    auto loadKey = [&folder = mDataFolder, &observer = mObserver, keyPath = PathOf(KeyFileName)] {
        return LoadKey(folder, observer, keyPath);
    };
    WorkerJob<decltype(loadKey)> job(std::move(loadKey));
    const KeyState state = co_await job;
    mPass.assign(state.mKey.begin(), state.mKey.end());
    mKeyStored = state.mStored;
    mKeyMadeAnew = state.mMadeAnew;
}

BaseStorage::KeyState BaseStorage::LoadKey(Host::DataFolder& folder, ObserverSlot& observer,
                                           const std::filesystem::path& keyPath) {
    RemoveStaleTemporaries(folder, keyPath);
    if (IsPresent(keyPath)) {
        std::exception_ptr failure;
        try {
            return {PasswordReading(folder, keyPath), true};
        } catch (...) {
            failure = std::current_exception();
        }
        const std::string reason = DescribeFailure(failure);
        try {
            SetAside(folder, observer, keyPath, reason);
            Host::LogError("The key file " + keyPath.string() + " could not be read (" + reason +
                           "); it is kept as " + SetAsidePath(keyPath).string() + " and a new key is made.");
        } catch (...) {
            Host::LogError("The key file " + keyPath.string() + " could not be read (" + reason +
                           ") nor set aside (" + DescribeFailure(std::current_exception()) +
                           "); a new key is made and kept in memory.");
        }
    }
    return PasswordCreation(folder, observer, keyPath);
}

StoreFile::Key BaseStorage::PasswordReading(const Host::DataFolder& folder,
                                            const std::filesystem::path& keyPath) {
    return StoreFile::UnpackKey(ReadWholeFile(
        folder, keyPath, static_cast<std::size_t>(StoreFile::KeyFileSize), "Error in data size."));
}

BaseStorage::KeyState BaseStorage::PasswordCreation(Host::DataFolder& folder, ObserverSlot& observer,
                                                    const std::filesystem::path& keyPath) {
    KeyState state;
    state.mMadeAnew = true;
    const std::vector<std::uint8_t> guid = Nodus::GuidEx::NewGuid().ToByteArray();
    std::copy_n(guid.begin(), state.mKey.size(), state.mKey.begin());
    try {
        StoreKey(folder, observer, keyPath, state.mKey);
        state.mStored = true;
    } catch (...) {
        const std::string reason = DescribeFailure(std::current_exception());
        ReportNotSaved(observer, keyPath, reason);
        Host::LogError("The key file " + keyPath.string() + " could not be written (" + reason +
                       "); the key is kept in memory and no store is saved until it is written.");
    }
    return state;
}

void BaseStorage::StoreKey(Host::DataFolder& folder, ObserverSlot& observer, const std::filesystem::path& keyPath,
                           const StoreFile::Key& key) {
    if (IsPresent(keyPath)) {
        // A write that reached the disk and still reported a failure left this very key there.
        try {
            if (PasswordReading(folder, keyPath) == key) return;
        } catch (const std::exception&) {}
        SetAside(folder, observer, keyPath, "it holds another key");
    }
    const std::vector<std::uint8_t> bytes = StoreFile::PackKey(key);
    WriteWholeFile(folder, keyPath, bytes);
    ReportSaved(observer, keyPath, bytes.size());
}

void BaseStorage::RequireKey() const {
    if (!HasKey()) throw Nodus::InvalidOperationException("The save container has no key yet.");
}

void BaseStorage::RequireStoredKey() {
    RequireKey();
    if (mKeyStored) return;
    const std::filesystem::path keyPath = PathOf(KeyFileName);
    StoreFile::Key key{};
    std::copy_n(mPass.begin(), key.size(), key.begin());
    try {
        StoreKey(mDataFolder, mObserver, keyPath, key);
    } catch (...) {
        ReportNotSaved(mObserver, keyPath, DescribeFailure(std::current_exception()));
        std::throw_with_nested(Nodus::IOException("The key file " + keyPath.string() +
                                                  " could not be written, so no store file is saved."));
    }
    mKeyStored = true;
}

Var BaseStorage::Load(const std::filesystem::path& path) const {
    RequireKey();
    return LoadWithKey(mDataFolder, path, mPass, mKeyMadeAnew);
}

Host::Task<Var> BaseStorage::LoadAsync(std::filesystem::path path) const {
    RequireKey();
    auto load = [folder = &mDataFolder, path = std::move(path), key = mPass, madeAnew = mKeyMadeAnew] {
        RemoveStaleTemporaries(*folder, path);
        return LoadWithKey(*folder, path, key, madeAnew);
    };
    WorkerJob<decltype(load)> job(std::move(load));
    co_return co_await job;
}

Var BaseStorage::LoadWithKey(const Host::DataFolder& folder, const std::filesystem::path& path,
                             std::span<const std::uint8_t> key, bool keyMadeAnew) {
    if (!IsPresent(path)) return nullptr;
    try {
        std::vector<std::uint8_t> bytes = ReadWholeFile(
            folder, path, static_cast<std::size_t>(StoreFile::MaxFileSize), StoreFile::DigestFailure);
        try {
            return Unpacking(std::move(bytes), key);
        } catch (const Nodus::Exception& failure) {
            // With a key made in this run every file there predates it: its checks fail for that reason.
            if (!keyMadeAnew || !StoreFile::IsKeyCheckFailure(failure)) throw;
            std::throw_with_nested(Nodus::Exception(
                "The file was written with another key: the key file was made anew in this run."));
        }
    } catch (...) {
        std::throw_with_nested(Nodus::Exception("Error while reading the file: " + path.string() + "."));
    }
}

void BaseStorage::Save(const std::filesystem::path& path, const Var& tree) {
    try {
        RequireStoredKey();
        const std::vector<std::uint8_t> bytes = Packing(tree);
        WriteWholeFile(mDataFolder, path, bytes);
        ReportSaved(mObserver, path, bytes.size());
    } catch (...) {
        ReportNotSaved(mObserver, path, DescribeFailure(std::current_exception()));
        throw;
    }
}

std::vector<std::uint8_t> BaseStorage::Packing(const Var& tree) {
    return StoreFile::Pack(tree, mPass, StoreFile::NewSalt(), mMemoryPacking);
}

Var BaseStorage::Unpacking(std::vector<std::uint8_t> bytes, std::span<const std::uint8_t> key) {
    return StoreFile::Unpack(std::move(bytes), key);
}

std::filesystem::path BaseStorage::SetAsidePath(const std::filesystem::path& path, int copy) {
    return Host::DataFolder::SetAsideName(path.string(), copy);
}

bool BaseStorage::SetAside(Host::DataFolder& folder, const std::filesystem::path& path,
                           const std::string& reason) {
    return SetAside(folder, Observer(), path, reason);
}

bool BaseStorage::SetAside(Host::DataFolder& folder, ObserverSlot& slot, const std::filesystem::path& path,
                           const std::string& reason) {
    if (!folder.SetAside(path.string())) return false;
    if (IStorageObserver* observer = slot.load()) observer->OnFileSetAside(path, SetAsidePath(path), reason);
    return true;
}

std::size_t BaseStorage::RemoveStaleTemporaries(Host::DataFolder& folder, const std::filesystem::path& path) {
    const std::vector<std::filesystem::path> removed = folder.RemoveStaleTemporaries(path.string());
    for (const std::filesystem::path& file : removed)
        Host::Log("The temporary file " + file.string() + " of a save that never ended is removed.");
    return removed.size();
}

void BaseStorage::SetObserver(IStorageObserver* observer) {
    Observer().store(observer);
}

void BaseStorage::ReportSaved(const std::filesystem::path& path, std::size_t bytes) {
    ReportSaved(Observer(), path, bytes);
}

void BaseStorage::ReportNotSaved(const std::filesystem::path& path, const std::string& reason) {
    ReportNotSaved(Observer(), path, reason);
}

void BaseStorage::ReportSaved(ObserverSlot& slot, const std::filesystem::path& path, std::size_t bytes) {
    if (IStorageObserver* observer = slot.load()) observer->OnFileSaved(path, bytes);
}

void BaseStorage::ReportNotSaved(ObserverSlot& slot, const std::filesystem::path& path,
                                 const std::string& reason) {
    if (IStorageObserver* observer = slot.load()) observer->OnFileNotSaved(path, reason);
}

std::string BaseStorage::DescribeFailure(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        std::string text = failure.what();
        AppendCauses(text, failure);
        return text;
    } catch (...) {
        return "unknown failure";
    }
    return "no failure";
}

void BaseStorage::LogFailure(const std::exception_ptr& error) {
    Host::LogException(std::make_exception_ptr(Nodus::Exception(DescribeFailure(error))));
}

} // namespace Assets::Scripts::Core::Storage
