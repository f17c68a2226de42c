/*
 * Runs messages from a log through a console to what the player sees: unread counts while it is
 * hidden, text lines while it is shown, and a small console that copies the counts. The fixture
 * builds the template line, the console and its detail view by hand but leaves the waking to the
 * tests, since some of them need messages logged earlier. ManualAwake ties the console to the log,
 * then ChangeActiveState shows or hides it. Lines and the small console's texts follow with a
 * frame, so RunFrames comes before they are checked; the counts are read without one.
 */
#include "support/HostFixture.h"

#include "game/core/GameClasses.h"
#include "game/core/logs/AppConsole.h"
#include "game/devtools/panels/UIAppConsole.h"
#include "game/devtools/panels/UIAppConsole_TextLine.h"
#include "game/devtools/panels/UIMiniAppConsole.h"
#include "host/core/SceneObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <fmt/core.h>

#include <string>
#include <thread>

namespace DevToolsTests {
namespace {

using Assets::Scripts::Core::AppConsole;
using Assets::Scripts::DevTools::UIAppConsole;
using Assets::Scripts::DevTools::UIAppConsole_TextLine;

Host::RectTransform* Rect(Host::SceneObject& object, float width, float height) {
    auto* rect = object.AddComponent<Host::RectTransform>();
    rect->sizeDelta = Host::Vector2{width, height};
    return rect;
}

Host::Text* TextUnder(Host::Transform& parent, const char* name, float width, float height) {
    Host::SceneObject* object = Host::SceneObject::Create(name, &parent);
    Rect(*object, width, height);
    auto* text = object->AddComponent<Host::Text>();
    // The captions the tests expect depend on this size: another value changes the character width
    // and with it the 20 characters that fit.
    text->fontSize = 10;
    return text;
}

// The log outlives the engine, whose scene holds the console that listens to it.
struct AppConsoleLog {
    // Held in a base that the fixture lists before HostTest, so it is constructed first and
    // destroyed last. As a member of AppConsoleTest it would be destroyed before the HostTest
    // base.
    AppConsole log;
};

// A console whose lines are 200 wide and 15 high, their text 100 wide at size 10 in the built-in font, where
// every character is 5 wide: 20 characters fit on a line, and a second line of text makes it expand.
class AppConsoleTest : public AppConsoleLog, public HostTests::HostTest {
protected:
    AppConsoleTest() {
        Assets::Scripts::DeclareGameClasses(engine.classes());
        Host::SceneObject* templates = Host::SceneObject::Create("Templates");
        // Switched off before the line is made under it, so the template itself stays out of the
        // running scene.
        templates->SetActive(false);
        Host::SceneObject* lineObject = Host::SceneObject::Create("Line", &templates->transform());
        line = lineObject->AddComponent<UIAppConsole_TextLine>();
        line->Root = Rect(*lineObject, 200.0f, 15.0f);
        line->TimeTxt = TextUnder(lineObject->transform(), "Time", 60.0f, 15.0f);
        line->MessageTypeTxt = TextUnder(lineObject->transform(), "Kind", 20.0f, 15.0f);
        line->TextTxt = TextUnder(lineObject->transform(), "Text", 100.0f, 15.0f);
        line->CanExpandIcon = Host::SceneObject::Create("Expand", &lineObject->transform());

        Host::SceneObject* consoleObject = Host::SceneObject::Create("Console");
        console = consoleObject->AddComponent<UIAppConsole>();
        console->Root = Rect(*consoleObject, 200.0f, 300.0f);
        Host::SceneObject* content = Host::SceneObject::Create("Content", &consoleObject->transform());
        // Starts with no height; the console sets it from its lines, 15 for each one of a single
        // row.
        console->ContentRoot = Rect(*content, 200.0f, 0.0f);
        console->TextLineTemplate = line;
        console->DetailedInfoPanel = Host::SceneObject::Create("Detail", &consoleObject->transform());
        Host::Transform& detail = console->DetailedInfoPanel->transform();
        console->DetailedInfoTime = TextUnder(detail, "DetailTime", 60.0f, 15.0f);
        console->DetailedInfoMessageType = TextUnder(detail, "DetailKind", 20.0f, 15.0f);
        console->DetailedInfoText = TextUnder(detail, "DetailText", 100.0f, 200.0f);
    }

    // Writes to the log and not to the console, so a message takes the same path as in the game.
    // The defaults suit tests that look at neither kind nor time.
    void Log(const std::string& message, Host::LogKind kind = Host::LogKind::Log, float time = 1.0f) {
        log.LogMessage(time, message, "", kind);
    }

    UIAppConsole_TextLine* line = nullptr;
    UIAppConsole* console = nullptr;
};

// 90061.5 seconds are 25 x 3600 + 1 x 60 + 1.5, which gives 25:01:01.500: the hours run on past 24
// instead of wrapping into days. 360000 gives 100 hours, so two digits are a minimum and not a
// limit. 59.999 must not round up into the next minute.
TEST(AppConsoleTimeTest, TimesReadAsHoursIncludingDaysMinutesSecondsAndMilliseconds) {
    const struct {
        float Seconds;
        const char* Text;
    } cases[] = {
        {0.0f, "00:00:00.000"},
        {90061.5f, "25:01:01.500"},
        {59.999f, "00:00:59.999"},
        {3600.25f, "01:00:00.250"},
        {360000.0f, "100:00:00.000"},
    };
    for (const auto& c : cases) EXPECT_EQ(UIAppConsole::FormatTime(c.Seconds), c.Text) << c.Seconds;
}

// The newest line lies at the bottom, older ones stack above it; a frame of more messages than the console
// keeps turns only its last ones into lines, and the line objects are reused.
TEST_F(AppConsoleTest, AFloodOfMessagesKeepsTheNewestLinesOnAFewPooledObjects) {
    console->ManualAwake(log);
    console->ChangeActiveState(true);
    // All 250 arrive before the next frame, so the console has to choose: with its limit left at
    // the default of 100, the first line kept is 250 - 100 = 150. The captions end in a space that
    // the console's line adds to the message.
    for (int i = 0; i < 250; ++i) Log(fmt::format("m{}", i));
    RunFrames(1);
    ASSERT_EQ(console->Lines().size(), 100u);
    EXPECT_EQ(console->Lines().front().Instance->FullText(), "m150 ");
    EXPECT_EQ(console->Lines().back().Instance->FullText(), "m249 ");
    EXPECT_FLOAT_EQ(console->Lines().back().Instance->Root->anchoredPosition.y, 0.0f);
    // Lines run from oldest to newest, while heights count from the bottom: index 99 lies at 0,
    // index 98 one line up at 15 and index 0 at 99 x 15 = 1485.
    EXPECT_FLOAT_EQ(console->Lines()[98].Instance->Root->anchoredPosition.y, 15.0f);
    EXPECT_FLOAT_EQ(console->Lines().front().Instance->Root->anchoredPosition.y, 99 * 15.0f);
    EXPECT_FLOAT_EQ(console->ContentRoot->height(), 100 * 15.0f);
    EXPECT_FLOAT_EQ(console->Lines().back().Instance->Root->width(), 200.0f);

    // Alternates a frame that adds a single line with one that replaces the whole list. By the end
    // 250 + 3 x 251 = 1003 messages have passed through, so an object made per message would go
    // far beyond the bound of 101, which leaves room for one more than the 100 shown.
    for (int frame = 0; frame < 3; ++frame) {
        Log("one more");
        RunFrames(1);
        for (int i = 0; i < 250; ++i) Log("x");
        RunFrames(1);
    }
    EXPECT_EQ(console->Lines().size(), 100u);
    EXPECT_LE(console->LineObjectsMade(), 101);

    console->ChangeActiveState(false);
    EXPECT_TRUE(console->Lines().empty());
    // The offset equals the height of 300 that the fixture gives the console's root.
    EXPECT_FLOAT_EQ(console->Root->anchoredPosition.y, 300.0f) << "hidden, the console waits above the view";
}

// Showing reloads the newest messages of the log; a count below 1 keeps one.
TEST_F(AppConsoleTest, ShowingListsTheLogsNewestMessagesUpToTheLimitOfAtLeastOne) {
    // Logged before the console wakes, so the lines can only come from what the log has stored.
    for (int i = 0; i < 5; ++i) Log("early" + std::to_string(i), Host::LogKind::Warning, 90061.5f);
    const struct {
        int Limit;
        std::size_t Lines;
        const char* Oldest;
    } cases[] = {{100, 5, "early0 "}, {3, 3, "early2 "}, {0, 1, "early4 "}, {-7, 1, "early4 "}};
    console->ManualAwake(log);
    for (const auto& c : cases) {
        // Set while the console is hidden, so the next showing builds its list under the new
        // limit. With 3 the messages early2 to early4 remain; 0 and -7 both leave early4 alone.
        console->MaxMessagesCount = c.Limit;
        console->ChangeActiveState(true);
        RunFrames(1);
        ASSERT_EQ(console->Lines().size(), c.Lines) << c.Limit;
        UIAppConsole_TextLine& oldest = *console->Lines().front().Instance;
        EXPECT_EQ(oldest.FullText(), c.Oldest) << c.Limit;
        EXPECT_EQ(oldest.TimeTxt->text, "25:01:01.500");
        EXPECT_EQ(oldest.MessageTypeTxt->text, "war");
        // Hiding empties the list, so the next case does not start from the lines of this one.
        console->ChangeActiveState(false);
    }
}

// Hidden, every message counts by its kind, from any thread; showing zeroes the counts and tells the
// listeners.
TEST_F(AppConsoleTest, HiddenTheConsoleCountsUnreadMessagesByKind) {
    // Waking takes stored messages into the counts as well: this exception is one of the three
    // errors expected below. The subscription comes later, so it is missing from the number of
    // notifications.
    Log("before the console woke", Host::LogKind::Exception);
    console->ManualAwake(log);
    int told = 0;
    Nodus::Subscription subscription = console->OnUnreadMessagesCountChanged.Subscribe([&told](UIAppConsole*) { ++told; });
    const Host::LogKind kinds[] = {Host::LogKind::Log, Host::LogKind::Log, Host::LogKind::Warning, Host::LogKind::Error,
                                   Host::LogKind::Assert};
    for (Host::LogKind kind : kinds) Log("k", kind);
    // Two threads log at the same time, so a lost update would show as a total that is too low.
    std::thread other([this] {
        for (int i = 0; i < 1000; ++i) Log("t", Host::LogKind::Warning);
    });
    for (int i = 0; i < 1000; ++i) Log("m", Host::LogKind::Log);
    // Joined before the checks, as the totals are exact only once both loops have ended.
    other.join();
    // Info is 2 + 1000 and warnings are 1 + 1000. Errors take in three kinds: the early exception,
    // the error and the assert. The listener heard the 5 kinds and the 2 x 1000 loop messages,
    // 2005 in all.
    EXPECT_EQ(console->UnreadInfoMessagesCount(), 1002);
    EXPECT_EQ(console->UnreadWarningMessagesCount(), 1001);
    EXPECT_EQ(console->UnreadErrorMessagesCount(), 3);
    EXPECT_EQ(told, 2005);

    console->ChangeActiveState(true);
    // Showing clears three counts but notifies once.
    EXPECT_EQ(told, 2006);
    Log("read at once", Host::LogKind::Error);
    EXPECT_EQ(console->UnreadInfoMessagesCount() + console->UnreadWarningMessagesCount() +
                  console->UnreadErrorMessagesCount(),
              0);
    EXPECT_EQ(told, 2006) << "shown, messages are not unread";
}

// A line shows the part of its text before a line feed or an overflow; the whole text waits for the detail
// view, which a tap opens and a drag does not.
TEST_F(AppConsoleTest, ALineShowsWhatFitsAndATapOpensTheWholeText) {
    console->ManualAwake(log);
    console->ChangeActiveState(true);
    const std::string wide(30, 'w');
    // The line adds a space before it measures. Nineteen letters and the space make 20 characters,
    // exactly 100 wide, and still fit; 30 letters would need 150 and are cut to 20. A leading line
    // feed leaves nothing for the caption, yet the line can expand.
    const struct {
        std::string Message;
        Host::LogKind Kind;
        std::string Caption;
        bool Expands;
    } cases[] = {
        {"\nhidden below", Host::LogKind::Error, "", true},
        {wide, Host::LogKind::Log, std::string(20, 'w'), true},
        {"short", Host::LogKind::Warning, "short ", false},
        {std::string(19, 'a'), Host::LogKind::Exception, std::string(19, 'a') + " ", false},
    };
    for (const auto& c : cases) Log(c.Message, c.Kind);
    RunFrames(1);
    ASSERT_EQ(console->Lines().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The list is ordered from oldest to newest, so line i belongs to case i.
        UIAppConsole_TextLine& shown = *console->Lines()[i].Instance;
        EXPECT_EQ(shown.TextTxt->text, cases[i].Caption) << i;
        EXPECT_EQ(shown.CanExpand(), cases[i].Expands) << i;
        EXPECT_EQ(shown.CanExpandIcon->activeSelf(), cases[i].Expands) << i;
        const UIAppConsole_TextLine::KindLook& look = UIAppConsole_TextLine::LookOf(cases[i].Kind);
        EXPECT_EQ(shown.TextTxt->color, look.Colour) << i;
        EXPECT_EQ(shown.MessageTypeTxt->color, look.Colour) << i;
    }
    EXPECT_EQ(console->Lines()[0].Instance->MessageTypeTxt->text, "er");
    EXPECT_EQ(console->Lines()[1].Instance->MessageTypeTxt->text, "log");
    EXPECT_EQ(console->Lines()[3].Instance->MessageTypeTxt->text, "ex");
    EXPECT_EQ(UIAppConsole_TextLine::LookOf(Host::LogKind::Assert).Caption, std::string("a"));

    Host::PointerEventData pointer;
    UIAppConsole_TextLine& first = *console->Lines()[0].Instance;
    EXPECT_FALSE(console->DetailedInfoPanel->activeSelf());
    // The handlers are called directly, in the order of a gesture. The drag spoils the tap for
    // this press alone: the next press and release on the same line opens the view.
    first.OnPointerDown(pointer);
    first.OnDrag(pointer);
    first.OnPointerUp(pointer);
    EXPECT_FALSE(console->DetailedInfoPanel->activeSelf()) << "a released drag opens nothing";

    first.OnPointerDown(pointer);
    first.OnPointerUp(pointer);
    ASSERT_TRUE(console->DetailedInfoPanel->activeSelf());
    // The detail view gets the full text, with the line feed and the added space that the caption
    // left out.
    EXPECT_EQ(console->DetailedInfoText->text, "\nhidden below ");
    EXPECT_EQ(console->DetailedInfoMessageType->text, "er");
    EXPECT_EQ(console->DetailedInfoMessageType->color, first.MessageTypeTxt->color);
    EXPECT_EQ(console->DetailedInfoTime->text, first.TimeTxt->text);
    // 30 characters at 20 to a row take two rows, each 10 high.
    EXPECT_FLOAT_EQ(UIAppConsole::CalculatePreferredHeight(*console->DetailedInfoText, wide), 20.0f);
}

// The small console writes the counts it was told of, from any thread, once per frame; showing the console
// reads 0, 0, 0 the next frame.
TEST_F(AppConsoleTest, TheMiniConsoleShowsTheUnreadCountsOncePerFrame) {
    Host::SceneObject* miniObject = Host::SceneObject::Create("Mini");
    auto* mini = miniObject->AddComponent<Assets::Scripts::DevTools::UIMiniAppConsole>();
    mini->UnreadInfoMessagesCountTxt = TextUnder(miniObject->transform(), "Info", 20.0f, 10.0f);
    mini->UnreadWarningMessagesCountTxt = TextUnder(miniObject->transform(), "Warnings", 20.0f, 10.0f);
    mini->UnreadErrorMessagesCountTxt = TextUnder(miniObject->transform(), "Errors", 20.0f, 10.0f);
    // Logged before the console wakes and before the small one follows it, so the expected info
    // count of 1 proves that Follow picks up counts that already stand.
    Log("started", Host::LogKind::Log);
    console->ManualAwake(log);
    mini->Follow(*console);
    Log("odd", Host::LogKind::Warning);
    std::thread other([this] {
        for (int i = 0; i < 7; ++i) Log("bad", Host::LogKind::Error);
    });
    other.join();
    // The seven errors were logged on another thread, and the text is still empty after the join:
    // it is written in the frame and not by the thread that logs.
    EXPECT_EQ(mini->UnreadErrorMessagesCountTxt->text, "") << "the texts wait for the frame";
    RunFrames(1);
    EXPECT_EQ(mini->UnreadInfoMessagesCountTxt->text, "1");
    EXPECT_EQ(mini->UnreadWarningMessagesCountTxt->text, "1");
    EXPECT_EQ(mini->UnreadErrorMessagesCountTxt->text, "7");

    console->ChangeActiveState(true);
    RunFrames(1);
    EXPECT_EQ(mini->UnreadInfoMessagesCountTxt->text, "0");
    EXPECT_EQ(mini->UnreadWarningMessagesCountTxt->text, "0");
    EXPECT_EQ(mini->UnreadErrorMessagesCountTxt->text, "0");
}

} // namespace
} // namespace DevToolsTests
