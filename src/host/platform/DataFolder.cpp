#include "host/platform/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Host {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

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

// Makes the rename itself durable.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

DataFolder::DataFolder(std::filesystem::path root) : mRoot(std::move(root)) {
    std::error_code error;
    std::filesystem::create_directories(mRoot, error);
    if (error) throw std::filesystem::filesystem_error("Cannot create the data folder", mRoot, error);
}

std::filesystem::path DataFolder::PathOf(std::string_view name) const {
    return mRoot / std::filesystem::path(name);
}

bool DataFolder::Exists(std::string_view name) const {
    std::error_code error;
    return std::filesystem::is_regular_file(PathOf(name), error);
}

std::vector<std::uint8_t> DataFolder::ReadAllBytes(std::string_view name) const {
    const std::filesystem::path path = PathOf(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("Cannot open the file", path, Exists(name) ? EACCES : ENOENT);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) Fail("Cannot read the file", path, EIO);
    return bytes;
}

std::string DataFolder::ReadAllText(std::string_view name) const {
    const std::vector<std::uint8_t> bytes = ReadAllBytes(name);
    return std::string(bytes.begin(), bytes.end());
}

void DataFolder::WriteAllBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path target = PathOf(name);
    const std::filesystem::path folder = target.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::filesystem::filesystem_error("Cannot create the folder", folder, error);
    const std::filesystem::path temp = folder / fmt::format("{}.tmp-{}-{}", target.filename().string(),
                                                            ::getpid(), mTempCounter.fetch_add(1));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("Cannot create the file", temp, errno);
    try {
        const std::int64_t failAfter = mFailAfter.load();
        if (failAfter >= 0 && static_cast<std::size_t>(failAfter) < bytes.size()) {
            WriteFully(fd, bytes.data(), static_cast<std::size_t>(failAfter), temp);
            Fail("Cannot write the file", temp, EIO);
        }
        WriteFully(fd, bytes.data(), bytes.size(), temp);
        if (::fsync(fd) != 0) Fail("Cannot flush the file", temp, errno);
    } catch (...) {
        ::close(fd);
        std::filesystem::remove(temp, error);
        throw;
    }
    if (::close(fd) != 0) {
        const int closeError = errno;
        std::filesystem::remove(temp, error);
        Fail("Cannot close the file", temp, closeError);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        std::filesystem::remove(temp, error);
        Fail("Cannot replace the file", target, renameError);
    }
    SyncFolder(folder);
}

void DataFolder::WriteAllText(std::string_view name, std::string_view text) {
    WriteAllBytes(name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

bool DataFolder::Delete(std::string_view name) {
    std::error_code error;
    const bool removed = std::filesystem::remove(PathOf(name), error);
    if (error) throw std::filesystem::filesystem_error("Cannot delete the file", PathOf(name), error);
    return removed;
}

void DataFolder::SetWriteFault(std::optional<std::size_t> failAfterBytes) {
    mFailAfter.store(failAfterBytes ? static_cast<std::int64_t>(*failAfterBytes) : -1);
}

} // namespace Host
