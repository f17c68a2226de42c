#pragma once

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <vector>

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

inline std::filesystem::path ProjectContent() {
    return std::filesystem::path(COGMIRE_SOURCE_DIR) / "content";
}

// The text after the first line of the report that starts so, up to the end of that line; "" when none does.
inline std::string LineAfter(const std::string& out, const std::string& start) {
    const std::string text = "\n" + out;
    const std::size_t at = text.find("\n" + start);
    if (at == std::string::npos) return "";
    const std::size_t from = at + 1 + start.size();
    return text.substr(from, text.find('\n', from) - from);
}

// The report cut at its sections: [0] what comes before the first (start-up), then each section from its
// heading "level <scene> (<n>): from <t> s" on, so that [n] is section n, and last the closing section from
// its "run totals: " line on. A report without a closing section ends in the text after the last heading.
inline std::vector<std::string> Sections(const std::string& out) {
    static const std::regex heading(R"(\n(level \S+ \(\d+\): from \d+\.\d{3} s|run totals: )[^\n]*\n)");
    const std::string text = "\n" + out;
    std::vector<std::string> sections;
    std::size_t from = 1;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), heading); it != std::sregex_iterator();
         ++it) {
        const auto at = static_cast<std::size_t>(it->position(0)) + 1;
        sections.push_back(text.substr(from, at - from));
        from = at;
    }
    sections.push_back(text.substr(from));
    return sections;
}

// A folder of the test's own under the system's temporary folder, gone with the test; the runs' data folder
// is its "data".
class RunFolder {
public:
    explicit RunFolder(const std::string& kind)
        : mRoot(std::filesystem::temp_directory_path() /
                ("cogmire-" + kind + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(mRoot);
    }
    ~RunFolder() {
        std::error_code error;
        std::filesystem::remove_all(mRoot, error);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& root() const { return mRoot; }
    std::filesystem::path data() const { return mRoot / "data"; }

    // The program on a content folder (the project's by default) and this data folder.
    Result Run(const std::string& job, const std::filesystem::path& content = ProjectContent()) const {
        return Cogmire("--content " + Quoted(content) + " --data " + Quoted(data()) + " " + job);
    }

private:
    std::filesystem::path mRoot;
};

} // namespace AppTests
