/*
 * Checks how a press sent to the debug GUI reaches a drawn button. A panel component draws its
 * buttons in OnGUI and writes down the frame number and label of those that read as pressed. The
 * fixture builds that panel and runs one frame. The tests then queue presses by label or by point,
 * run frames, and compare the panel's list and the GUI's own records with frame numbers worked out
 * beforehand.
 */
#include "support/HostFixture.h"

#include "host/debug/DebugGui.h"
#include "host/time/Time.h"

#include <string>
#include <vector>

namespace HostTests {
namespace {

// Draws its buttons every pass and notes "<frame>:<label>" for each that reads as pressed.
class GuiPanel : public Host::SceneComponent {
public:
    struct Entry {
        Host::Rect Area;
        std::string Label;
    };
    std::vector<Entry> buttons;
    std::vector<std::string> pressed;
    // Pressed from Update, during the frame.
    std::string pressInUpdate;

protected:
    void Update() override {
        if (!pressInUpdate.empty()) Host::Engine::Current().gui().Press(pressInUpdate);
        // Cleared so that the press is made once; otherwise every later Update would queue it
        // again.
        pressInUpdate.clear();
    }
    void OnGUI() override {
        Host::Engine& engine = Host::Engine::Current();
        for (const Entry& button : buttons)
            if (engine.gui().Button(button.Area, button.Label))
                pressed.push_back(std::to_string(engine.time().frameCount()) + ":" + button.Label);
    }
};

class DebugGuiTest : public HostTest {
protected:
    DebugGuiTest() {
        panel = Host::SceneObject::Create("Panel")->AddComponent<GuiPanel>();
        // Each area is x, y, width, height. The third button shares its label with the first and
        // overlaps it for x from 200 to 220, so a label or a point can match two buttons.
        panel->buttons = {{{20, 20, 200, 20}, "Calc"}, {{20, 40, 200, 20}, "CalcMy"}, {{200, 20, 200, 40}, "Calc"}};
        RunFrames(1);
    }
    Host::DebugGui& gui() { return engine.gui(); }
    // Counts from the current frame, so it has to be called before RunFrames moves the count on.
    std::string Frame(int ahead) { return std::to_string(engine.time().frameCount() + ahead); }

    GuiPanel* panel = nullptr;
};

TEST_F(DebugGuiTest, APressByLabelIsTakenByTheFirstSuchButtonOfTheNextPassOnly) {
    gui().Press("CalcMy");
    gui().Press("Calc");
    EXPECT_TRUE(panel->pressed.empty());
    const std::string next = Frame(1);
    RunFrames(3);
    // The entries follow the order of drawing, not of the presses. The third button is also
    // labelled Calc but finds that press already used.
    EXPECT_EQ(panel->pressed, (std::vector<std::string>{next + ":Calc", next + ":CalcMy"}));
    EXPECT_EQ(gui().takenTotal(), 2);
    // The last pass drew all three and took nothing.
    ASSERT_EQ(gui().drawn().size(), 3u);
    EXPECT_EQ(gui().drawn()[2].Label, "Calc");
    EXPECT_EQ(gui().drawn()[2].Area, (Host::Rect{200, 20, 200, 40}));
    EXPECT_TRUE(gui().taken().empty());
}

TEST_F(DebugGuiTest, APressMadeDuringAFrameWaitsForTheNextFramesPass) {
    panel->pressInUpdate = "CalcMy";
    const std::string pressedAt = Frame(1);
    const std::string takenAt = Frame(2);
    // Update runs before the result is checked, so the press is queued in this frame yet still
    // counted as pending after it.
    RunFrames(1);
    EXPECT_TRUE(panel->pressed.empty()) << pressedAt;
    EXPECT_EQ(gui().pendingCount(), 1u);
    RunFrames(1);
    EXPECT_EQ(panel->pressed, (std::vector<std::string>{takenAt + ":CalcMy"}));
    ASSERT_EQ(gui().taken().size(), 1u);
    EXPECT_EQ(gui().taken()[0].Label, "CalcMy");
    EXPECT_EQ(std::to_string(gui().taken()[0].Frame), takenAt);
}

TEST_F(DebugGuiTest, APressNoButtonTakesIsDroppedAndEachButtonTakesOnePress) {
    gui().Press("draw");
    gui().Press("CalcMy");
    gui().Press("CalcMy");
    RunFrames(1);
    EXPECT_EQ(panel->pressed.size(), 1u);
    EXPECT_EQ(gui().pendingCount(), 0u);
    // A button with the right label comes too late: the pass before it already dropped the
    // unmatched press and the second CalcMy.
    panel->buttons.push_back({{20, 20, 200, 20}, "draw"});
    RunFrames(2);
    EXPECT_EQ(panel->pressed.size(), 1u);
    EXPECT_EQ(gui().takenTotal(), 1);
}

TEST_F(DebugGuiTest, APressAtAPointTakesTheFirstButtonHoldingIt) {
    // The bottom edge is outside: (20, 60) lies at 40 + 20 of CalcMy and hits nothing. (219.5, 30)
    // lies in both Calc buttons, yet one entry is expected.
    const struct {
        float X, Y;
        const char* Taken;
    } cases[] = {{25, 25, "Calc"}, {25, 45, "CalcMy"}, {219.5f, 30, "Calc"}, {300, 55, "Calc"}, {10, 10, nullptr},
                 {20, 60, nullptr}};
    for (const auto& c : cases) {
        panel->pressed.clear();
        gui().PressAt(c.X, c.Y);
        const std::string next = Frame(1);
        RunFrames(1);
        if (c.Taken == nullptr)
            EXPECT_TRUE(panel->pressed.empty()) << c.X << "," << c.Y;
        else
            EXPECT_EQ(panel->pressed, (std::vector<std::string>{next + ":" + c.Taken})) << c.X << "," << c.Y;
    }
}

TEST_F(DebugGuiTest, ASwitchedOffComponentDrawsNothingAndNothingIsPressedOutsideAPass) {
    panel->SetEnabled(false);
    gui().Press("Calc");
    RunFrames(1);
    EXPECT_TRUE(panel->pressed.empty());
    EXPECT_TRUE(gui().drawn().empty());
    gui().Press("Calc");
    EXPECT_FALSE(gui().Button({20, 20, 200, 20}, "Calc"));
    panel->SetEnabled(true);
    RunFrames(1);
    // Both Calc buttons are drawn now, so a press left over from the disabled frame would have
    // made a second entry.
    EXPECT_EQ(panel->pressed.size(), 1u);
}

} // namespace
} // namespace HostTests
