#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace DeviceRoomRunTests {

namespace fs = std::filesystem;

// The road of one use, four times: the button opens the door ahead, the plate and the lever their gates, the key
// goes into the keyhole and the last door opens; the hero ends beyond it.
TEST(DeviceRoomRunTest, EachDeviceOpensWhatItIsWiredTo) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-device-room-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run =
        AppTests::Cogmire("run --content " + AppTests::Quoted(content) + " --data " +
                          AppTests::Quoted(root / "data") + " --level DeviceRoom --seconds 16 --input " +
                          AppTests::Quoted(content / "scripts" / "DeviceRoom.txt"));
    EXPECT_EQ(run.code, 0) << run.out;
    for (const char* line : {"\nsignal Button.Signal x1\n", "\nsignal Door.Opened x1\n", "\nsignal Plate.StartOfContact x1\n",
                             "\nsignal Gate.Opened x1\n", "\nsignal Lever.On x1\n", "\nsignal Gate2.Opened x1\n",
                             "\nsignal Keyhole.Signal x1\n", "\nsignal LastDoor.Opened x1\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    for (const char* use : {R"(\nhero interaction: PushOnButton with Button-\d+ at )",
                            R"(\nhero interaction: PushOnButton with Lever-\d+ at )",
                            R"(\nhero interaction: InsertKey with Keyhole-\d+ at [\d.]+ s, ended at )"})
        EXPECT_TRUE(std::regex_search(run.out, std::regex(use))) << use << run.out;
    std::smatch hero;
    ASSERT_TRUE(std::regex_search(run.out, hero, std::regex(R"(\nhero at \(([-\d.]+), )"))) << run.out;
    // The last door stands at x 18.5.
    EXPECT_GT(std::stof(hero[1]), 19.0f) << run.out;
    // The key went into the keyhole.
    EXPECT_EQ(run.out.find("KeyInventoryItem"), std::string::npos) << run.out;
    // Each device showed its use once, with one sound; the plate sounded as it went down and as it came up.
    for (const char* line :
         {"\nview ButtonView Level/Root/Button: presses 1, sounds 1\n",
          "\nview LeverView Level/Root/Lever: state On, clip LeverOn at 1.000, sounds 1\n",
          "\nview KeyholeView Level/Root/Keyhole: state Inserted, key shown, keys made 1, sounds 1\n",
          "\nview SensorView Level/Root/Plate: pressed no, clip PlateUp, sound clip PlatePressUp, sounds 2\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    fs::remove_all(root);
}

} // namespace DeviceRoomRunTests
