#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

class DataFolder;

// Faults a test injects into the writes of a data folder, as a full disk or a crash would cause them.
// The default value injects nothing.
struct WriteFault {
    // A write fails with "no space left" once this many bytes of the file are written.
    std::optional<std::size_t> failAfterBytes;
    // A whole-file write reaches the disk but is never renamed over its target.
    bool failBeforeRename = false;
    // The writer stops at the fault without cleaning up, as a crash would: its temporary file stays.
    bool abandon = false;
};

// A file of a data folder written piece by piece, as a log is: each Write is handed to the system before it
// returns, so what was written survives the program. The folder's write fault applies to the bytes written
// since the file was opened. Not for several threads at once.
class FileWriter {
public:
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    const std::filesystem::path& path() const { return mPath; }
    bool IsOpen() const { return mFd >= 0; }
    // Throws filesystem_error when the text cannot be written whole; what was written stays.
    void Write(std::string_view text);
    // Later writes throw.
    void Close();

private:
    friend class DataFolder;
    FileWriter(const DataFolder& folder, std::filesystem::path path, int fd);

    const DataFolder& mFolder;
    std::filesystem::path mPath;
    int mFd;
    std::size_t mWritten = 0;
};

// The per-user data folder, through which every file the game writes goes. A whole-file write goes to a
// hidden temporary file in the same folder, is flushed to the disk and then renamed over the target, so a
// crash at any point leaves either the old file or the new one; the new file keeps the permissions of the
// one it replaces. Names are relative to the folder (an absolute path is taken as it is).
// Failures throw std::filesystem::filesystem_error; a missing file has the code no_such_file_or_directory.
// Reads and writes of different files may run on several threads at once.
class DataFolder {
public:
    // Creates the folder when it does not exist.
    explicit DataFolder(std::filesystem::path root);
    ~DataFolder();

    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return mRoot; }
    std::filesystem::path PathOf(std::string_view name) const;
    bool Exists(std::string_view name) const;
    std::vector<std::uint8_t> ReadAllBytes(std::string_view name) const;
    std::string ReadAllText(std::string_view name) const;
    void WriteAllBytes(std::string_view name, std::span<const std::uint8_t> bytes);
    void WriteAllText(std::string_view name, std::string_view text);
    // A file written piece by piece (a log), created or emptied now.
    std::unique_ptr<FileWriter> OpenWriter(std::string_view name);
    // True when a file was removed.
    bool Delete(std::string_view name);
    // Removes the temporary files that whole-file writes of the file left behind (a crash between the write
    // and the rename) in this process or in one that has ended; those of a process that still runs may be
    // under way and stay. The paths removed.
    std::vector<std::filesystem::path> RemoveStaleTemporaries(std::string_view name);

    // The one fault hook of the folder: every following write, whole or piece by piece, meets this fault
    // until another one (or WriteFault{}) is set.
    void SetWriteFault(const WriteFault& fault);
    WriteFault writeFault() const;

private:
    std::filesystem::path mRoot;
    mutable std::mutex mFaultLock;
    WriteFault mFault;
    std::atomic<std::uint64_t> mTempCounter{0};
};

} // namespace Host
