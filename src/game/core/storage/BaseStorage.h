#pragma once

#include "game/core/storage/StorageFwd.h"
#include "game/core/storage/StoreFile.h"
#include "host/core/Fwd.h"
#include "host/platform/DataFolder.h"
#include "host/tasks/Task.h"
#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/StoragePool.h"
#include "nodus/variant/Var.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::Core::Storage {

// The save container: owns the per-install key and turns a tree into a store file and back, in the host's
// data folder, which writes every file whole.
//
// A key file that exists but cannot be read is set aside as "UserStorageInfo.dat.bad" before a new key is
// made, so the store files it opened can still be recovered; a store file that then fails its key checks says
// that it was written with another key. A key that could not be written stays in memory; saves then try to
// write it first and fail while they cannot, so no store file is ever written with a key that is not on disk.
//
// Set-aside copies of a file are kept newest first as "<file>.bad", "<file>.bad.1" ... "<file>.bad.4"; the
// oldest goes when a sixth comes. Temporary files that interrupted saves of a file left behind are removed
// when the file is first read.
class BaseStorage {
public:
    static constexpr std::string_view KeyFileName = "UserStorageInfo.dat";
    static constexpr std::string_view SetAsideSuffix = Host::DataFolder::SetAsideSuffix;
    static constexpr int SetAsideCopies = Host::DataFolder::SetAsideCopies;

    // Takes the host's data folder; reads nothing.
    BaseStorage();
    BaseStorage(const BaseStorage&) = delete;
    BaseStorage& operator=(const BaseStorage&) = delete;

    // The data folder followed by the directory separator.
    const std::string& ConfigurationsDirectory() const { return mConfigurationsDirectory; }
    Host::DataFolder& DataFolder() const { return mDataFolder; }
    std::filesystem::path PathOf(std::string_view fileName) const;

    // Starts the key task on a worker thread, waits for it and logs the time taken. The key task exists once
    // this returns.
    Host::Task<void> InitializeAsync();
    Host::Task<void>& GetInitializeTask() { return mInitializeTask; }
    // A new task for each caller that finishes with the key task, failing as it did; it fails at once when
    // no key task was started.
    Host::Task<void> WaitInitializeAsync();
    bool HasKey() const { return mPass.size() == std::tuple_size_v<StoreFile::Key>; }

    // The tree of the store file, or none when no file exists there. Any failure is raised again as "Error
    // while reading the file: <path>." carrying it.
    Nodus::Variant::Var Load(const std::filesystem::path& path) const;
    // Load on a worker thread, once the stale temporary files of the path are removed.
    Host::Task<Nodus::Variant::Var> LoadAsync(std::filesystem::path path) const;
    // Replaces the whole file, atomically; failures go to the caller.
    void Save(const std::filesystem::path& path, const Nodus::Variant::Var& tree);

    // The data folder's SetAside, told to the observer with the reason. False when there is no file.
    static bool SetAside(Host::DataFolder& folder, const std::filesystem::path& path,
                         const std::string& reason);
    // The place of a set-aside copy: 0 the newest (".bad"), then ".bad.1" to ".bad.4".
    static std::filesystem::path SetAsidePath(const std::filesystem::path& path, int copy = 0);
    // Removes, and logs, the temporary files of saves of the path that never ended (DataFolder's
    // RemoveStaleTemporaries). The count removed.
    static std::size_t RemoveStaleTemporaries(Host::DataFolder& folder, const std::filesystem::path& path);
    // The one observer of the game's container writes, or none (the default); the caller keeps it alive
    // while it is attached. A container takes the game's observer slot when made, so its workers report there.
    static void SetObserver(IStorageObserver* observer);
    // To the calling thread's game.
    static void ReportSaved(const std::filesystem::path& path, std::size_t bytes);
    static void ReportNotSaved(const std::filesystem::path& path, const std::string& reason);

    // The failure's message, then each nested cause's, outermost first.
    static std::string DescribeFailure(const std::exception_ptr& error);
    // The failure and its causes as one exception entry of the host log.
    static void LogFailure(const std::exception_ptr& error);

private:
    using ObserverSlot = std::atomic<IStorageObserver*>;

    struct KeyState {
        StoreFile::Key mKey{};
        bool mStored = false;
        bool mMadeAnew = false;
    };

    Host::Task<void> LoadFromFile();
    static KeyState LoadKey(Host::DataFolder& folder, ObserverSlot& observer, const std::filesystem::path& keyPath);
    static StoreFile::Key PasswordReading(const Host::DataFolder& folder,
                                          const std::filesystem::path& keyPath);
    static KeyState PasswordCreation(Host::DataFolder& folder, ObserverSlot& observer,
                                     const std::filesystem::path& keyPath);
    // Writes the key file, first setting aside a file there that does not hold this key.
    static void StoreKey(Host::DataFolder& folder, ObserverSlot& observer, const std::filesystem::path& keyPath,
                         const StoreFile::Key& key);
    static bool SetAside(Host::DataFolder& folder, ObserverSlot& slot, const std::filesystem::path& path,
                         const std::string& reason);
    static void ReportSaved(ObserverSlot& slot, const std::filesystem::path& path, std::size_t bytes);
    static void ReportNotSaved(ObserverSlot& slot, const std::filesystem::path& path, const std::string& reason);
    void RequireStoredKey();
    void RequireKey() const;
    std::vector<std::uint8_t> Packing(const Nodus::Variant::Var& tree);
    static Nodus::Variant::Var Unpacking(std::vector<std::uint8_t> bytes, std::span<const std::uint8_t> key);
    static Nodus::Variant::Var LoadWithKey(const Host::DataFolder& folder, const std::filesystem::path& path,
                                           std::span<const std::uint8_t> key, bool keyMadeAnew);

    Host::DataFolder& mDataFolder;
    ObserverSlot& mObserver;
    Nodus::StoragePool<Nodus::MemoryPacking> mMemoryPacking;
    std::vector<std::uint8_t> mPass;
    Host::Task<void> mInitializeTask;
    std::string mConfigurationsDirectory;
    bool mKeyStored = false;
    bool mKeyMadeAnew = false;
};

} // namespace Assets::Scripts::Core::Storage
