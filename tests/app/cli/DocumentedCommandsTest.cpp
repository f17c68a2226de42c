#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace DocumentedCommandsTests {
namespace {

namespace fs = std::filesystem;

// A command the documents give, with the lines of the report it promises.
struct Documented {
    std::string where;
    std::string command;
    std::vector<std::string> lines;
};

void PrintTo(const Documented& documented, std::ostream* out) {
    *out << documented.where << ": " << documented.command;
}

std::string Text(const fs::path& file) {
    std::ifstream in(fs::path(COGMIRE_SOURCE_DIR) / file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> CodeSpans(const std::string& cell) {
    std::vector<std::string> spans;
    static const std::regex span("`([^`]+)`");
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), span); it != std::sregex_iterator(); ++it)
        spans.push_back((*it)[1]);
    return spans;
}

// The rows of content/README.md's table of rooms: room | what it shows | command | lines to expect.
std::vector<Documented> RoomRows() {
    const std::string text = Text("content/README.md");
    std::vector<Documented> rows;
    std::istringstream in(text.substr(text.find("\n## Rooms\n")));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("| ", 0) != 0 || line.rfind("| room |", 0) == 0) continue;
        std::vector<std::string> cells;
        std::istringstream split(line.substr(1));
        for (std::string cell; std::getline(split, cell, '|');) cells.push_back(cell);
        if (cells.size() < 4) continue;
        const std::vector<std::string> command = CodeSpans(cells[2]);
        rows.push_back({"content/README.md, " + cells[0], command.empty() ? "" : command.front(), CodeSpans(cells[3])});
    }
    return rows;
}

// The commands of a document's ```sh blocks, each with the "# prints: <line>" lines after it.
std::vector<Documented> BlockCommands(const fs::path& file) {
    std::vector<Documented> commands;
    std::istringstream in(Text(file));
    bool inBlock = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("```", 0) == 0) {
            inBlock = !inBlock && line == "```sh";
            continue;
        }
        if (!inBlock) continue;
        constexpr std::string_view Prints = "# prints: ";
        if (line.rfind(Prints, 0) == 0) {
            if (!commands.empty()) commands.back().lines.push_back(line.substr(Prints.size()));
            continue;
        }
        if (!line.empty()) commands.push_back({file.string(), line, {}});
    }
    return commands;
}

// The program as the command names it, on a data folder of its own, from the project's root.
std::string Runnable(const std::string& command, const fs::path& data) {
    const std::string program = AppTests::Quoted(COGMIRE_APP);
    const std::string options = " --data " + AppTests::Quoted(data);
    std::string run;
    if (command.rfind("cogmire", 0) == 0)
        run = program + options + command.substr(7);
    else if (command.rfind("tools/run", 0) == 0)
        // As tools/run hands its arguments on.
        run = program + " --content " + AppTests::Quoted(AppTests::ProjectContent()) + options + command.substr(9);
    return "cd " + AppTests::Quoted(COGMIRE_SOURCE_DIR) + " && " + run;
}

class DocumentedCommandTest : public ::testing::TestWithParam<Documented> {};

// Each command runs as it is written and prints every line it promises, each at the start of a line.
TEST_P(DocumentedCommandTest, RunsAndPrintsWhatItPromises) {
    const Documented& documented = GetParam();
    ASSERT_FALSE(documented.command.empty()) << documented.where << " gives no command";
    if (documented.command == "tools/test" || documented.command == "tools/bench") {
        // The builds are run by CI itself; here it is enough that they are there to run.
        struct stat info {};
        ASSERT_EQ(::stat((fs::path(COGMIRE_SOURCE_DIR) / documented.command).c_str(), &info), 0);
        EXPECT_NE(info.st_mode & S_IXUSR, 0u) << documented.command;
        return;
    }
    AppTests::RunFolder folder("documented");
    const std::string command = Runnable(documented.command, folder.data());
    ASSERT_NE(command.find(COGMIRE_APP), std::string::npos) << "no command of the game: " << documented.command;
    const AppTests::Result run = AppTests::RunCommand(command);
    EXPECT_EQ(run.code, 0) << documented.command << "\n" << run.out << run.err;
    EXPECT_EQ(run.err, "") << documented.command;
    for (const std::string& line : documented.lines)
        EXPECT_NE(("\n" + run.out).find("\n" + line), std::string::npos)
            << documented.command << " prints no line " << line << "\n"
            << run.out;
}

std::string RowName(const ::testing::TestParamInfo<Documented>& info) {
    std::string name = std::to_string(info.index);
    for (const char c : info.param.where + " " + info.param.command)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name.substr(0, 80);
}

INSTANTIATE_TEST_SUITE_P(Rooms, DocumentedCommandTest, ::testing::ValuesIn(RoomRows()), RowName);
INSTANTIATE_TEST_SUITE_P(Readme, DocumentedCommandTest, ::testing::ValuesIn(BlockCommands("README.md")), RowName);
INSTANTIATE_TEST_SUITE_P(Running, DocumentedCommandTest, ::testing::ValuesIn(BlockCommands("docs/running.md")),
                         RowName);

// The way in stays short, and the documents have what the tests run.
TEST(DocumentsTest, TheReadmeIsShortAndEachDocumentGivesCommands) {
    const std::string readme = Text("README.md");
    EXPECT_LE(std::count(readme.begin(), readme.end(), '\n'), 80);
    EXPECT_GE(RoomRows().size(), 15u);
    EXPECT_GE(BlockCommands("README.md").size(), 3u);
    EXPECT_GE(BlockCommands("docs/running.md").size(), 3u);
}

} // namespace
} // namespace DocumentedCommandsTests
