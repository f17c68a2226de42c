/*
 * Plays DevTestRoom once from a script in a process of its own, then checks what that run left
 * behind: first the report's text, then the atlas file in its data folder. The report's own byte
 * count is held against the file on disk, and the picture's size is read straight from the PNG
 * header.
 */
#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Joins four bytes, highest first: 0, 0, 4, 0 gives 4 * 256 = 1024. The caller makes sure that at
// + 3 lies within the bytes, as nothing is checked here.
std::uint32_t BigEndianAt(const std::vector<unsigned char>& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

// The script presses the puzzle's two buttons and the noise button; the baker's clip bakes the atlas into the
// data folder on its own.
TEST(DevTestRoomRunTest, TheDebugButtonsLogTheirLinesAndTheBakerWritesTheAtlas) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-dev-test-room-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run = AppTests::Cogmire(
        "run --content " + AppTests::Quoted(content) + " --data " + AppTests::Quoted(root / "data") +
        " --level DevTestRoom --seconds 2 --input " + AppTests::Quoted(content / "scripts" / "DevTestRoom.txt"));
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\ngui at 0\.2\d\d: Calc\ngui at 0\.4\d\d: CalcMy\n)"
                                                      R"(gui at 0\.6\d\d: draw\n)")))
        << run.out;

    // Calc's seven steps and the survivor, then CalcMy's six steps and its result.
    const std::regex calc(R"(\n\s+\d+\.\d{3}s i: 1; res:0\n(?:\s+\d+\.\d{3}s i: \d; res:\d\n){6})"
                          R"(\s+\d+\.\d{3}s 2\n(?:\s+\d+\.\d{3}s i: \d; res:\d\n){5})"
                          R"(\s+\d+\.\d{3}s i: 6; res:4\n\s+\d+\.\d{3}s MyRes: 4\n)");
    EXPECT_TRUE(std::regex_search(run.out, calc)) << run.out;
    // The pattern above takes any digit for the middle steps, so this pins the step with i 7.
    EXPECT_NE(run.out.find("s i: 7; res:1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("s vertCount: 7, trisCount: 9, uv0: 7, uv1: 7\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("s 337.5\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;

    std::smatch written;
    ASSERT_TRUE(std::regex_search(run.out, written, std::regex(R"(\ndata file: atlas\.png \((\d+) bytes\)\n)")))
        << run.out;
    const fs::path atlas = root / "data" / "atlas.png";
    ASSERT_TRUE(fs::exists(atlas));
    // The name that joining folder and file without a separator would give.
    EXPECT_FALSE(fs::exists(root / "dataatlas.png"));
    EXPECT_EQ(std::to_string(fs::file_size(atlas)), written[1].str());
    std::ifstream in(atlas, std::ios::binary);
    const std::vector<unsigned char> png{std::istreambuf_iterator<char>(in), {}};
    // The signature's 8 bytes and the whole IHDR chunk's 25 make 33; the fixed offsets read below
    // rely on this check.
    ASSERT_GT(png.size(), 33u);
    const std::vector<unsigned char> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    // The width follows the signature (8), the chunk's length (4) and its type (4), hence offset
    // 16; the height comes 4 bytes later.
    EXPECT_EQ(BigEndianAt(png, 16), 1024u);
    EXPECT_EQ(BigEndianAt(png, 20), 1024u);
    fs::remove_all(root);
}

} // namespace
