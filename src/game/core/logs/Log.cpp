/*
 * Writes time-stamped log entries to a text file, where a null mWriterStream means that the file
 * is closed. Initialize opens the stream, Write appends to it, and Close, reached from Dispose and
 * the destructor, lets it go. One mutex guards the stream in all of them, and a failed write
 * closes it as well.
 */
#include "game/core/logs/Log.h"

#include "host/core/Engine.h"
#include "host/platform/DataFolder.h"
#include "host/platform/Logger.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <filesystem>

namespace Assets::Scripts::Core {
namespace {

// About 285 000 years: far beyond any run, and every part of it fits the integer arithmetic below.
constexpr double MaximumMilliseconds = 9.0e18;

std::string DirectoryOf(const std::filesystem::path& folder) {
    std::string directory = folder.string();
    if (directory.empty() || directory.back() != std::filesystem::path::preferred_separator)
        directory += std::filesystem::path::preferred_separator;
    return directory;
}

} // namespace

Log::Log() : Log(Host::Engine::Current().dataFolder()) {}

// mPath is built from mConfigurationsDirectory, so that member has to stay declared before it in
// the class.
Log::Log(Host::DataFolder& folder)
    : mFolder(folder), mConfigurationsDirectory(DirectoryOf(folder.path())),
      mPath(mConfigurationsDirectory + std::string(FileName)) {}

Log::~Log() {
    Close();
}

void Log::Initialize(bool status) {
    if (!status) return;
    std::string failure;
    {
        std::lock_guard lock(mLock);
        // A second call keeps the open stream, so entries already written are not lost to a
        // reopening that empties the file.
        if (mWriterStream) return;
        try {
            mWriterStream = mFolder.OpenWriter(mPath);
        } catch (const std::filesystem::filesystem_error& e) {
            failure = fmt::format("The log file {} could not be opened: {}.", mPath, e.code().message());
        }
    }
    // Outside the lock: the host log may come straight back to Write.
    if (!failure.empty()) Host::Log(failure);
}

void Log::Write(float time, std::string_view message, std::string_view stackTrace) {
    std::lock_guard lock(mLock);
    if (!mWriterStream) return;
    std::string entry = FormatTime(time);
    entry += ' ';
    entry += message;
    entry += '\n';
    if (!stackTrace.empty()) {
        entry += stackTrace;
        // Keeps the next entry on a line of its own without adding a blank line after a trace that
        // already ends in one.
        if (stackTrace.back() != '\n') entry += '\n';
    }
    try {
        mWriterStream->Write(entry);
    } catch (const std::filesystem::filesystem_error&) {
        // Not reported: the host log's handler is what called Write. The console still has every message.
        mWriterStream.reset();
    }
}

void Log::Dispose() {
    Close();
}

bool Log::IsOpen() const {
    std::lock_guard lock(mLock);
    return mWriterStream != nullptr;
}

void Log::Close() {
    std::lock_guard lock(mLock);
    mWriterStream.reset();
}

std::string Log::FormatTime(float time) {
    double milliseconds = static_cast<double>(time) * 1000.0;
    // NaN needs its own test, because it compares false with everything and would pass both
    // limits.
    if (std::isnan(milliseconds) || milliseconds < 0.0) milliseconds = 0.0;
    // llround has no defined result beyond the range of long long, about 9.22e18; the limit lies
    // below that and catches infinity too.
    if (milliseconds > MaximumMilliseconds) milliseconds = MaximumMilliseconds;
    const auto total = static_cast<std::uint64_t>(std::llround(milliseconds));
    // 3661.5 seconds make 3661500 ms: 1 hour, 61 % 60 = 1 minute, 3661 % 60 = 1 second and 500 ms,
    // so "01:01:01.500". Hours are not wrapped: 100 of them print as "100".
    const std::uint64_t hours = total / 3'600'000;
    const std::uint64_t minutes = total / 60'000 % 60;
    const std::uint64_t seconds = total / 1'000 % 60;
    const std::uint64_t rest = total % 1'000;
    return fmt::format("{:02}:{:02}:{:02}.{:03}", hours, minutes, seconds, rest);
}

} // namespace Assets::Scripts::Core
