/*
 * Checks how a scroll view brings an item into sight, first as plain arithmetic and then on a live
 * view. The table test calls the static target calculation with nothing but points and sizes. The
 * fixture tests build view, viewport and content, place items on the content, ask for a jump or a
 * glide, and run engine frames, since a glide advances only as frames run. Positions are read back
 * normalized: x goes from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top.
 */
#include "support/ShellFixture.h"

#include "game/core/ui/common/ScrollRectExtended.h"
#include "host/core/SceneObject.h"
#include "host/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace ShellTests {
namespace {

using Core::UI::ScrollRectExtended;
using Host::Vector2;

// The target is the item's distance from the edge less half the view, over the content size less
// the view size, held within 0 to 1. For x = 125 in 400 that is (125 - 50) / 300 = 0.25. y is
// counted from the top: -250 in 300 gives 1 - (250 - 50) / 200 = 0.
TEST(ScrollTargetTest, ItemsNearAnEdgeScrollFullyThereAndOthersCentre) {
    struct Case {
        Vector2 p;
        Vector2 content;
        Vector2 target;
    };
    const Vector2 big{400, 300};
    // Content no larger than the view has no range to divide by and rests at 0 for x and 1 for y.
    // The row with y = 150 expects what -150 gives, so the sign of y does not matter.
    const Case cases[] = {
        {{30, -20}, big, {0, 1}},         {{380, -290}, big, {1, 0}},  {{200, -150}, big, {0.5f, 0.5f}},
        {{50, -50}, big, {0, 1}},         {{350, -250}, big, {1, 0}},  {{125, 150}, big, {0.25f, 0.5f}},
        {{80, -60}, {100, 80}, {0, 1}},   {{80, -60}, {60, 40}, {0, 1}}, {{200, -60}, {400, 100}, {0.5f, 1}},
    };
    for (const Case& c : cases) {
        const Vector2 target = ScrollRectExtended::NormalizedTarget(c.p, c.content, {100, 100});
        EXPECT_FLOAT_EQ(target.x, c.target.x) << c.p.x << ", " << c.p.y << " in " << c.content.x;
        EXPECT_FLOAT_EQ(target.y, c.target.y) << c.p.x << ", " << c.p.y << " in " << c.content.y;
    }
}

// A 100 by 100 view over content 400 by 300 whose top left corner is its pivot, with items on it.
class ScrollViewTest : public ShellTest {
protected:
    // The view stays inactive until viewport and content are assigned, so the scroll component
    // first becomes active with both in place.
    ScrollViewTest() : application(StartApplication()) {
        Host::SceneObject* view = Object("View", nullptr, {100, 100});
        view->SetActive(false);
        Host::SceneObject* viewport = Object("Viewport", &view->transform(), {100, 100});
        Host::SceneObject* content = Object("Content", &viewport->transform(), {400, 300});
        auto* contentRect = content->GetComponent<Host::RectTransform>();
        contentRect->anchorMin = contentRect->anchorMax = contentRect->pivot = {0, 1};
        scroll = view->AddComponent<ScrollRectExtended>();
        scroll->viewport = viewport->GetComponent<Host::RectTransform>();
        scroll->content = contentRect;
        scroll->horizontal = true;
        view->SetActive(true);
    }

    // Takes a point measured right and down from the content's top left corner. The rect's y grows
    // upwards, so {200, 150} is stored as (200, -150). Each call adds another item.
    Host::RectTransform& Item(Vector2 at) {
        Host::SceneObject* item = Object("Item", &scroll->content->transform(), {10, 10});
        auto* rect = item->GetComponent<Host::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 1};
        rect->anchoredPosition = {at.x, -at.y};
        return *rect;
    }
    static Host::SceneObject* Object(const std::string& name, Host::Transform* parent, Vector2 size) {
        Host::SceneObject* object = Host::SceneObject::Create(name, parent);
        object->AddComponent<Host::RectTransform>()->sizeDelta = size;
        return object;
    }
    // At the default step 100 frames are ten seconds, which the tests take as ample for a glide to
    // arrive.
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) engine->loop().RunFrame(seconds);
    }

    ApplicationController& application;
    ScrollRectExtended* scroll = nullptr;
};

TEST_F(ScrollViewTest, AJumpLandsAtOnceAndAGlideApproachesUntilItArrives) {
    scroll->ScrollTo(Item({200, 150}), false);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    EXPECT_FALSE(scroll->Gliding());

    scroll->ScrollTo(Item({30, 20}), true);
    EXPECT_TRUE(scroll->Gliding());
    Frames(3);
    // After 0.3 seconds both axes must have left 0.5 without having reached the target (0, 1).
    const Vector2 part = scroll->normalizedPosition();
    EXPECT_GT(part.x, 0.0f);
    EXPECT_LT(part.x, 0.5f) << "on the way to the left edge";
    EXPECT_GT(part.y, 0.5f);
    EXPECT_LT(part.y, 1.0f);
    Frames(100);
    EXPECT_FALSE(scroll->Gliding());
    // A glide is allowed to end slightly short of its target, so arrival is checked within 0.011
    // and not exactly.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 0.011f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 0.011f);
}

TEST_F(ScrollViewTest, ASecondScrollRetargetsTheGlideADragOrTheWheelStopsIt) {
    scroll->ScrollTo(Item({30, 20}), false);
    scroll->ScrollTo(Item({200, 150}), true);
    Frames(2);
    scroll->ScrollTo(Item({380, 290}), true);
    EXPECT_TRUE(scroll->Gliding()) << "the running glide goes on";
    // Read before another frame runs: the second call has to replace the target at once.
    EXPECT_EQ(scroll->DerivedScrollValue().x, 1.0f);
    Frames(100);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 0.011f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 0.011f);

    Host::PointerEventData drag;
    drag.delta = {0, -10};
    scroll->ScrollTo(Item({30, 20}), true);
    Frames(1);
    scroll->OnBeginDrag(drag);
    EXPECT_TRUE(scroll->Gliding()) << "a press alone moves nothing";
    scroll->OnDrag(drag);
    EXPECT_FALSE(scroll->Gliding());
    scroll->OnEndDrag(drag);
    const Vector2 left = scroll->normalizedPosition();
    Frames(5);
    // Were the glide still running, x would go on towards 0 in these five frames. The drag's delta
    // is vertical, so x is the axis that shows it.
    EXPECT_EQ(scroll->normalizedPosition().x, left.x) << "stopped for good";

    scroll->ScrollTo(Item({30, 20}), true);
    EXPECT_TRUE(scroll->Gliding()) << "a new glide";
    Host::PointerEventData wheel;
    wheel.scrollDelta = {0, 1};
    scroll->OnScroll(wheel);
    EXPECT_FALSE(scroll->Gliding());
}

TEST_F(ScrollViewTest, AGlideEndsOnAFrameThatMovesNothingAndResetKeepsTheHorizontalPlace) {
    scroll->ScrollTo(Item({30, 20}), false);
    scroll->ScrollTo(Item({380, 290}), true);
    Frames(1, 0.0f);
    EXPECT_FALSE(scroll->Gliding()) << "no time, no move: the glide gives up instead of spinning";

    scroll->ScrollTo(Item({200, 150}), false);
    // The jump to the middle puts x at -0.5 * 300 = -150 and y at 0.5 * 200 = 100. The reset may
    // change only y, and 0 is the top because the content is anchored by its top left corner.
    const float x = scroll->content->anchoredPosition.x;
    scroll->ResetContentFromEditorPosition();
    EXPECT_EQ(scroll->content->anchoredPosition.x, x);
    EXPECT_EQ(scroll->content->anchoredPosition.y, 0.0f);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

} // namespace
} // namespace ShellTests
