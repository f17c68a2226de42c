/*
 * Carries out the file operations of one folder directly on POSIX calls, so that errors, flushing
 * and renaming stay under its control. Whole-file writes build a temporary file and rename it into
 * place; the names of those files carry the writer's process number, by which a later cleanup
 * decides what was left behind. Copies set aside are shifted through a fixed row of names by
 * Rename and Delete. Operations take a snapshot of the shared fault under a lock and turn it into
 * the same exceptions that real failures raise. A FileWriter refers back to its folder for that
 * fault, so the folder must outlive it.
 */
#include "host/platform/DataFolder.h"

#include "host/platform/Logger.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <system_error>

namespace Host {
namespace {

// A whole-file write's temporary file: hidden, next to its target, named after it, its process and a count.
std::string TemporaryPrefix(const std::filesystem::path& target) {
    return fmt::format(".{}.tmp-", target.filename().string());
}

// For "save.dat", process 812 and count 3 the name is ".save.dat.tmp-812-3". TemporaryOwner parses
// this form, so the two must change together.
std::string TemporaryName(const std::filesystem::path& target, pid_t process, std::uint64_t count) {
    return fmt::format("{}{}-{}", TemporaryPrefix(target), process, count);
}

// The process of a temporary file of the target, or 0 when the name is not one.
pid_t TemporaryOwner(const std::filesystem::path& target, std::string_view name) {
    const std::string prefix = TemporaryPrefix(target);
    if (!name.starts_with(prefix)) return 0;
    const std::string_view rest = name.substr(prefix.size());
    const auto dash = rest.find('-');
    // The part after the first dash must be digits and not empty: "812-3" passes, while "812",
    // "812-" and "812-3-4" are refused.
    if (dash == std::string_view::npos || dash + 1 == rest.size() ||
        !std::all_of(rest.begin() + static_cast<std::ptrdiff_t>(dash) + 1, rest.end(),
                     [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    pid_t process = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, process);
    // The number must fill the whole space before the dash and be positive. An empty one ("-3"),
    // one with letters or one too large for pid_t gives 0, which callers take as "not a temporary
    // file".
    return error == std::errc() && end == rest.data() + dash && process > 0 ? process : 0;
}

// The generic category makes the errno value comparable with std::errc, which SetAside relies on
// to recognise a missing file.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// write may take fewer bytes than it was given, so the rest is offered again until nothing is
// left; a call interrupted by a signal is repeated. Empty input makes no system call.
void WriteFully(int fd, const std::uint8_t* data, std::size_t size, const std::filesystem::path& path) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot write the file", path, errno);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Appends the bytes to a file that already holds `written` bytes, as far as the fault lets them go.
void WriteWithFault(int fd, std::span<const std::uint8_t> bytes, std::size_t& written,
                    const WriteFault& fault, const std::filesystem::path& path) {
    std::size_t allowed = bytes.size();
    // The comparison comes before the subtraction because the sizes are unsigned and would wrap
    // round. With a fault after 10 bytes, 8 written and 5 more to write, 2 go out, the count
    // becomes 10 and the call fails with ENOSPC.
    if (fault.failAfterBytes)
        allowed = *fault.failAfterBytes > written ? std::min(allowed, *fault.failAfterBytes - written) : 0;
    WriteFully(fd, bytes.data(), allowed, path);
    written += allowed;
    if (allowed < bytes.size()) Fail("Cannot write the file", path, ENOSPC);
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the rename is then as durable as
// they allow.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail("Cannot open the folder", folder, errno);
    const int result = ::fsync(fd);
    // Saved before close, which may set errno itself.
    const int syncError = errno;
    ::close(fd);
    if (result != 0 && syncError != EINVAL) Fail("Cannot flush the folder", folder, syncError);
}

// Anything at the path counts, a folder or a file that cannot be examined too: such a path is never
// overwritten as if it were free.
bool IsPresent(const std::filesystem::path& path) {
    // The link itself is looked at, so a link that leads nowhere counts as present. An error other
    // than a missing path gives a type different from not_found and counts as present too.
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that exists already is no error: the result is then false but the error code stays
    // clear, so the code is what gets tested.
    std::filesystem::create_directories(folder, error);
    if (error) throw std::filesystem::filesystem_error("Cannot create the folder", folder, error);
}

// Removes the temporary files of the folder whose owner (0: the name is none) is this process or one that has
// ended.
template <class OwnerOf>
std::vector<std::filesystem::path> RemoveTemporaries(DataFolder& data, const std::filesystem::path& folder,
                                                     const OwnerOf& ownerOf) {
    std::vector<std::filesystem::path> removed;
    std::error_code error;
    // A folder that is missing or cannot be opened sets the error, the loop does not run and the
    // result is empty.
    std::filesystem::directory_iterator entry(folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::filesystem::path found = entry->path();
        const pid_t owner = ownerOf(found.filename().string());
        // Signal 0 sends nothing and just asks whether the process exists. ESRCH alone counts as
        // ended; EPERM means it runs under another user, so its file stays. Files of this process
        // count as left over, so call this while no whole-file write to the same targets is under
        // way here.
        if (owner == 0 || (owner != ::getpid() && !(::kill(owner, 0) != 0 && errno == ESRCH))) continue;
        std::error_code status;
        // Links are not followed, so a link or a folder that happens to bear such a name stays.
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(found, status))) continue;
        // One that cannot go now goes at a later start.
        try {
            if (data.Delete(found.string())) removed.push_back(found);
        } catch (const std::filesystem::filesystem_error&) {}
    }
    return removed;
}

} // namespace

DataFolder::DataFolder(std::filesystem::path root) : mRoot(std::move(root)) {
    std::error_code error;
    std::filesystem::create_directories(mRoot, error);
    if (error) throw std::filesystem::filesystem_error("Cannot create the data folder", mRoot, error);
}

DataFolder::~DataFolder() = default;

std::filesystem::path DataFolder::PathOf(std::string_view name) const {
    // The path operator drops the root when the name is absolute.
    return mRoot / std::filesystem::path(name);
}

bool DataFolder::Exists(std::string_view name) const {
    std::error_code error;
    // Links are followed, and a folder, a missing file or a path that cannot be examined gives
    // false rather than an exception.
    return std::filesystem::is_regular_file(PathOf(name), error);
}

std::vector<std::uint8_t> DataFolder::ReadAllBytes(std::string_view name, std::size_t limit) const {
    const std::filesystem::path path = PathOf(name);
    if (writeFault().failReads) Fail("Cannot read the file", path, EIO);
    return ReadBoundedFile(path, limit);
}

std::string DataFolder::ReadAllText(std::string_view name, std::size_t limit) const {
    const std::vector<std::uint8_t> bytes = ReadAllBytes(name, limit);
    // The bytes are taken over unchanged, with no conversion or check of an encoding; zero bytes
    // stay in the text.
    return std::string(bytes.begin(), bytes.end());
}

bool DataFolder::CheckReadable(std::string_view name, std::size_t limit) const {
    const std::filesystem::path path = PathOf(name);
    if (writeFault().failReads) Fail("Cannot read the file", path, EIO);
    return CheckBoundedFile(path, limit);
}

void DataFolder::WriteAllBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    // Taken once, so a fault set by another thread during the write cannot change it halfway.
    const WriteFault fault = writeFault();
    const std::filesystem::path target = PathOf(name);
    // An empty name or one ending in a slash names a folder; it is refused before anything is
    // created.
    if (!target.has_filename()) Fail("Cannot write the file", target, EISDIR);
    const std::filesystem::path folder = target.parent_path();
    CreateFolder(folder);

    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = folder / TemporaryName(target, ::getpid(), mTempCounter.fetch_add(1));
        // O_EXCL refuses a name that is taken, such as one left by an earlier process with the
        // same number. The counter then gives the next name, for up to 17 tries; another error
        // fails at once.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 16)) Fail("Cannot create the file", temp, errno);
    }
    try {
        struct stat existing {};
        // The permissions are set before the first byte is written, so the content is not exposed
        // under wider ones than the old file had. The mask drops the file type bits. A new target
        // keeps what open gave it.
        if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
            ::fchmod(fd, existing.st_mode & 07777) != 0)
            Fail("Cannot set the permissions of the file", temp, errno);
        std::size_t written = 0;
        WriteWithFault(fd, bytes, written, fault, temp);
        // The content must be on the disk before the rename; otherwise a crash could leave the new
        // name on incomplete data.
        if (::fsync(fd) != 0) Fail("Cannot flush the file", temp, errno);
        const int closed = ::close(fd);
        // Cleared before the result is tested, so the handler below does not close the number
        // again after another thread may have been given it.
        fd = -1;
        if (closed != 0) Fail("Cannot close the file", temp, errno);
        if (fault.failBeforeRename) Fail("Cannot replace the file", target, EIO);
        if (::rename(temp.c_str(), target.c_str()) != 0) Fail("Cannot replace the file", target, errno);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        std::error_code ignored;
        if (!fault.abandon) std::filesystem::remove(temp, ignored);
        throw;
    }
    // Outside the try block, as the temporary name is gone by now. When this throws, the target
    // already holds the new content.
    SyncFolder(folder);
}

std::vector<std::filesystem::path> DataFolder::RemoveStaleTemporaries(std::string_view name) {
    const std::filesystem::path target = PathOf(name);
    return RemoveTemporaries(*this, target.parent_path(),
                             [&](std::string_view found) { return TemporaryOwner(target, found); });
}

std::vector<std::filesystem::path> DataFolder::RemoveStaleTemporariesIn(std::string_view folder) {
    return RemoveTemporaries(*this, PathOf(folder), [](std::string_view found) -> pid_t {
        // ".<target>.tmp-<process>-<count>", the target being any name.
        const std::size_t mark = found.rfind(".tmp-");
        // The last mark is used, so a target whose own name contains ".tmp-" is still found. A
        // mark before position 2 leaves no target name: ".a.tmp-7-0" has it at 2 and gives "a".
        if (!found.starts_with('.') || mark == std::string_view::npos || mark < 2) return 0;
        return TemporaryOwner(std::filesystem::path(found.substr(1, mark - 1)), found);
    });
}

void DataFolder::WriteAllText(std::string_view name, std::string_view text) {
    WriteAllBytes(name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::unique_ptr<FileWriter> DataFolder::OpenWriter(std::string_view name) {
    const std::filesystem::path path = PathOf(name);
    int fd;
    do {
        // Works on the file itself without a temporary one: the old content is gone once this
        // succeeds. A missing folder is not created and fails with ENOENT.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) Fail("Cannot open the file", path, errno);
    // The constructor is private to FileWriter and its friend, so make_unique could not call it.
    return std::unique_ptr<FileWriter>(new FileWriter(*this, path, fd));
}

void DataFolder::Rename(std::string_view from, std::string_view to) {
    const std::filesystem::path source = PathOf(from);
    const std::filesystem::path target = PathOf(to);
    const auto fail = [&](int error) {
        throw std::filesystem::filesystem_error("Cannot rename the file", source, target,
                                                std::error_code(error, std::generic_category()));
    };
    if (writeFault().failBeforeRename) fail(EIO);
    if (::rename(source.c_str(), target.c_str()) != 0) fail(errno);
    SyncFolder(target.parent_path());
    // A move between folders changes two of them, and both entries have to reach the disk.
    if (source.parent_path() != target.parent_path()) SyncFolder(source.parent_path());
}

bool DataFolder::Delete(std::string_view name) {
    const std::filesystem::path path = PathOf(name);
    if (writeFault().failDeletes) Fail("Cannot delete the file", path, EIO);
    // unlink removes a link itself and not what it leads to.
    if (::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    // Linux says EISDIR for a folder, POSIX allows EPERM.
    std::error_code error;
    Fail("Cannot delete the file", path,
         std::filesystem::is_directory(std::filesystem::symlink_status(path, error)) ? EISDIR : errno);
}

std::string DataFolder::SetAsideName(std::string_view name, int copy) {
    std::string aside(name);
    aside += SetAsideSuffix;
    // Appended piece by piece: gcc 12 at -O3 sees a false overlap (-Wrestrict) in a text put first.
    if (copy > 0) {
        aside += '.';
        aside += std::to_string(copy);
    }
    return aside;
}

bool DataFolder::SetAside(std::string_view name) {
    const std::filesystem::path path = PathOf(name);
    if (!IsPresent(path)) return false;
    const std::string pathName = path.string();
    // A folder at a copy's place is none of the game's: nothing is moved or deleted when there is one.
    for (int copy = 0; copy < SetAsideCopies; ++copy) {
        const std::filesystem::path place = SetAsideName(pathName, copy);
        std::error_code error;
        if (std::filesystem::symlink_status(place, error).type() == std::filesystem::file_type::directory)
            throw std::filesystem::filesystem_error("A folder is in the place of a set-aside copy", place,
                                                    std::make_error_code(std::errc::is_a_directory));
    }
    const std::string oldest = SetAsideName(pathName, SetAsideCopies - 1);
    if (IsPresent(oldest)) {
        Delete(oldest);
        LogWarning("The oldest copy set aside, " + oldest + ", is deleted to make room.");
    }
    // Runs from the oldest to the newest so that each copy moves into a place already cleared: 3
    // to 4, 2 to 3, 1 to 2, then ".bad" to ".bad.1". The other direction would overwrite copies.
    // Gaps in the row are skipped.
    for (int copy = SetAsideCopies - 2; copy >= 0; --copy) {
        const std::string from = SetAsideName(pathName, copy);
        if (!IsPresent(from)) continue;
        const std::string to = SetAsideName(pathName, copy + 1);
        Rename(from, to);
        Log("The copy set aside as " + from + " is now " + to + ".");
    }
    try {
        Rename(pathName, SetAsideName(pathName));
    } catch (const std::filesystem::filesystem_error& e) {
        // The file may have vanished since the first look, which is the same as a free name. The
        // second look tells this from other causes of the same code.
        if (e.code() == std::errc::no_such_file_or_directory && !IsPresent(path)) return false;
        throw;
    }
    return true;
}

void DataFolder::SetWriteFault(const WriteFault& fault) {
    std::lock_guard lock(mFaultLock);
    mFault = fault;
}

WriteFault DataFolder::writeFault() const {
    std::lock_guard lock(mFaultLock);
    return mFault;
}

FileWriter::FileWriter(const DataFolder& folder, std::filesystem::path path, int fd)
    : mFolder(folder), mPath(std::move(path)), mFd(fd) {}

FileWriter::~FileWriter() {
    // A failing close goes unreported here, as a destructor must not throw; call Close to learn of
    // it.
    if (mFd >= 0) ::close(mFd);
}

void FileWriter::Write(std::string_view text) {
    if (mFd < 0) Fail("Cannot write the file", mPath, EBADF);
    // The fault is asked for at each call, so one set after opening takes effect, while the count
    // runs on over the calls.
    WriteWithFault(mFd, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, mWritten,
                   mFolder.writeFault(), mPath);
}

void FileWriter::Close() {
    // A second call does nothing, and the destructor finds nothing left to close.
    if (mFd < 0) return;
    const int closed = ::close(mFd);
    mFd = -1;
    if (closed != 0) Fail("Cannot close the file", mPath, errno);
}

} // namespace Host
