/*
 * Reads a file into memory under a size limit and refuses what is not fit to read. One check of
 * kind and size serves twice: on the path before opening and on the open descriptor after it.
 * Unfit files raise UnfitFileError, while failing system calls raise a plain filesystem_error with
 * their errno.
 */
#include "host/platform/FileReading.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <utility>

namespace Host {
namespace FileReading {
namespace {

std::string Quoted(const std::filesystem::path& path) {
    std::string quoted = "'";
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

[[noreturn]] void FailLoop(const std::filesystem::path& path) {
    throw UnfitFileError(Quoted(path) + " is a loop of symbolic links.", path,
                         std::errc::too_many_symbolic_link_levels);
}

[[noreturn]] void FailTooLarge(const std::filesystem::path& path, std::size_t limit) {
    throw UnfitFileError(fmt::format("{} holds more than the {} bytes it may hold.", Quoted(path), limit),
                         path, std::errc::file_too_large);
}

const char* KindName(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}

// A size equal to the limit passes. The kind is tested as well because devices and pipes report no
// useful size; a pipe the caller accepts is therefore bounded later, while reading.
void RequireFit(const std::filesystem::path& path, const struct stat& status, std::size_t limit,
                PipeReading pipes) {
    if (S_ISREG(status.st_mode)) {
        if (static_cast<std::uintmax_t>(status.st_size) > limit) FailTooLarge(path, limit);
        return;
    }
    if (S_ISFIFO(status.st_mode) && pipes == PipeReading::Read) return;
    throw UnfitFileError(fmt::format("{} is {}, not a regular file.", Quoted(path), KindName(status.st_mode)),
                         path,
                         S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
}

// Closes the descriptor on every way out of the reading, exceptions included. It expects an open
// one, and copying is barred because two owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : mFd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(mFd); }
    int get() const { return mFd; }

private:
    int mFd;
};

} // namespace
} // namespace FileReading

// The base class is built first and takes its own copy of the text, so moving the message
// afterwards is in order.
UnfitFileError::UnfitFileError(std::string message, const std::filesystem::path& path, std::errc code)
    : std::filesystem::filesystem_error(message, path, std::make_error_code(code)),
      mMessage(std::move(message)) {}

bool CheckBoundedFile(const std::filesystem::path& path, std::size_t limit, PipeReading pipes) {
    struct stat status {};
    // Links are followed, so a link that leads nowhere gives ENOENT and counts as a free name.
    if (::stat(path.c_str(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT) return false;
        if (error == ELOOP) FileReading::FailLoop(path);
        FileReading::Fail("Cannot look at the file", path, error);
    }
    FileReading::RequireFit(path, status, limit, pipes);
    return true;
}

std::vector<std::uint8_t> ReadBoundedFile(const std::filesystem::path& path, std::size_t limit,
                                          PipeReading pipes) {
    // Looked at before it is opened: opening a pipe or a device may block or act on the device.
    if (!CheckBoundedFile(path, limit, pipes)) FileReading::Fail("Cannot open the file", path, ENOENT);
    int fd;
    do {
        // Without O_NONBLOCK, opening a pipe that has no writer would wait for one.
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ELOOP) FileReading::FailLoop(path);
        FileReading::Fail("Cannot open the file", path, errno);
    }
    const FileReading::Descriptor file(fd);
    // What was opened may have replaced what was looked at.
    struct stat status {};
    if (::fstat(fd, &status) != 0) FileReading::Fail("Cannot look at the file", path, errno);
    FileReading::RequireFit(path, status, limit, pipes);
    if (S_ISFIFO(status.st_mode)) {
        // Back to blocking for the reading itself; otherwise a pipe that is empty for a moment
        // would fail with EAGAIN.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
            FileReading::Fail("Cannot read the file", path, errno);
    }

    // One byte past the limit tells a file that grew, or a pipe that gives more, from one that fits.
    const std::size_t cap = limit == std::numeric_limits<std::size_t>::max() ? limit : limit + 1;
    // The extra byte leaves room for the read that reports the end, so an unchanged file needs no
    // second allocation. A file of 40 bytes under a limit of 100 gets 41: one read can fill 40,
    // the next returns 0.
    const std::size_t first =
        S_ISREG(status.st_mode) ? static_cast<std::size_t>(status.st_size) + 1 : 64 * 1024;
    std::vector<std::uint8_t> bytes(std::min(cap, first));
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size == cap) break;
            // Doubling works because the buffer starts with at least one byte, even for a limit of
            // 0. If that file grows while it is read, the buffer goes from 41 to 82 to 101, where
            // the loop stops.
            bytes.resize(std::min(cap, size * 2));
        }
        const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (n < 0) {
            if (errno == EINTR) continue;
            FileReading::Fail("Cannot read the file", path, errno);
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    // Reached with 101 bytes under a limit of 100: the content is refused whole rather than cut
    // short.
    if (size > limit) FileReading::FailTooLarge(path, limit);
    // Drops the unused end of the buffer, so the length is what was really read, also when the
    // file shrank.
    bytes.resize(size);
    return bytes;
}

} // namespace Host
