#include "game/core/logs/Log.h"

#include "host/core/Engine.h"
#include "host/platform/DataFolder.h"
#include "host/platform/Logger.h"

#include <fmt/core.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <system_error>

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

Log::Log() : Log(Host::Engine::Current().dataFolder().path()) {}

Log::Log(const std::filesystem::path& folder)
    : mConfigurationsDirectory(DirectoryOf(folder)), mPath(mConfigurationsDirectory + std::string(FileName)) {
}

Log::~Log() {
    Close();
}

void Log::Initialize(bool status) {
    if (!status) return;
    std::string failure;
    {
        std::lock_guard lock(mLock);
        if (mWriterStream.is_open()) return;
        errno = 0;
        mWriterStream.open(mPath, std::ios::out | std::ios::trunc | std::ios::binary);
        if (!mWriterStream.is_open()) {
            const int error = errno;
            failure = fmt::format("The log file {} could not be opened: {}.", mPath,
                                  error != 0 ? std::generic_category().message(error) : "unknown error");
            mWriterStream.clear();
        }
    }
    // Outside the lock: the host log may come straight back to Write.
    if (!failure.empty()) Host::Log(failure);
}

void Log::Write(float time, std::string_view message, std::string_view stackTrace) {
    std::lock_guard lock(mLock);
    if (!mWriterStream.is_open()) return;
    mWriterStream << FormatTime(time) << ' ' << message << '\n';
    if (!stackTrace.empty()) {
        mWriterStream << stackTrace;
        if (stackTrace.back() != '\n') mWriterStream << '\n';
    }
    mWriterStream.flush();
}

void Log::Dispose() {
    Close();
}

bool Log::IsOpen() const {
    std::lock_guard lock(mLock);
    return mWriterStream.is_open();
}

void Log::Close() {
    std::lock_guard lock(mLock);
    if (mWriterStream.is_open()) mWriterStream.close();
    mWriterStream.clear();
}

std::string Log::FormatTime(float time) {
    double milliseconds = static_cast<double>(time) * 1000.0;
    if (std::isnan(milliseconds) || milliseconds < 0.0) milliseconds = 0.0;
    if (milliseconds > MaximumMilliseconds) milliseconds = MaximumMilliseconds;
    const auto total = static_cast<std::uint64_t>(std::llround(milliseconds));
    const std::uint64_t hours = total / 3'600'000;
    const std::uint64_t minutes = total / 60'000 % 60;
    const std::uint64_t seconds = total / 1'000 % 60;
    const std::uint64_t rest = total % 1'000;
    return fmt::format("{:02}:{:02}:{:02}.{:03}", hours, minutes, seconds, rest);
}

} // namespace Assets::Scripts::Core
