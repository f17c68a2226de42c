#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace ContentErrorRunTests {
namespace {

namespace fs = std::filesystem;
using AppTests::LineAfter;
using AppTests::Result;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The file cut short after `size` bytes, as a copy that stopped part way leaves it.
std::function<void(const fs::path&)> Cut(const std::string& file, std::size_t size) {
    return [file, size](const fs::path& content) {
        WriteText(content / file, ReadText(content / file).substr(0, size));
    };
}

// The file with its first `from` made `to`.
std::function<void(const fs::path&)> Replace(const std::string& file, const std::string& from,
                                             const std::string& to) {
    return [file, from, to](const fs::path& content) {
        std::string text = ReadText(content / file);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << " holds no " << from;
        WriteText(content / file, text.replace(at, from.size(), to));
    };
}

// A content error met while a level loads ends the run at once, as a failure whose first message names the
// file, the object and the key where they are known, and what is wrong; nothing is played.
TEST(ContentErrorRunTest, AContentErrorOfALevelFailsTheRunAtOnceAndNamesTheFile) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {"a machine definition cut short",
         Cut("machines/hero.json", 300),
         {"machines/hero.json: object 'Level/Root/Hero': the state machine cannot be made: "}},
        {"a scene cut short", Cut("scenes/Level01.json", 900), {"Scene 'Level01'", "scenes/Level01.json: "}},
        {"a template cut short",
         Cut("templates/Hero.json", 200),
         {"scenes/Level01.json: object 'Hero': ", "templates/Hero.json: "}},
        {"an unknown component type",
         Replace("scenes/Level01.json", "\"TestBlockModel\"", "\"TestBlockModelX\""),
         {"scenes/Level01.json: object 'Floor': unknown component type 'TestBlockModelX'"}},
        {"an unknown key",
         Replace("scenes/Level01.json", "\"mMinX\"", "\"mMinQ\""),
         {"scenes/Level01.json: object 'Level/Root/Floor': the type 'BoundsRect' has no field 'mMinQ'"}},
        {"a language pack cut short",
         Cut("localization/English.bytes", 100),
         {"The language table localization/English.bytes: "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AppTests::RunFolder folder("content-error");
        const fs::path content = folder.root() / "content";
        fs::copy(AppTests::ProjectContent(), content, fs::copy_options::recursive);
        c.damage(content);

        const Result run = folder.Run("run --level Level01 --seconds 1", content);
        EXPECT_EQ(run.code, 1) << run.out << run.err;
        std::smatch failure;
        ASSERT_TRUE(std::regex_match(run.err, failure,
                                     std::regex(R"(failed: content error at (\d+\.\d{3}) s: ([^\n]*)\n)")))
            << run.err;
        for (const std::string& part : c.named)
            EXPECT_NE(failure[2].str().find(part), std::string::npos) << run.err;
        // Within a second of the load asked for, which starts once the first level is up (or the start, when
        // the start itself fails).
        std::smatch up;
        const std::string first = LineAfter(run.out, "first level after the logo: ");
        const double asked =
            std::regex_search(first, up, std::regex(R"(up at (\d+\.\d{3}) s)")) ? std::stod(up[1]) : 0.0;
        EXPECT_LT(std::stod(failure[1]) - asked, 1.0) << run.out;
        EXPECT_EQ(run.out.find("\nplayed "), std::string::npos) << run.out;
    }
}

} // namespace
} // namespace ContentErrorRunTests
