/*
 * Checks how input scripts are read and how a game run reports that it cannot go ahead.
 * ParseInputScript turns text into timed entries of action bits, device presses and a line number;
 * two tests compare whole entries, and a third compares the exception's message for each bad line.
 * The RunGame tests look from outside, at the exit code 1 and the text on the error stream. Their
 * folders lie in the system's temporary directory and carry the process id, so test processes
 * running side by side do not share them.
 */
#include "game/devtools/GameRunner.h"

#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Assets::Scripts::Core::Input::InputAction;
using Assets::Scripts::DevTools::GameOptions;
using Assets::Scripts::DevTools::InputScriptEntry;
using Assets::Scripts::DevTools::ParseInputScript;
using Assets::Scripts::DevTools::RunGame;
using Assets::Scripts::DevTools::ScriptPress;
using Kind = Assets::Scripts::DevTools::ScriptPress::Kind;

TEST(InputScriptTest, ReadsTimesAndActionSets) {
    // Two entries may share a time, as 1.25 does here. A plain number is taken as the action bits
    // themselves: 6 equals MoveRight | Jump.
    const std::vector<InputScriptEntry> script = ParseInputScript("# warm-up\n"
                                                                  "0 None\n"
                                                                  "\n"
                                                                  "0.5 MoveRight   # off we go\n"
                                                                  "1.25\tMoveRight + Jump\r\n"
                                                                  "1.25 6\n"
                                                                  "3 None");
    // Each entry knows its line, for the messages of a run that plays it.
    const std::vector<InputScriptEntry> expected{{0.0f, InputAction::None, {}, 2},
                                                 {0.5f, InputAction::MoveRight, {}, 4},
                                                 {1.25f, InputAction::MoveRight | InputAction::Jump, {}, 5},
                                                 {1.25f, InputAction::MoveRight | InputAction::Jump, {}, 6},
                                                 {3.0f, InputAction::None, {}, 7}};
    EXPECT_EQ(script, expected);
    // A text without entries gives an empty script, not an exception.
    EXPECT_TRUE(ParseInputScript("").empty());
    EXPECT_TRUE(ParseInputScript("\n  # nothing\n").empty());
}

// Action bits are gathered wherever they stand in the line, while presses keep their written
// order: "focus:lost+Jump" gives the bits Jump and one Focus press. A bare SitDown becomes a
// Keyboard press and sets no bit.
TEST(InputScriptTest, ReadsDevicePressesBesideTheActionBits) {
    const std::vector<InputScriptEntry> script =
        ParseInputScript("0 pad:Jump + touch:Crouch\n"
                         "1 MoveLeft+key:SPACE+SitDown\n"
                         "2 touch:TapOnScreen+pad:CursorMoveUp+Esc\n"
                         "3 click:240,-1.5\n"
                         "4 press:CloseBtn+press:Try again\n"
                         "5 focus:lost+Jump\n"
                         "6 focus:back\n"
                         "7 gui:Calc + gui:Switch LM+Jump\n"
                         "8 edit:BigDoor.ReducerRepair=-3+pick:Flooding.PumpStatus=Works+edit:A.B=\n");
    // Names are stored in one normal form: Crouch becomes SitDown and SPACE becomes space. Blanks
    // around a plus go, but the one inside "Try again" stays. An edit may carry an empty value, as
    // "A.B=" shows.
    const std::vector<InputScriptEntry> expected{
        {0.0f, InputAction::None, {{Kind::Pad, "Jump"}, {Kind::Touch, "SitDown"}}, 1},
        {1.0f, InputAction::MoveLeft, {{Kind::Key, "space"}, {Kind::Keyboard, "SitDown"}}, 2},
        {2.0f, InputAction::Esc, {{Kind::Touch, "TapOnScreen"}, {Kind::Pad, "CursorMoveUp"}}, 3},
        {3.0f, InputAction::None, {{Kind::Click, "240,-1.5"}}, 4},
        {4.0f, InputAction::None, {{Kind::Press, "CloseBtn"}, {Kind::Press, "Try again"}}, 5},
        {5.0f, InputAction::Jump, {{Kind::Focus, "lost"}}, 6},
        {6.0f, InputAction::None, {{Kind::Focus, "back"}}, 7},
        {7.0f, InputAction::Jump, {{Kind::Gui, "Calc"}, {Kind::Gui, "Switch LM"}}, 8},
        {8.0f,
         InputAction::None,
         {{Kind::Edit, "BigDoor.ReducerRepair=-3"}, {Kind::Pick, "Flooding.PumpStatus=Works"}, {Kind::Edit, "A.B="}},
         9},
    };
    EXPECT_EQ(script, expected);
    // Text() is built from the stored name, so it gives "key:space" for the written "key:SPACE". A
    // Keyboard press has no prefix.
    EXPECT_EQ(script[1].Presses[0].Text(), "key:space");
    EXPECT_EQ(script[0].Presses[1].Text(), "touch:SitDown");
    EXPECT_EQ(script[1].Presses[1].Text(), "SitDown");
    EXPECT_EQ(script[3].Presses[0].Text(), "click:240,-1.5");
    EXPECT_EQ(script[4].Presses[1].Text(), "press:Try again");
    EXPECT_EQ(script[5].Presses[0].Text(), "focus:lost");
    EXPECT_EQ(script[7].Presses[1].Text(), "gui:Switch LM");
    EXPECT_EQ(script[8].Presses[1].Text(), "pick:Flooding.PumpStatus=Works");
}

TEST(InputScriptTest, AMalformedLineFailsNamingIt) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The near misses matter most. The words inf and nan are numbers to the usual float parsers,
    // yet are refused here. An unknown prefix is quoted whole ('mouse:press'), a known one only by
    // its name ('Fly'). A pick needs a value after the equals sign, unlike an edit.
    const Case cases[] = {
        {"0 None\n1", "line 2: a time and the actions are needed"},
        {"soon Jump", "line 1: 'soon' is no time in seconds"},
        {"-1 Jump", "line 1: '-1' is no time in seconds"},
        {"inf Jump", "line 1: 'inf' is no time in seconds"},
        {"2 Jump\n1 None", "line 2: the time goes back"},
        {"0 Jump+Fly", "line 1: unknown action 'Fly'"},
        {"0 Jump+", "line 1: unknown action ''"},
        {"0 4096", "line 1: 4096 holds no action's bits"},
        {"0 -2", "line 1: -2 holds no action's bits"},
        {"0 pad:Fly", "line 1: unknown action 'Fly'"},
        {"0 touch:", "line 1: unknown action ''"},
        {"0 key:Jump", "line 1: unknown key 'Jump'"},
        {"0 mouse:press", "line 1: unknown action 'mouse:press'"},
        {"0 pad:None", "line 1: unknown action 'None'"},
        {"0 click:240", "line 1: '240' is no screen point"},
        {"0 click:240,", "line 1: '240,' is no screen point"},
        {"0 click:1,2,3", "line 1: '1,2,3' is no screen point"},
        {"0 click:nan,2", "line 1: 'nan,2' is no screen point"},
        {"0 press:", "line 1: press names no control"},
        {"0 focus:", "line 1: '' is no focus change (lost or back)"},
        {"0 focus:gone", "line 1: 'gone' is no focus change (lost or back)"},
        {"0 gui:", "line 1: gui names no button"},
        {"0 edit:Post.Activated", "line 1: 'edit:Post.Activated' names no row as <label>=<value>"},
        {"0 edit:=3", "line 1: 'edit:=3' names no row as <label>=<value>"},
        {"0 pick:Flooding.PumpStatus=", "line 1: 'pick:Flooding.PumpStatus=' picks no option"},
    };
    for (const Case& c : cases) {
        // Only FormatException is caught, so any other exception fails the test at once.
        // ADD_FAILURE does not return, so the cases after a line wrongly accepted still run.
        try {
            ParseInputScript(c.text);
            ADD_FAILURE() << c.text << " was read";
        } catch (const Nodus::FormatException& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.text;
        }
    }
}

TEST(GameRunnerTest, ContentWithoutTheLogoSceneFailsTheRun) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("cogmire-empty-content-" + std::to_string(::getpid()));
    // The scenes folder exists but is empty, so what the run lacks is the scene and not its
    // folder.
    std::filesystem::create_directories(root / "content" / "scenes");
    GameOptions options;
    options.ContentFolder = root / "content";
    options.DataFolder = root / "data";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunGame(options, out, err), 1);
    // Searching backwards from position 0 can match only at the very start, so the error output
    // must open with "failed: ".
    EXPECT_EQ(err.str().rfind("failed: ", 0), 0u) << err.str();
    EXPECT_NE(err.str().find("Logo"), std::string::npos) << err.str();
    std::filesystem::remove_all(root);
}

TEST(GameRunnerTest, AMissingInputScriptFailsTheRun) {
    GameOptions options;
    // The content is the source tree's own, which leaves the absent script as the fault under
    // test.
    options.ContentFolder = std::filesystem::path(COGMIRE_SOURCE_DIR) / "content";
    // The test only names this folder and never creates it, so absent.txt cannot be there.
    options.DataFolder =
        std::filesystem::temp_directory_path() / ("cogmire-no-script-" + std::to_string(::getpid()));
    options.InputScript = options.DataFolder / "absent.txt";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunGame(options, out, err), 1);
    // The message may stand anywhere in the error output, unlike the prefix check of the test
    // before.
    EXPECT_NE(err.str().find("failed: The input script " + options.InputScript.string() + " cannot be read."),
              std::string::npos)
        << err.str();
    // Removing a folder that does not exist is no error, so this holds whether or not the run made
    // it.
    std::filesystem::remove_all(options.DataFolder);
}

} // namespace
