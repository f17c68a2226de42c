/*
 * Keeps the save container's key, and reads and writes the store files packed with it.
 * InitializeAsync starts the key task, which reads the key file on a worker thread or makes a new
 * key; loads and saves need that key and throw without it. A load reads the file whole and unpacks
 * it. A save first makes sure that the key itself is on disk, then packs the tree and has the data
 * folder write it. Completed and failed writes are told to the attached observer, and older files
 * that cannot be read are moved aside by renaming.
 */
#include "game/core/storage/BaseStorage.h"

#include "game/core/storage/IStorageObserver.h"

#include "host/core/Engine.h"
#include "host/platform/DataFolder.h"
#include "host/platform/Logger.h"
#include "host/tasks/WorkerJob.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/GuidEx.h"
#include "nodus/conversion/ConversionBytes.h"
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
    // The error code is not looked at: a failed examination gives a type other than not_found and
    // so counts as present. Links are not followed, so a link whose target is gone counts too.
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

// Only a regular file is read, and only when it is no larger than `limit`: a pipe or a device at the path
// would block the reader or never end, and a file larger than anything the reader accepts is refused before
// it is read into memory.
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit,
                                        std::string_view tooLarge) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // This status follows links, so a link to a regular file passes. A path that cannot be
    // examined skips both checks and goes on to the read itself.
    if (!error && status.type() != std::filesystem::file_type::regular)
        throw Nodus::IOException("'" + path.string() + "' is not a regular file.");
    if (!error) {
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (!error && size > limit) throw Nodus::Exception(std::string(tooLarge));
    }
    return Nodus::Conversion::FileToByteArray(path);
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
        // Does nothing for an exception without a cause, which ends the recursion. For a failed
        // load the text becomes "Error while reading the file: <path>. ---> " followed by the
        // cause's message, and so on inwards.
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
    // Made on first use, so it does not depend on the order of static initialization. It is atomic
    // because the key file's write is reported from a worker thread while another thread may call
    // SetObserver.
    static std::atomic<IStorageObserver*> observer{nullptr};
    return observer;
}

} // namespace

BaseStorage::BaseStorage() : mDataFolder(Host::Engine::Current().dataFolder()) {
    mConfigurationsDirectory = mDataFolder.path().string();
    // PathOf joins the directory and the file name as plain text, so the separator must be there:
    // without it "saves" and "a.dat" would give "savesa.dat".
    if (mConfigurationsDirectory.empty() ||
        mConfigurationsDirectory.back() != std::filesystem::path::preferred_separator)
        mConfigurationsDirectory += std::filesystem::path::preferred_separator;
}

std::filesystem::path BaseStorage::PathOf(std::string_view fileName) const {
    return std::filesystem::path(mConfigurationsDirectory + std::string(fileName));
}

Host::Task<void> BaseStorage::InitializeAsync() {
    Nodus::Timers::SmallTimer timer;
    // Only the first call starts the key task; a later one finds it and just waits, so the key is
    // not loaded twice.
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
    // The job gets the path by value and hands back a KeyState; it does not touch the container's
    // members, which are written only after the job has ended.
    auto loadKey = [&folder = mDataFolder, keyPath = PathOf(KeyFileName)] {
        return LoadKey(folder, keyPath);
    };
    WorkerJob<decltype(loadKey)> job(std::move(loadKey));
    const KeyState state = co_await job;
    // Filling mPass is what makes HasKey true. Until then it is empty, and Load, LoadAsync and
    // Save throw.
    mPass.assign(state.mKey.begin(), state.mKey.end());
    mKeyStored = state.mStored;
    mKeyMadeAnew = state.mMadeAnew;
}

BaseStorage::KeyState BaseStorage::LoadKey(Host::DataFolder& folder, const std::filesystem::path& keyPath) {
    RemoveStaleTemporaries(folder, keyPath);
    // A missing key file leads straight to a new key. One that is present but unreadable leads
    // there too, after the attempt to set it aside, so a bad key file alone does not make the key
    // task fail.
    if (IsPresent(keyPath)) {
        std::exception_ptr failure;
        try {
            return {PasswordReading(keyPath), true};
        } catch (...) {
            failure = std::current_exception();
        }
        const std::string reason = DescribeFailure(failure);
        // A failure to move the old file is only logged. PasswordCreation still runs, StoreKey
        // finds the file in its way and tries to move it again, and if that fails as well the new
        // key stays in memory with mStored false.
        try {
            SetAside(keyPath);
            Host::LogError("The key file " + keyPath.string() + " could not be read (" + reason +
                           "); it is kept as " + SetAsidePath(keyPath).string() + " and a new key is made.");
        } catch (...) {
            Host::LogError("The key file " + keyPath.string() + " could not be read (" + reason +
                           ") nor set aside (" + DescribeFailure(std::current_exception()) +
                           "); a new key is made and kept in memory.");
        }
    }
    return PasswordCreation(folder, keyPath);
}

StoreFile::Key BaseStorage::PasswordReading(const std::filesystem::path& keyPath) {
    return StoreFile::UnpackKey(ReadWholeFile(keyPath, StoreFile::KeyFileSize, "Error in data size."));
}

BaseStorage::KeyState BaseStorage::PasswordCreation(Host::DataFolder& folder,
                                                    const std::filesystem::path& keyPath) {
    KeyState state;
    // Set whether or not the key reaches the disk: LoadWithKey uses it to explain why files from
    // earlier runs fail their key checks.
    state.mMadeAnew = true;
    const std::vector<std::uint8_t> guid = Nodus::GuidEx::NewGuid().ToByteArray();
    // Takes the key's full size from the GUID's bytes, so the key type must not be longer than
    // that array.
    std::copy_n(guid.begin(), state.mKey.size(), state.mKey.begin());
    try {
        StoreKey(folder, keyPath, state.mKey);
        // Reached only when StoreKey did not throw. Otherwise the flag stays false, and
        // RequireStoredKey tries the write again at the next save.
        state.mStored = true;
    } catch (...) {
        const std::string reason = DescribeFailure(std::current_exception());
        ReportNotSaved(keyPath, reason);
        Host::LogError("The key file " + keyPath.string() + " could not be written (" + reason +
                       "); the key is kept in memory and no store is saved until it is written.");
    }
    return state;
}

void BaseStorage::StoreKey(Host::DataFolder& folder, const std::filesystem::path& keyPath,
                           const StoreFile::Key& key) {
    if (IsPresent(keyPath)) {
        // A write that reached the disk and still reported a failure left this very key there.
        try {
            if (PasswordReading(keyPath) == key) return;
        } catch (const std::exception&) {}
        // Another key, or a file that cannot be read, is moved away because older store files may
        // depend on it. If the move throws, the write below is not reached and the file stays as
        // it was.
        SetAside(keyPath);
    }
    const std::vector<std::uint8_t> bytes = StoreFile::PackKey(key);
    WriteWholeFile(folder, keyPath, bytes);
    ReportSaved(keyPath, bytes.size());
}

void BaseStorage::RequireKey() const {
    if (!HasKey()) throw Nodus::InvalidOperationException("The save container has no key yet.");
}

void BaseStorage::RequireStoredKey() {
    RequireKey();
    // The key must be on disk before a store file is: a store packed with a key held only in
    // memory could not be opened in the next run. Once stored, the flag spares later saves this
    // work.
    if (mKeyStored) return;
    const std::filesystem::path keyPath = PathOf(KeyFileName);
    StoreFile::Key key{};
    // RequireKey has checked that mPass holds exactly key.size() bytes, so the copy cannot run
    // past its end.
    std::copy_n(mPass.begin(), key.size(), key.begin());
    try {
        StoreKey(mDataFolder, keyPath, key);
    } catch (...) {
        // When this happens during a save the observer hears of two files: the key file here, then
        // the store file from Save, which catches the exception thrown below.
        ReportNotSaved(keyPath, DescribeFailure(std::current_exception()));
        std::throw_with_nested(Nodus::IOException("The key file " + keyPath.string() +
                                                  " could not be written, so no store file is saved."));
    }
    mKeyStored = true;
}

Var BaseStorage::Load(const std::filesystem::path& path) const {
    RequireKey();
    return LoadWithKey(path, mPass, mKeyMadeAnew);
}

Host::Task<Var> BaseStorage::LoadAsync(std::filesystem::path path) const {
    RequireKey();
    // The job owns its path and its copy of the key, so the worker reads no member of this
    // container while it runs. The missing-key check is done before, in the coroutine itself.
    auto load = [folder = &mDataFolder, path = std::move(path), key = mPass, madeAnew = mKeyMadeAnew] {
        RemoveStaleTemporaries(*folder, path);
        return LoadWithKey(path, key, madeAnew);
    };
    WorkerJob<decltype(load)> job(std::move(load));
    co_return co_await job;
}

Var BaseStorage::LoadWithKey(const std::filesystem::path& path, std::span<const std::uint8_t> key,
                             bool keyMadeAnew) {
    // Only a path known to be free gives null. One that cannot be examined goes on to the read, so
    // a save that is merely out of reach is not taken for an absent one.
    if (!IsPresent(path)) return nullptr;
    try {
        std::vector<std::uint8_t> bytes =
            ReadWholeFile(path, StoreFile::MaxFileSize, StoreFile::DigestFailure);
        try {
            return Unpacking(std::move(bytes), key);
        } catch (const Nodus::Exception& failure) {
            // With a key made in this run every file there predates it: its checks fail for that reason.
            if (!keyMadeAnew || !StoreFile::IsKeyCheckFailure(failure)) throw;
            // The outer handler wraps this one again, so the chain runs from the path, to the
            // other key, to the check that failed.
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
        // Packing is finished before the write begins, so a tree that cannot be packed leaves the
        // file on disk untouched.
        const std::vector<std::uint8_t> bytes = Packing(tree);
        WriteWholeFile(mDataFolder, path, bytes);
        ReportSaved(path, bytes.size());
    } catch (...) {
        ReportNotSaved(path, DescribeFailure(std::current_exception()));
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
    std::filesystem::path aside = path;
    aside += SetAsideSuffix;
    // Appended piece by piece: gcc 12 at -O3 sees a false overlap (-Wrestrict) in a text put first.
    if (copy > 0) {
        aside += ".";
        aside += std::to_string(copy);
    }
    return aside;
}

bool BaseStorage::SetAside(const std::filesystem::path& path) {
    if (!IsPresent(path)) return false;
    // A folder at a copy's place is none of the game's: nothing is moved or deleted past it.
    const auto requireMovable = [](const std::filesystem::path& copy) {
        std::error_code error;
        if (std::filesystem::symlink_status(copy, error).type() == std::filesystem::file_type::directory)
            throw std::filesystem::filesystem_error("A folder is in the place of a set-aside copy", copy,
                                                    std::make_error_code(std::errc::is_a_directory));
    };
    const std::filesystem::path oldest = SetAsidePath(path, SetAsideCopies - 1);
    // Room is made at the far end first. If the oldest copy cannot be deleted this throws before
    // any other copy has moved.
    if (IsPresent(oldest)) {
        requireMovable(oldest);
        std::error_code error;
        std::filesystem::remove(oldest, error);
        if (error)
            throw std::filesystem::filesystem_error("Cannot delete the oldest set-aside copy", oldest, error);
        Host::LogWarning("The oldest copy set aside, " + oldest.string() + ", is deleted to make room.");
    }
    // Goes from the oldest copy to the newest, so each target is already free: with five copies
    // ".bad.3" becomes ".bad.4" first and ".bad" becomes ".bad.1" last. In the other order a
    // rename would land on a copy not yet moved. Gaps are skipped, and a failure on the way leaves
    // the file itself in place.
    for (int copy = SetAsideCopies - 2; copy >= 0; --copy) {
        const std::filesystem::path from = SetAsidePath(path, copy);
        if (!IsPresent(from)) continue;
        requireMovable(from);
        const std::filesystem::path to = SetAsidePath(path, copy + 1);
        std::error_code error;
        std::filesystem::rename(from, to, error);
        if (error) throw std::filesystem::filesystem_error("Cannot move a set-aside copy", from, to, error);
        Host::Log("The copy set aside as " + from.string() + " is now " + to.string() + ".");
    }
    const std::filesystem::path aside = SetAsidePath(path);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (!error) return true;
    // The file may vanish between the first check and the rename, which counts as having had no
    // file. The error code alone is not enough; the path must really be gone.
    if (error == std::errc::no_such_file_or_directory && !IsPresent(path)) return false;
    throw std::filesystem::filesystem_error("Cannot set the file aside", path, aside, error);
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
    // The pointer is loaded once, so the null test and the call use the same observer even if
    // SetObserver runs in between.
    if (IStorageObserver* observer = Observer().load()) observer->OnFileSaved(path, bytes);
}

void BaseStorage::ReportNotSaved(const std::filesystem::path& path, const std::string& reason) {
    if (IStorageObserver* observer = Observer().load()) observer->OnFileNotSaved(path, reason);
}

std::string BaseStorage::DescribeFailure(const std::exception_ptr& error) {
    try {
        // A null pointer throws nothing, so control falls past the handlers to "no failure".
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
    // The joined text becomes the message of a new exception, since what() of the outer one alone
    // would not show the nested causes.
    Host::LogException(std::make_exception_ptr(Nodus::Exception(DescribeFailure(error))));
}

} // namespace Assets::Scripts::Core::Storage
