#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace Host {

// A read refused for what is at the path, not for the disk: no regular file (a folder, a pipe, a device, a
// socket, a loop of symbolic links) or one larger than the reader takes. It stays so until something replaces
// it. what() names the file plainly ("'<path>' is a folder, not a regular file.").
class UnfitFileError final : public std::filesystem::filesystem_error {
public:
    UnfitFileError(std::string message, const std::filesystem::path& path, std::errc code);
    const char* what() const noexcept override { return mMessage.c_str(); }

private:
    std::string mMessage;
};

// How a bounded read takes a pipe: refused unopened as any other file that is no regular one, or read up to
// the limit (a script handed through process substitution is one).
enum class PipeReading { Refuse, Read };

// The whole file at the path, following symbolic links. What is no regular file (but a pipe, when pipes are
// read) or a regular file larger than limit fails with UnfitFileError before it is opened; a pipe that gives
// more than limit bytes fails once it has given limit + 1 of them, so nothing larger is ever held. A missing
// file fails with the code no_such_file_or_directory; other failures are filesystem_error too.
std::vector<std::uint8_t> ReadBoundedFile(const std::filesystem::path& path, std::size_t limit,
                                          PipeReading pipes = PipeReading::Refuse);

// Fails as ReadBoundedFile would before it reads (UnfitFileError, or the error of a path that cannot be
// looked at), without opening the file; true when a file is there, false when the path is free.
bool CheckBoundedFile(const std::filesystem::path& path, std::size_t limit,
                      PipeReading pipes = PipeReading::Refuse);

} // namespace Host
