#pragma once

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace AppTests {

struct Result {
    int code = -1;
    // Standard output: the report.
    std::string out;
    // Standard error: the failures.
    std::string err;
};

inline std::string Quoted(const std::filesystem::path& path) {
    // Appended piece by piece: gcc 12 at -O3 sees a false overlap (-Wrestrict) in a text put first.
    std::string quoted = "'";
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

// Runs a shell command and gathers what it prints on each stream.
inline Result RunCommand(const std::string& command) {
    static std::atomic<int> serial{0};
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() /
        ("cogmire-stderr-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    Result result;
    FILE* pipe = ::popen(("(" + command + ") 2>" + Quoted(errFile)).c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> chunk{};
    for (std::size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;)
        result.out.append(chunk.data(), n);
    const int status = ::pclose(pipe);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile, std::ios::binary);
    result.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    std::error_code error;
    std::filesystem::remove(errFile, error);
    return result;
}

// Runs the game's program with the arguments (already quoted).
inline Result Cogmire(const std::string& arguments) {
    return RunCommand(Quoted(COGMIRE_APP) + " " + arguments);
}

} // namespace AppTests
