#pragma once

#include "host/platform/FileReading.h"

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

// Faults a test injects into the file operations of a data folder, as a full disk, a crash or a failing disk
// would cause them. The default value injects nothing.
struct WriteFault {
    // A write fails with "no space left" once this many bytes of the file are written.
    std::optional<std::size_t> failAfterBytes;
    // A whole-file write reaches the disk but is never renamed over its target; a rename fails, leaving both
    // names as they were.
    bool failBeforeRename = false;
    // The writer stops at the fault without cleaning up, as a crash would: its temporary file stays.
    bool abandon = false;
    // A read fails with an input/output error before it looks at the file.
    bool failReads = false;
    // A delete fails with an input/output error, leaving the file where it is.
    bool failDeletes = false;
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
// one it replaces. A read takes a regular file no larger than the caller's limit and refuses anything else
// unread (UnfitFileError, see ReadBoundedFile). Names are relative to the folder (an absolute path is taken
// as it is). Reads, writes, renames and deletes all meet the folder's one fault hook.
// Failures throw std::filesystem::filesystem_error; a missing file has the code no_such_file_or_directory.
// Operations on different files may run on several threads at once.
class DataFolder {
public:
    // Creates the folder when it does not exist.
    explicit DataFolder(std::filesystem::path root);
    ~DataFolder();

    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return mRoot; }
    std::filesystem::path PathOf(std::string_view name) const;
    static constexpr std::string_view SetAsideSuffix = ".bad";
    static constexpr int SetAsideCopies = 5;

    bool Exists(std::string_view name) const;
    // The whole file, of at most limit bytes.
    std::vector<std::uint8_t> ReadAllBytes(std::string_view name, std::size_t limit) const;
    std::string ReadAllText(std::string_view name, std::size_t limit) const;
    // Fails as ReadAllBytes would for what is at the name, without opening it; false when the name is free.
    bool CheckReadable(std::string_view name, std::size_t limit) const;
    void WriteAllBytes(std::string_view name, std::span<const std::uint8_t> bytes);
    void WriteAllText(std::string_view name, std::string_view text);
    // A file written piece by piece (a log), created or emptied now.
    std::unique_ptr<FileWriter> OpenWriter(std::string_view name);
    // Renames the file, replacing a file at the new name, as one step of the file system.
    void Rename(std::string_view from, std::string_view to);
    // Removes the file, or the link at the name; a folder there is never removed. True when one was removed.
    bool Delete(std::string_view name);
    // Keeps what is at the name, whatever it is, as "<name>.bad", after moving each older copy one place down
    // ("<name>.bad.1" to "<name>.bad.4") and deleting the oldest; each move is logged. False when the name is
    // free. Fails before anything moved when a folder takes the place of a copy or the oldest cannot go; a
    // rename that fails later leaves the copies moved so far where they went.
    bool SetAside(std::string_view name);
    // The place of a set-aside copy: 0 the newest ("<name>.bad"), then "<name>.bad.1" to "<name>.bad.4".
    static std::string SetAsideName(std::string_view name, int copy = 0);
    // Removes the temporary files that whole-file writes of the file left behind (a crash between the write
    // and the rename) in this process or in one that has ended; those of a process that still runs may be
    // under way and stay, as do those a delete fails on. The paths removed.
    std::vector<std::filesystem::path> RemoveStaleTemporaries(std::string_view name);
    // The same for the temporary files of every file of the folder with that name.
    std::vector<std::filesystem::path> RemoveStaleTemporariesIn(std::string_view folder);

    // The one fault hook of the folder: every following read, write (whole or piece by piece), rename and
    // delete meets this fault until another one (or WriteFault{}) is set.
    void SetWriteFault(const WriteFault& fault);
    WriteFault writeFault() const;

private:
    std::filesystem::path mRoot;
    mutable std::mutex mFaultLock;
    WriteFault mFault;
    std::atomic<std::uint64_t> mTempCounter{0};
};

} // namespace Host
