#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

// The per-user data folder with whole-file reads and writes. A write goes to a temporary file in the same
// folder, is flushed to the disk and then renamed over the target, so a crash at any point leaves either the
// old file or the new one. Names are relative to the folder (an absolute path is taken as it is).
// Failures throw std::filesystem::filesystem_error; a missing file has the code no_such_file_or_directory.
// Reads and writes of different files may run on several threads at once.
class DataFolder {
public:
    // Creates the folder when it does not exist.
    explicit DataFolder(std::filesystem::path root);

    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return mRoot; }
    std::filesystem::path PathOf(std::string_view name) const;
    bool Exists(std::string_view name) const;
    std::vector<std::uint8_t> ReadAllBytes(std::string_view name) const;
    std::string ReadAllText(std::string_view name) const;
    void WriteAllBytes(std::string_view name, std::span<const std::uint8_t> bytes);
    void WriteAllText(std::string_view name, std::string_view text);
    // True when a file was removed.
    bool Delete(std::string_view name);

    // Fault injection for tests: every following write fails with an I/O error once this many bytes of the
    // temporary file are written, as a full disk would; empty turns it off.
    void SetWriteFault(std::optional<std::size_t> failAfterBytes);

private:
    std::filesystem::path mRoot;
    std::atomic<std::int64_t> mFailAfter{-1};
    std::atomic<std::uint64_t> mTempCounter{0};
};

} // namespace Host
