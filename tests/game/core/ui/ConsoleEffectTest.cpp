/*
 * Drives the console of the play screen, which has two texts: a column of commands that streams on
 * a timer, and message lines written by text id in the current language. The fixture loads the
 * screen from the content, ties it to the level and notes the range of each random draw the
 * console asks for. The tests move time with RunFrames and the time scale, then compare the texts
 * before and after.
 */
#include "support/LevelFixture.h"

#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextConstantsManager.h"
#include "game/core/ui/common/UIWaitForUserActivityButton.h"
#include "game/core/ui/game/UIGameConsoleEffect.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "host/content/Instantiate.h"
#include "host/content/Resources.h"
#include "host/time/Time.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace ConsoleEffectTests {
namespace {

namespace UI = Assets::Scripts::Core::UI;
using Assets::Scripts::Core::Input::InputAction;
using Assets::Scripts::Core::Localization::LocalizationManager;
using Assets::Scripts::Core::Localization::TextConstantsManager;
using Nodus::GuidEx;

const GuidEx GetOff("bd25d8ccaddf28f93f0228e295e2e1ab");
const GuidEx Denied("2deae336771a3727136a91c91cea631c");

// Each newline ends a line, so a text of two closed lines gives two entries with no empty third
// one, and an empty text gives none. For a last line without a newline, end is npos and substr
// cuts the overlong count at the end of the text.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Reads the eight hexadecimal digits a line starts with: "4000000c" gives 2^30 + 12. std::stoul
// throws when there is no digit to read, which fails the test.
std::uint32_t AddressOf(const std::string& line) {
    return static_cast<std::uint32_t>(std::stoul(line.substr(0, 8), nullptr, 16));
}

// The content's play screen, awake, with its console on a seeded generator.
class ConsoleEffectTest : public GameplayTests::LevelTest {
protected:
    ConsoleEffectTest() {
        Assets::Scripts::DeclareDefinitionClasses(engine.classes());
        part = Host::Instantiate(*engine.resources().LoadTemplate("LevelInterfaceWithoutHub"))
                   ->GetComponent<UI::UILevelPart>();
        part->Target = level;
        level->SetUIPart(part);
        hud = part->GamePanel;
        hud->sceneObject().SetActive(true);
        console = hud->ConsoleEffect;
        // The upper bound is left out: (4, 8) gives 4 to 7. An empty range gives low, which also
        // keeps the modulo from dividing by zero. Every request is noted in draws, whatever it is
        // for.
        console->SetGenerator([this](std::int32_t low, std::int32_t high) {
            draws.push_back({low, high});
            return high > low ? low + static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(high - low)) : low;
        });
        // The routine under test switches the console's object off, so it runs on an object of its
        // own.
        runner = Host::SceneObject::Create("Runner")->AddComponent<Host::RectTransform>();
    }

    std::vector<std::string> Column() const { return Lines(console->AsmCommands->text); }

    struct Draw {
        std::int32_t Low;
        std::int32_t High;
    };
    // The standard fixes the sequence of minstd_rand, so seed 7 gives the same numbers on every
    // platform.
    std::minstd_rand random{7};
    std::vector<Draw> draws;
    UI::UILevelPart* part = nullptr;
    UI::UIGamePanel* hud = nullptr;
    UI::UIGameConsoleEffect* console = nullptr;
    Host::RectTransform* runner = nullptr;
};

TEST_F(ConsoleEffectTest, TheColumnFillsWithCommandsAtAddressesCountingByFour) {
    // The first address is the highest the start may take, so the column passes 2^30 at once.
    console->SetGenerator([](std::int32_t low, std::int32_t high) {
        // An address draw gives 2^30 - 8; any other draw gives the middle of its range, so the
        // line count from (4, 8) is 4 + 4 / 2 = 6.
        return high == UI::UIGameConsoleEffect::AddressLimit ? high - 8 : low + (high - low) / 2;
    });
    console->Show();
    const std::vector<std::string> column = Column();
    ASSERT_EQ(static_cast<int>(column.size()), console->FillCount());
    ASSERT_GE(column.size(), 3u);
    const std::regex shape("[0-9a-f]{8}  (.*)");
    // The stream's first turn ran at once: it jumped back to the start and appended a run of its own.
    constexpr std::uint32_t Start = (1u << 30) - 8u;
    bool passed = false;
    for (std::size_t i = 0; i < column.size(); ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(column[i], match, shape)) << column[i];
        EXPECT_EQ(match[1].str(), UI::UIGameConsoleEffect::AvailableCommands[6]) << "the middle command";
        const std::uint32_t address = AddressOf(column[i]);
        if (i > 0) {
            // An address either follows the one above it by 4 or is a jump back to the start.
            EXPECT_TRUE(address == AddressOf(column[i - 1]) + 4u || address == Start) << column[i];
        }
        passed = passed || address >= (1u << 30);
    }
    EXPECT_TRUE(passed) << "the counting passes 2^30";
    EXPECT_EQ(AddressOf(column[column.size() - 6]), Start) << "the turn's 6 lines start at the jump";
    // The sixth line of the turn is at Start + 5 * 4 = 2^30 + 12, which is 4000000c.
    EXPECT_EQ(column.back().substr(0, 8), "4000000c");
    // Checked on the raw text, since Lines does not tell whether the last line is closed.
    EXPECT_EQ(console->AsmCommands->text.back(), '\n');
}

TEST_F(ConsoleEffectTest, TheFillIsTheColumnsHeightOverItsFontSizeAndAtLeastOneLine) {
    auto* area = console->AsmCommands->sceneObject().GetComponent<Host::RectTransform>();
    // With both anchors at one point the sizeDelta is the size itself; with stretched anchors it
    // would be added to the parent's.
    area->anchorMin = area->anchorMax = {0.5f, 0.5f};
    // The quotient is rounded up: 100 / 24 = 4.17 gives 5 lines, 96 / 24 gives exactly 4. A font
    // size of zero or less gives one line instead of a division.
    const struct {
        float Height;
        int FontSize;
        int Lines;
    } cases[] = {
        {96.0f, 24, 4}, {100.0f, 24, 5}, {10.0f, 24, 1}, {0.0f, 24, 1}, {100.0f, 0, 1}, {100.0f, -3, 1},
    };
    for (const auto& c : cases) {
        area->sizeDelta = {100.0f, c.Height};
        console->AsmCommands->fontSize = c.FontSize;
        EXPECT_EQ(console->FillCount(), c.Lines) << c.Height << " / " << c.FontSize;
    }
    // The loop left the font size at -3, which by itself also gives a fill of one line.
    area->sizeDelta = {100.0f, 0.0f};
    console->Show();
    EXPECT_EQ(Column().size(), 1u) << "a column without height still shows a line";
    RunFrames(40);
    EXPECT_EQ(Column().size(), 1u) << "the stream replaces lines, it never empties the column";
}

TEST_F(ConsoleEffectTest, TheStreamReplacesLinesEveryThreeTenthsAndStandsWhilePaused) {
    console->Show();
    const std::size_t filled = Column().size();
    const std::vector<std::string> first = Column();
    RunFrames(2);
    EXPECT_EQ(Column(), first) << "the next turn waits its three tenths";
    RunFrames(20);
    EXPECT_NE(Column(), first);
    EXPECT_EQ(Column().size(), filled);
    // Each turn draws from 4 to 7 lines, and jumps after 1 to 19 turns to a start below 2^30.
    bool drewLines = false;
    for (const Draw& draw : draws) drewLines = drewLines || (draw.Low == 4 && draw.High == 8);
    EXPECT_TRUE(drewLines);
    bool drewJumps = false;
    for (const Draw& draw : draws) drewJumps = drewJumps || (draw.Low == 1 && draw.High == 20);
    EXPECT_TRUE(drewJumps);

    // The stream counts scaled time, so at scale 0 its next turn does not come due.
    engine.time().SetTimeScale(0.0f);
    const std::vector<std::string> stood = Column();
    RunFrames(60);
    EXPECT_EQ(Column(), stood) << "paused, the stream stands";
    engine.time().SetTimeScale(1.0f);
    RunFrames(20);
    EXPECT_NE(Column(), stood);
    EXPECT_EQ(Column().size(), filled);

    // Hidden and shown again, the column keeps its lines and appends a new fill.
    console->sceneObject().SetActive(false);
    const std::vector<std::string> kept = Column();
    console->Show();
    const std::vector<std::string> again = Column();
    ASSERT_EQ(again.size(), 2 * filled);
    // The new stream's first turn at once took 4 to 7 of the oldest lines; the rest of the kept ones lead.
    bool keptLeads = false;
    // Tries each number of lines the turn may have taken: if it took 5, the column starts with the
    // kept lines from index 5 on. The bound k < filled matters because std::equal calls an empty
    // range a match.
    for (std::size_t k = 4; k <= 7 && k < filled; ++k)
        keptLeads = keptLeads || std::equal(kept.begin() + static_cast<std::ptrdiff_t>(k), kept.end(), again.begin());
    EXPECT_TRUE(keptLeads);
}

TEST_F(ConsoleEffectTest, LinesAreWrittenInTheLanguageWithConstantsAndRewrittenOnAChange) {
    LocalizationManager::Reload();
    LocalizationManager::SetLanguage(Host::SystemLanguage::English);
    hud->sceneObject().SetActive(false);
    hud->sceneObject().SetActive(true);
    // From OnShow until OnHide the console follows language changes; the last check of this test
    // relies on OnHide ending that.
    console->OnShow();
    console->Show();
    console->WriteLine(GetOff);
    console->WriteLine(Denied);
    EXPECT_EQ(console->Console->text,
              LocalizationManager::GetText(GetOff) + "\n" + LocalizationManager::GetText(Denied) + "\n");
    LocalizationManager::SetLanguage(Host::SystemLanguage::German);
    // The lines already written are replaced in the new language, so the console has to remember
    // what it wrote by id and not only as text.
    EXPECT_EQ(console->Console->text, "He, runter von mir!\nZugang verweigert.\n");

    // A line holding a constant shows its value; one without a text the missing-text form.
    const GuidEx paint("2078833f963697269c8a2d938452bcc2");
    const GuidEx missing(0x77, 0, 0, 7);
    TextConstantsManager::AddConstant("HeroName", [] { return std::string("Bolt"); });
    LocalizationManager::SetLanguage(Host::SystemLanguage::English);
    console->WriteLine(paint);
    console->WriteLine(missing);
    const std::vector<std::string> lines = Lines(console->Console->text);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "Mind the paint, Bolt!");
    EXPECT_EQ(lines[3], "Text not found(" + missing.ToString() + ")");
    console->OnHide();
    LocalizationManager::SetLanguage(Host::SystemLanguage::German);
    // The language is named, because the current one is German by now while the hidden console
    // still shows English.
    EXPECT_EQ(Lines(console->Console->text).front(), LocalizationManager::GetText(Host::SystemLanguage::English, GetOff))
        << "hidden, it no longer listens";
}

TEST_F(ConsoleEffectTest, WaitUserActionAndHideWaitsHalfASecondThenThePlayer) {
    console->Show();
    EXPECT_FALSE(hud->WaitForUserActivityButton->IsAvailable());
    const Host::RoutineHandle wait = runner->StartRoutine(console->WaitUserActionAndHide());
    RunFrames(3);
    // Three frames are less than the half second, so this key comes too early and must not be
    // remembered.
    hud->OnInputActionStarted(InputAction::Jump);
    engine.time().SetTimeScale(0.0f);
    RunFrames(60);
    EXPECT_FALSE(hud->WaitForUserActivityButton->IsAvailable()) << "paused, the half second does not pass";
    engine.time().SetTimeScale(1.0f);
    RunFrames(40);
    EXPECT_TRUE(hud->WaitForUserActivityButton->IsAvailable());
    EXPECT_TRUE(console->sceneObject().activeSelf()) << "the early key did not count";
    // A key now counts, and the two frames after it let the routine see it, hide the console and
    // end.
    hud->OnInputActionStarted(InputAction::UIEnter);
    RunFrames(2);
    EXPECT_FALSE(runner->IsRoutineRunning(wait));
    EXPECT_FALSE(console->sceneObject().activeSelf());
}

} // namespace
} // namespace ConsoleEffectTests
