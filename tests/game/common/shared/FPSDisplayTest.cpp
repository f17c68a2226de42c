/*
 * Drives the frame-rate display through simulated frames and reads the text it leaves in its
 * label. The digit writer is checked alone on a plain string first, then the component is added to
 * a scene object and the engine loop is stepped with chosen frame lengths. The frame lengths add
 * up to whole seconds, so each test knows on which frame the label must change.
 */
#include "game/common/shared/FPSDisplayMinAlloc.h"

#include "support/HostFixture.h"
#include "host/time/Time.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "nodus/base/Exceptions.h"

#include <string>

namespace Assets::Scripts::Common::Shared {
namespace {

using Host::SceneObject;

TEST(FPSDisplayMinAlloc, IntToStringWritesTheLastDigitsRightAligned) {
    struct Case {
        std::int32_t value, maxDigits, offset;
        const char* expected;
    };
    // The number fills exactly `maxDigits` places from `offset` and touches nothing else. 12345 in
    // 4 places loses its high digit and gives 2345, 7 is padded to 0007, and a negative value is
    // written as zero. 987654 in 2 places at offset 8 leaves 54 in the last two characters.
    const Case cases[] = {
        {12345, 4, 0, "2345#....."}, {7, 4, 0, "0007#....."},  {0, 4, 0, "0000#....."},
        {-5, 4, 0, "0000#....."},    {60, 4, 5, "....#0060."}, {987654, 2, 8, "....#...54"},
    };
    for (const Case& c : cases) {
        std::string buffer = "....#.....";
        FPSDisplayMinAlloc::IntToString(c.value, c.maxDigits, c.offset, buffer);
        EXPECT_EQ(buffer, c.expected) << c.value;
    }
    std::string shortBuffer = "0000";
    // Four digits from offset 1 would need index 4 of a string of length 4. The call must fail
    // before it writes any digit, as the unchanged buffer shows.
    EXPECT_THROW(FPSDisplayMinAlloc::IntToString(1, 4, 1, shortBuffer), Nodus::IndexOutOfRangeException);
    EXPECT_EQ(shortBuffer, "0000");
}

class FPSDisplayTest : public HostTests::HostTest {
protected:
    FPSDisplayMinAlloc& MakeDisplay(bool showFrameTime, Host::Text* label = nullptr) {
        auto* display = SceneObject::Create("Stats")->AddComponent<FPSDisplayMinAlloc>();
        display->ShowFrameTime = showFrameTime;
        display->Text = label;
        return *display;
    }
    Host::Text& MakeLabel() { return *SceneObject::Create("Label")->AddComponent<Host::Text>(); }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) engine.loop().RunFrame(seconds);
    }
};

TEST_F(FPSDisplayTest, RefreshesOncePerSecondWithRoundedFigures) {
    struct Case {
        bool showFrameTime;
        const char* label;
    };
    for (const Case c : {Case{true, "0031#0032"}, Case{false, "0032"}}) {
        Host::Text& label = MakeLabel();
        label.text = "untouched";
        MakeDisplay(c.showFrameTime, &label);
        // 1/32 is exact in binary, so 31 frames make 0.96875 s and the 32nd lands on 1 s without
        // rounding error.
        Frames(31, 1.0f / 32);
        EXPECT_EQ(label.text, "untouched") << "no refresh before a whole second";
        Frames(1, 1.0f / 32);
        EXPECT_EQ(label.text, c.label) << "31.25 ms rounds to 31";
        label.text = "untouched";
        // A second round shows that the count starts again from zero after a refresh.
        Frames(31, 1.0f / 32);
        EXPECT_EQ(label.text, "untouched");
        Frames(1, 1.0f / 32);
        EXPECT_EQ(label.text, c.label);
    }
}

TEST_F(FPSDisplayTest, LongFramesCountAsTheMaximumFrameLength) {
    Host::Text& label = MakeLabel();
    FPSDisplayMinAlloc& display = MakeDisplay(true, &label);
    ASSERT_FLOAT_EQ(engine.time().maximumDeltaTime(), 1.0f / 3.0f);
    // Each 2 s frame is cut to 1/3 s, so three of them make one second: 333.3 ms is shown as 0333,
    // and the rate is 3.
    Frames(3, 2.0f);
    EXPECT_EQ(label.text, "0333#0003");
    EXPECT_FLOAT_EQ(display.AverageFPS(), 3);
}

TEST_F(FPSDisplayTest, MakesItsLabelUnderTheFirstCanvas) {
    SceneObject* ui = SceneObject::Create("UI");
    ui->AddComponent<Host::Canvas>();
    FPSDisplayMinAlloc& display = MakeDisplay(false);
    RunFrames(1);

    ASSERT_NE(display.Text, nullptr);
    SceneObject& label = display.Text->sceneObject();
    EXPECT_EQ(label.name(), "FPS");
    EXPECT_EQ(label.transform().parent(), &ui->transform());
    const auto* placement = label.GetComponent<Host::RectTransform>();
    ASSERT_NE(placement, nullptr);
    // Equal anchors and pivot with a zero offset pin the label's corner to the same corner of its
    // parent.
    EXPECT_EQ(placement->anchorMin, Host::Vector2(0, 1));
    EXPECT_EQ(placement->anchorMax, Host::Vector2(0, 1));
    EXPECT_EQ(placement->pivot, Host::Vector2(0, 1));
    EXPECT_EQ(placement->anchoredPosition, Host::Vector2(0, 0));
    EXPECT_EQ(display.Text->font, "Arial.ttf");
    EXPECT_EQ(display.Text->color, Host::Color(1, 0.92156863f, 0.015686275f, 1));
    EXPECT_EQ(display.Text->text, "");
    EXPECT_FALSE(display.Text->raycastTarget);
    EXPECT_TRUE(Logs(Host::LogKind::Warning).empty());
}

TEST_F(FPSDisplayTest, WithoutLabelOrCanvasItWarnsAndKeepsCounting) {
    FPSDisplayMinAlloc& display = MakeDisplay(false);
    // 16 frames of 0.0625 s make one second, enough for a full set of averages, and the warning
    // must still appear once and not per frame.
    Frames(16, 0.0625f);
    EXPECT_EQ(display.Text, nullptr);
    const auto warnings = Logs(Host::LogKind::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].message, "Can't display fps. Object with component 'Canvas' not found.");
    EXPECT_FLOAT_EQ(display.AverageFPS(), 16);
    EXPECT_FLOAT_EQ(display.AverageTime(), 0.0625f);
}

} // namespace
} // namespace Assets::Scripts::Common::Shared
