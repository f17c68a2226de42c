#include "app/cli/CogmireProgram.h"

#include "game/core/CMDefines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

AppTests::Result RunRobotRoom(const std::string& name, const std::string& options) {
    const fs::path root =
        fs::temp_directory_path() / ("cogmire-robot-room-" + name + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    AppTests::Result run =
        AppTests::Cogmire("run --content " + AppTests::Quoted(content) + " --data " +
                          AppTests::Quoted(root / "data") + " --level RobotRoom " + options);
    fs::remove_all(root);
    return run;
}

// Walking right along the ledge the hero passes the watch, which turns the robot below to face it; walking on
// off the ledge's end it drops onto the robot's head and is thrown off, the robot saying its first line.
TEST(RobotRoomRunTest, WalkingRightTheRobotTurnsAndThrowsTheHeroOff) {
    const fs::path input = fs::path(COGMIRE_SOURCE_DIR) / "content" / "scripts" / "WalkRight.txt";
    const AppTests::Result run = RunRobotRoom("walking", "--seconds 6 --input " + AppTests::Quoted(input));
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(std::regex_search(
        run.out,
        std::regex(
            R"(\nmob FatBot \(FatBotModel\): from \(14\.000, 1\.750\) to \(14\.000, 1\.750\), turns 1,)")))
        << run.out;
    const std::string first = Assets::Scripts::Core::CMDefines::GetOff[0].ToString();
    std::smatch monolog;
    ASSERT_TRUE(std::regex_search(
        run.out, monolog,
        std::regex(R"(\nwindow at (\d+\.\d{3}) s: UIMonolog "[^"\n]+"\nmonolog at (\d+\.\d{3}) s: FatBot )" +
                   first + "\n")))
        << run.out;
    EXPECT_EQ(monolog[1], monolog[2]) << "told beside its window";
    EXPECT_EQ(run.out.find("hero died"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

} // namespace
