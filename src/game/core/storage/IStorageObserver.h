#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Assets::Scripts::Core::Storage {

// Hears of every file the save container writes or gives up writing (the key file and the store files), on
// the thread of the write, so that a report can tell what a run saved.
class IStorageObserver {
public:
    virtual ~IStorageObserver() = default;
    virtual void OnFileSaved(const std::filesystem::path& path, std::size_t bytes) = 0;
    // The file keeps what it held before; reason is the failure with its causes.
    virtual void OnFileNotSaved(const std::filesystem::path& path, const std::string& reason) = 0;
};

} // namespace Assets::Scripts::Core::Storage
