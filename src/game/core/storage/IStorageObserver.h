#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Assets::Scripts::Core::Storage {

// Hears of every file the save container writes, gives up writing or sets aside (the key file and the store
// files), on the thread of the operation, so that a report can tell what a run saved and what it moved away.
class IStorageObserver {
public:
    virtual ~IStorageObserver() = default;
    virtual void OnFileSaved(const std::filesystem::path& path, std::size_t bytes) = 0;
    // The file keeps what it held before; reason is the failure with its causes.
    virtual void OnFileNotSaved(const std::filesystem::path& path, const std::string& reason) = 0;
    // What was at the path (first) is kept at the set-aside path (second) now; the reason tells why it could
    // not stay. Observers that list only the saves need not hear of it.
    virtual void OnFileSetAside(const std::filesystem::path&, const std::filesystem::path&,
                                const std::string&) {}
};

} // namespace Assets::Scripts::Core::Storage
