/*
 * Checks how signals on a ticker screen's ports reach the text line it drives. The fixture builds
 * the display by hand and wires it to the screen, and each test then calls BringUp() before
 * sending signals. A push shows in the line's text, colour and active flag, and in its scroll
 * position: the tests move the line to -40 and look whether it is back at the viewport's width of
 * 150.
 */
#include "SceneryFixture.h"

#include "game/core/ui/common/TickerDisplay.h"
#include "game/core/ui/common/UITickerEffect.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/static/props/TickerScreen.h"
#include "host/core/SceneObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <string>
#include <vector>

namespace SceneryTests {
namespace {

namespace TickerUI = Assets::Scripts::Core::UI;
using Assets::Scripts::LevelObjects::Models::Common::PortArgument;

// The colours expected from a screen whose own colour fields were left alone.
constexpr Host::Color TickerRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Host::Color TickerGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr float TickerViewport = 150.0f;

// A ticker screen over a display of the content's form: a 150 wide viewport scrolling a line that reads
// "ACCESS" in white.
class TickerScreenTest : public SceneryTest {
public:
    TickerScreenTest() : screen(Piece<Static::TickerScreen>("Ticker", 0.0f, 0.0f)) {
        // Walks pointers to the screen's port members, so that each one is filled with a port of
        // its own.
        for (Common::InPort** port : {&screen.OnPort, &screen.OffPort, &screen.RedPort, &screen.GreenPort,
                                      &screen.TextPort})
            *port = &AddInPort(screen, "Port" + std::to_string(ports.size()));
        for (Common::InPort* port : screen.GetInPorts()) ports.push_back(port);
        Host::SceneObject* display = Host::SceneObject::Create("Display", &screen.transform());
        display->AddComponent<Host::RectTransform>()->sizeDelta = {TickerViewport, 24.0f};
        Host::SceneObject* line = Host::SceneObject::Create("Line", &display->transform());
        lineRect = line->AddComponent<Host::RectTransform>();
        text = line->AddComponent<Host::Text>();
        text->text = "ACCESS";
        text->color = Host::Color::white();
        auto* scroll = display->AddComponent<TickerUI::UIScrollTextEffect>();
        scroll->ViewportRect = display->GetComponent<Host::RectTransform>();
        scroll->TargetTransform = lineRect;
        scroll->Target = text;
        auto* ticker = display->AddComponent<TickerUI::TickerDisplay>();
        ticker->Text = text;
        ticker->TextScrollEffect = scroll;
        screen.TickerDisplay = ticker;
    }

    // The line as if it had scrolled part of the way.
    void Scrolled() { lineRect->anchoredPosition.x = -40.0f; }
    // Exact comparison works because no step runs between a signal and this check where a restart
    // is expected; one scrolled step would already move the line off 150.
    bool Restarted() const { return lineRect->anchoredPosition.x == TickerViewport; }
    // Reads the line object's own flag, whatever the state of its parents.
    bool Shown() const { return text->sceneObject().activeSelf(); }

    Static::TickerScreen& screen;
    std::vector<Common::InPort*> ports;
    Host::RectTransform* lineRect = nullptr;
    Host::Text* text = nullptr;
};

TEST_F(TickerScreenTest, ItsInPortsAreOnOffRedGreenTextAndNothingIsPushedAtStart) {
    EXPECT_EQ(screen.GetInPorts(), (std::vector<Common::InPort*>{screen.OnPort, screen.OffPort, screen.RedPort,
                                                                  screen.GreenPort, screen.TextPort}));
    BringUp();
    Scrolled();
    // Ten steps give a push delayed past the start time to show up.
    Tick(10);
    EXPECT_EQ(text->text, "ACCESS");
    // White belongs to the display alone; a push would have replaced it with one of the screen's
    // colours.
    EXPECT_EQ(text->color, Host::Color::white());
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(Restarted());
}

// The first colour signal keeps the display's own text rather than wiping it.
TEST_F(TickerScreenTest, EachColourSignalPushesTheWholeStateAndRestartsTheScroll) {
    BringUp();
    screen.OnHighGreenPort();
    EXPECT_EQ(text->text, "ACCESS");
    EXPECT_EQ(text->color, TickerGreen);
    EXPECT_TRUE(Shown());
    // Moves the line away first, so that a start position left by the green signal can't pass for
    // a restart by the red one.
    Scrolled();
    screen.OnHighRedPort();
    EXPECT_EQ(text->color, TickerRed);
    EXPECT_EQ(text->text, "ACCESS");
    EXPECT_TRUE(Restarted());
}

TEST_F(TickerScreenTest, ATextWhileOffIsKeptHiddenAndShownByTheNextOnInTheStoredColour) {
    // Differs from the default green, so the last colour check proves that the field is read.
    screen.TextAccessAllowedColor = {0.2f, 0.8f, 0.4f, 1.0f};
    BringUp();
    screen.OnHighGreenPort();
    screen.OnHighOffPort();
    EXPECT_FALSE(Shown());
    screen.TextPort->CallHigh(PortArgument(std::string("OPEN")));
    EXPECT_FALSE(Shown());
    // The text reaches the hidden line at once; only its visibility waits for the next On.
    EXPECT_EQ(text->text, "OPEN");
    Scrolled();
    screen.OnHighOnPort();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(text->text, "OPEN");
    // On carries no colour itself: the green chosen before Off is still in force.
    EXPECT_EQ(text->color, screen.TextAccessAllowedColor);
    EXPECT_TRUE(Restarted());
}

TEST_F(TickerScreenTest, OnlyATextArgumentIsTakenAnEmptyOneToo) {
    BringUp();
    const std::vector<std::pair<const char*, PortArgument>> ignored{
        {"none", PortArgument{}},
        {"a number", PortArgument(std::int32_t{7})},
        {"an id", PortArgument(Nodus::GuidEx("02ee5756000c264c533486a766de5a52"))},
    };
    // Once is enough for all three arguments, since none of them may move the line.
    Scrolled();
    for (const auto& [name, argument] : ignored) {
        SCOPED_TRACE(name);
        screen.TextPort->CallHigh(argument);
        EXPECT_EQ(screen.Text(), "ACCESS");
        EXPECT_EQ(text->color, Host::Color::white()) << "nothing pushed";
        EXPECT_FALSE(Restarted());
    }
    // An empty string is still a text, unlike the argument without a value above, so it replaces
    // "ACCESS".
    screen.TextPort->CallHigh(PortArgument(std::string()));
    EXPECT_EQ(screen.Text(), "");
    EXPECT_EQ(text->text, "");
    // No colour signal came before, so this is the colour the screen starts with.
    EXPECT_EQ(text->color, TickerRed) << "the screen's own colour goes with it";
    EXPECT_TRUE(Restarted());
}

TEST_F(TickerScreenTest, TheTextHandlerIsAttachedOnlyWhileEnabled) {
    BringUp();
    screen.OnManagedDisable();
    screen.TextPort->CallHigh(PortArgument(std::string("OPEN")));
    EXPECT_EQ(screen.Text(), "ACCESS");
    EXPECT_EQ(text->text, "ACCESS");
    screen.OnManagedEnable();
    // The same call as before, so only the enabling in between can account for the different
    // result.
    screen.TextPort->CallHigh(PortArgument(std::string("OPEN")));
    EXPECT_EQ(screen.Text(), "OPEN");
    EXPECT_EQ(text->text, "OPEN");
}

} // namespace
} // namespace SceneryTests
