#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace PortalRoomRunTests {

namespace fs = std::filesystem;

// The step of the first delivery of each traced signal.
std::map<std::string, int> FirstSteps(const std::string& out) {
    std::map<std::string, int> steps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("step ", 0) != 0) continue;
        const auto colon = line.find(": ");
        if (colon == std::string::npos) continue;
        steps.emplace(line.substr(colon + 2), std::stoi(line.substr(5, colon - 5)));
    }
    return steps;
}

// Walking right through the portal room: each door and gate opens as the hero nears it and lets it through;
// the side door, told to close with the hero in its doorway, opens again, waits and closes behind it.
TEST(PortalRoomRunTest, WalkingRightOpensEveryPortalAndLeavesThemBehind) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-portal-room-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run = AppTests::Cogmire(
        "run --content " + AppTests::Quoted(content) + " --data " + AppTests::Quoted(root / "data") +
        " --level PortalRoom --seconds 12 --trace-signals --input " +
        AppTests::Quoted(content / "scripts" / "WalkRight.txt"));
    EXPECT_EQ(run.code, 0) << run.out;
    for (const char* line : {"\nsignal Door.Opened x1\n", "\nsignal Gate.Opened x1\n", "\nsignal Gate2.Opened x1\n",
                             "\nsignal Side.Opened x1\n", "\nsignal Side.Closed x1\n",
                             "\nsignal Beyond.StartOfContact x1\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    const auto steps = FirstSteps(run.out);
    const auto at = [&steps](const std::string& signal) {
        const auto found = steps.find(signal);
        return found == steps.end() ? -1 : found->second;
    };
    // The trigger's signal queues the open at the end of its step; 65 steps later the portal reports it open,
    // before the hero is beyond it.
    for (const auto& [portal, trigger] : std::map<std::string, std::string>{
             {"Door.Opened", "NearDoor.StartOfContact"}, {"Gate.Opened", "NearGate.StartOfContact"},
             {"Gate2.Opened", "NearGate2.StartOfContact"}}) {
        SCOPED_TRACE(portal);
        ASSERT_GT(at(trigger), 0) << run.out;
        EXPECT_EQ(at(portal), at(trigger) + 65) << run.out;
        EXPECT_LT(at(portal), at("Beyond.StartOfContact")) << run.out;
    }
    // The side door, told to close while still opening, fails the close in one step and finishes opening from
    // where it was; the retry waits a second and then takes a full stroke.
    EXPECT_EQ(at("Side.Opened"), at("NearSide.StartOfContact") + 65 + 1) << run.out;
    EXPECT_GT(at("Side.Opened"), at("Threshold.StartOfContact")) << run.out;
    EXPECT_GE(at("Side.Closed"), at("Side.Opened") + 65 + 64) << run.out;
    EXPECT_GT(at("Side.Closed"), at("Threshold.EndOfContact")) << run.out;
    EXPECT_NE(run.out.find("\nhero at (21.600, 1.500)"), std::string::npos) << run.out;
    // The door opened green with one moving sound; the one-leaf gate sounded once, the two-leaf gate again as it
    // came to rest open.
    for (const char* line :
         {"\nview DoorView Level/Root/Door: state Opened, clip DoorOpened at 1.000, lamp shown (0.000, 1.000, 0.000, "
          "1.000), sounds 1\n",
          "\nview Gate1View Level/Root/Gate: state Opened, clip GateOpened, opening at 1.000, sounds 1\n",
          "\nview Gate2View Level/Root/Gate2: state Opened, clip GateOpened, opening at 1.000, sounds 2\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    fs::remove_all(root);
}

} // namespace PortalRoomRunTests
