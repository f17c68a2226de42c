#include "support/HostFixture.h"

#include "host/core/HtmlColor.h"
#include "host/platform/Screen.h"
#include "host/ui/Button.h"
#include "host/input/Mouse.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Slider.h"
#include "host/ui/Dropdown.h"
#include "host/ui/InputField.h"
#include "host/ui/Text.h"
#include "host/input/InputSystem.h"
#include "host/input/Touchscreen.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>

#include <string>
#include <vector>

namespace HostTests {
namespace {

using Host::RectTransform;
using Host::Vector2;

class InterfaceToolkitTest : public HostTest {
protected:
    InterfaceToolkitTest() { engine.screen().SetResolution(800, 600, false); }

    static RectTransform* Rect(Host::SceneObject* object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                               Vector2 position, Vector2 size) {
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->pivot = pivot;
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return rect;
    }
};

TEST_F(InterfaceToolkitTest, RectanglesFollowAnchorsPivotSizeAndParentScale) {
    Host::SceneObject* panel = Host::SceneObject::Create("Panel");
    // 400 x 300 centred on the 800 x 600 screen.
    Rect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 300});
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Host::Rect screen;
    };
    const Case cases[] = {
        {"fixed, bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 40}, {210, 170, 50, 40}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {210, 155, 380, 290}},
        {"stretched across, top pivot", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, {200, 415, 400, 30}},
    };
    for (const Case& c : cases) {
        Host::SceneObject* child = Host::SceneObject::Create(c.name, &panel->transform());
        RectTransform* rect = Rect(child, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        EXPECT_EQ(rect->ScreenRect(), c.screen) << c.name;
        EXPECT_EQ(rect->width(), c.screen.width) << c.name;
        EXPECT_EQ(rect->height(), c.screen.height) << c.name;
    }

    // Scaling the parent by 2 about its centre doubles the child's place from that centre and its size.
    panel->transform().SetLocalScale({2, 2, 1});
    Host::SceneObject* child = Host::SceneObject::Create("Scaled", &panel->transform());
    RectTransform* rect = Rect(child, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {20, 10});
    EXPECT_EQ(rect->ScreenRect(), Host::Rect(480, 290, 40, 20));
    Vector2 local;
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*rect, {510, 310}, nullptr, local));
    EXPECT_EQ(local, Vector2(5, 5));
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*rect, {519, 309}));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*rect, {521, 309}));

    panel->transform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(RectTransform::ScreenPointToLocalPointInRectangle(*rect, {510, 310}, nullptr, local));
}

// A place read once is kept; each kind of change, to the element or to anything it is placed by, is seen by
// the next read.
TEST_F(InterfaceToolkitTest, APlaceReadBeforeFollowsEveryChangeThatMovesIt) {
    Host::SceneObject* panel = Host::SceneObject::Create("Panel");
    RectTransform* outer = Rect(panel, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 300});
    Host::SceneObject* other = Host::SceneObject::Create("Other");
    Rect(other, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200});
    Host::SceneObject* child = Host::SceneObject::Create("Child", &panel->transform());
    RectTransform* rect = Rect(child, {0, 0}, {1, 1}, {0, 0}, {10, 10}, {-20, -20});
    Host::SceneObject* leaf = Host::SceneObject::Create("Leaf", &child->transform());
    RectTransform* inner = Rect(leaf, {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10});
    struct Change {
        const char* name;
        std::function<void()> apply;
        Host::Rect child;
        Host::Rect leaf;
    };
    const Change changes[] = {
        {"as made", [] {}, {110, 110, 380, 280}, {115, 115, 10, 10}},
        {"the parent moves", [&] { outer->anchoredPosition = {0, 0}; }, {10, 10, 380, 280}, {15, 15, 10, 10}},
        {"the parent grows", [&] { outer->sizeDelta = {500, 300}; }, {10, 10, 480, 280}, {15, 15, 10, 10}},
        {"the element's own anchors", [&] { rect->anchorMax = {0.5f, 1}; }, {10, 10, 230, 280},
         {15, 15, 10, 10}},
        {"the parent is scaled", [&] { panel->transform().SetLocalScale({2, 1, 1}); }, {20, 10, 460, 280},
         {30, 15, 20, 10}},
        {"the element is scaled", [&] { child->transform().SetLocalScale({1, 3, 1}); }, {20, 10, 460, 840},
         {30, 25, 20, 30}},
        {"another parent", [&] { child->transform().SetParent(&other->transform(), false); }, {10, 10, 80, 540},
         {15, 25, 10, 30}},
        {"no parent: the screen places it", [&] { child->transform().SetParent(nullptr, false); },
         {10, 10, 380, 1740}, {15, 25, 10, 30}},
        {"the screen's size", [&] { engine.screen().SetResolution(400, 300, false); }, {10, 10, 180, 840},
         {15, 25, 10, 30}},
    };
    for (const Change& c : changes) {
        c.apply();
        EXPECT_EQ(rect->ScreenRect(), c.child) << c.name;
        EXPECT_EQ(inner->ScreenRect(), c.leaf) << c.name;
        EXPECT_EQ(rect->ScreenRect(), c.child) << c.name << ", read again";
    }
}

TEST_F(InterfaceToolkitTest, SettingASizeKeepsTheAnchors) {
    Host::SceneObject* panel = Host::SceneObject::Create("Panel");
    Rect(panel, {0, 0}, {0, 0}, {0, 0}, {}, {400, 300});
    RectTransform* rect = Rect(Host::SceneObject::Create("Bar", &panel->transform()), {0.25f, 0}, {0.75f, 1},
                               {0.5f, 0.5f}, {}, {0, 0});
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 250);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    EXPECT_EQ(rect->anchorMin, Vector2(0.25f, 0));
    EXPECT_EQ(rect->anchorMax, Vector2(0.75f, 1));
    EXPECT_EQ(rect->sizeDelta, Vector2(50, -200));
    EXPECT_EQ(rect->width(), 250);
    EXPECT_EQ(rect->height(), 100);
}

// Writes each event it gets, with the object's name, into the journal.
class Recorder : public Host::SceneComponent,
                 public Host::IPointerDownHandler,
                 public Host::IPointerUpHandler,
                 public Host::IPointerClickHandler,
                 public Host::IBeginDragHandler,
                 public Host::IDragHandler,
                 public Host::IEndDragHandler {
public:
    explicit Recorder(std::vector<std::string>& journal) : mJournal(journal) {}
    void OnPointerDown(Host::PointerEventData&) override { Write("down"); }
    void OnPointerUp(Host::PointerEventData&) override { Write("up"); }
    void OnPointerClick(Host::PointerEventData&) override { Write("click"); }
    void OnBeginDrag(Host::PointerEventData& d) override { Write("begin " + Text(d.position)); }
    void OnDrag(Host::PointerEventData& d) override { Write("drag " + Text(d.delta)); }
    void OnEndDrag(Host::PointerEventData&) override { Write("end"); }

private:
    static std::string Text(Vector2 v) {
        return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
    }
    void Write(const std::string& what) { mJournal.push_back(name() + " " + what); }
    std::vector<std::string>& mJournal;
};

class EventSystemTest : public InterfaceToolkitTest {
protected:
    EventSystemTest() {
        root = Host::SceneObject::Create("Root");
        root->AddComponent<Host::Canvas>();
        events = root->AddComponent<Host::EventSystem>();
        list = Host::SceneObject::Create("List", &root->transform());
        Rect(list, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 400});
        list->AddComponent<Host::Image>();
        list->AddComponent<Recorder>(journal);
        item = Host::SceneObject::Create("Item", &list->transform());
        Rect(item, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {100, 50});
        item->AddComponent<Host::Image>();
        itemRecorder = item->AddComponent<Recorder>(journal);
        label = Host::SceneObject::Create("Label", &item->transform());
        Rect(label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0});
        label->AddComponent<Host::Text>();
    }

    Host::SceneObject* root = nullptr;
    Host::SceneObject* list = nullptr;
    Host::SceneObject* item = nullptr;
    Host::SceneObject* label = nullptr;
    Recorder* itemRecorder = nullptr;
    Host::EventSystem* events = nullptr;
};

TEST_F(EventSystemTest, AGroupThatLetsRaysThroughHidesEveryGraphicUnderIt) {
    auto* group = item->AddComponent<Host::CanvasGroup>();
    EXPECT_EQ(events->Raycast({120, 120}), label->GetComponent<Host::Text>());
    group->blocksRaycasts = false;
    EXPECT_EQ(events->Raycast({120, 120}), list->GetComponent<Host::Image>()) << "the item and its label";
    std::vector<Host::RaycastResult> hits;
    Host::PointerEventData at;
    at.position = {120, 120};
    events->RaycastAll(at, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].graphic, list->GetComponent<Host::Image>());
    group->SetEnabled(false);
    EXPECT_EQ(events->Raycast({120, 120}), label->GetComponent<Host::Text>()) << "a disabled group sets nothing";
}

TEST_F(EventSystemTest, CastsOnTheTopmostTargetAndHandsEventsUpTheParents) {
    EXPECT_EQ(events->Raycast({120, 120}), label->GetComponent<Host::Text>());
    EXPECT_EQ(events->Raycast({50, 50}), list->GetComponent<Host::Image>());
    EXPECT_EQ(events->Raycast({500, 500}), nullptr);
    label->GetComponent<Host::Text>()->raycastTarget = false;
    EXPECT_EQ(events->Raycast({120, 120}), item->GetComponent<Host::Image>());
    label->GetComponent<Host::Text>()->raycastTarget = true;

    struct Gesture {
        const char* name;
        std::vector<Vector2> held;
        Vector2 release;
        std::vector<std::string> journal;
    };
    const Gesture gestures[] = {
        {"a tap on the label reaches its item", {{120, 120}}, {120, 120}, {"Item down", "Item up", "Item click"}},
        {"a move under the threshold is no drag", {{120, 120}, {129, 120}}, {129, 120},
         {"Item down", "Item up", "Item click"}},
        {"a drag: the end comes after the release and the click",
         {{120, 120}, {125, 130}, {125, 140}},
         {125, 140},
         {"Item down", "Item begin 125,130", "Item drag 5,10", "Item drag 0,10", "Item up", "Item click",
          "Item end"}},
        {"released off the item: no click", {{120, 120}}, {300, 300}, {"Item down", "Item up"}},
        {"a tap beside the item reaches the list", {{50, 50}}, {50, 50}, {"List down", "List up", "List click"}},
    };
    for (const Gesture& g : gestures) {
        journal.clear();
        for (const Vector2& at : g.held) events->ProcessPointer(0, true, at);
        events->ProcessPointer(0, false, g.release);
        EXPECT_EQ(journal, g.journal) << g.name;
    }

    // A disabled handler is passed over for the next one up.
    journal.clear();
    itemRecorder->SetEnabled(false);
    events->ProcessPointer(0, true, {120, 120});
    events->ProcessPointer(0, false, {120, 120});
    EXPECT_EQ(journal, (std::vector<std::string>{"List down", "List up", "List click"}));
}

// Only a press and a release ask what lies under the pointer: idle and held frames cast nothing.
TEST_F(EventSystemTest, CastingAllListsEveryTargetUnderThePointTopmostFirstAfterWhatTheListHeld) {
    Host::PointerEventData data;
    data.position = {120, 120};
    std::vector<Host::RaycastResult> results{{nullptr, {}}};
    events->RaycastAll(data, results);
    const std::vector<Host::Graphic*> expected = {nullptr, label->GetComponent<Host::Text>(),
                                                  item->GetComponent<Host::Image>(), list->GetComponent<Host::Image>()};
    ASSERT_EQ(results.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(results[i].graphic, expected[i]) << i;
    EXPECT_EQ(results[1].screenPosition, data.position);
    results.clear();
    data.position = {500, 500};
    events->RaycastAll(data, results);
    EXPECT_TRUE(results.empty());
}

TEST_F(EventSystemTest, CastsOnlyOnAPressOrARelease) {
    const std::uint64_t before = events->rayCasts();
    events->ProcessPointer(0, false, {120, 120});
    events->ProcessPointer(0, false, {130, 130});
    EXPECT_EQ(events->rayCasts(), before);
    events->ProcessPointer(0, true, {120, 120});
    EXPECT_EQ(events->rayCasts(), before + 1);
    events->ProcessPointer(0, true, {125, 140});
    events->ProcessPointer(0, true, {125, 140});
    EXPECT_EQ(events->rayCasts(), before + 1);
    events->ProcessPointer(0, false, {125, 140});
    EXPECT_EQ(events->rayCasts(), before + 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"Item down", "Item begin 125,140", "Item drag 5,20", "Item up", "Item click",
                                                 "Item end"}));
    RunFrames(10);
    EXPECT_EQ(events->rayCasts(), before + 2);
}

TEST_F(EventSystemTest, EachFrameReadsTheHostsTouchScreen) {
    Host::Touchscreen* touch = engine.input().Current<Host::Touchscreen>();
    ASSERT_NE(touch, nullptr);
    const auto send = [&](Host::Touchscreen& screen, float x, float y, bool pressed) {
        std::vector<std::uint8_t> state(Host::Pointer::StateSize, 0);
        std::memcpy(state.data(), &x, 4);
        std::memcpy(state.data() + 4, &y, 4);
        state[Host::Pointer::ButtonsOffset] = pressed ? 1 : 0;
        engine.input().QueueStateEvent(screen, state);
        RunFrames(1);
    };
    send(*touch, 120, 120, true);
    send(*touch, 120, 120, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"Item down", "Item up", "Item click"}));

    // A touch screen added later is the current one, and the one used last is current again.
    journal.clear();
    Host::Touchscreen& second = engine.input().AddDevice<Host::Touchscreen>();
    send(second, 50, 50, true);
    send(second, 50, 50, false);
    send(*touch, 120, 120, true);
    send(*touch, 120, 120, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"List down", "List up", "List click", "Item down", "Item up",
                                                 "Item click"}));
}

// Receives the wheel's turns.
class WheelRecorder : public Host::SceneComponent, public Host::IScrollHandler {
public:
    explicit WheelRecorder(std::vector<std::string>& journal) : mJournal(journal) {}
    void OnScroll(Host::PointerEventData& d) override {
        mJournal.push_back(name() + " scroll " + std::to_string(static_cast<int>(d.scrollDelta.y)));
    }

private:
    std::vector<std::string>& mJournal;
};

TEST_F(EventSystemTest, AWheelTurnReachesTheScrollHandlerUpTheParentsOfWhatIsUnderTheMouse) {
    list->AddComponent<WheelRecorder>(journal);
    Host::Mouse* mouse = engine.input().Current<Host::Mouse>();
    ASSERT_NE(mouse, nullptr);
    const auto send = [&](float x, float y, float turn) {
        std::vector<std::uint8_t> state(Host::Mouse::StateSize, 0);
        std::memcpy(state.data(), &x, 4);
        std::memcpy(state.data() + 4, &y, 4);
        std::memcpy(state.data() + Host::Mouse::ScrollOffset + 4, &turn, 4);
        engine.input().QueueStateEvent(*mouse, state);
        RunFrames(1);
    };
    send(120, 120, 3);
    send(120, 120, 0);
    send(50, 50, -2);
    send(500, 500, 4);
    EXPECT_EQ(journal, (std::vector<std::string>{"List scroll 3", "List scroll -2"}))
        << "from the label up to the list; no turn and nothing under the mouse send none";
    EXPECT_EQ(mouse->scroll().y, 4.0f);
}

// Setting the upper right corner's offset moves that corner on the screen and leaves the lower left one.
TEST_F(InterfaceToolkitTest, TheUpperRightOffsetMovesOnlyThatCorner) {
    Host::SceneObject* panel = Host::SceneObject::Create("Panel");
    Rect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 300});
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Vector2 offsetMax;
        Vector2 newOffsetMax;
    };
    const Case cases[] = {
        {"stretched, centred pivot", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-10, -5}, {-110, -5}},
        {"fixed, left pivot", {0, 0}, {0, 0}, {0, 0.5f}, {10, 20}, {50, 40}, {60, 40}, {30, 45}},
        {"stretched, right pivot", {0, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {-200, 0}},
    };
    for (const Case& c : cases) {
        Host::SceneObject* child = Host::SceneObject::Create(c.name, &panel->transform());
        RectTransform* rect = Rect(child, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        EXPECT_EQ(rect->offsetMax(), c.offsetMax) << c.name;
        const Host::Rect before = rect->ScreenRect();
        rect->SetOffsetMax(c.newOffsetMax);
        EXPECT_EQ(rect->offsetMax(), c.newOffsetMax) << c.name;
        const Host::Rect after = rect->ScreenRect();
        EXPECT_FLOAT_EQ(after.x, before.x) << c.name;
        EXPECT_FLOAT_EQ(after.y, before.y) << c.name;
        EXPECT_FLOAT_EQ(after.xMax(), before.xMax() + c.newOffsetMax.x - c.offsetMax.x) << c.name;
        EXPECT_FLOAT_EQ(after.yMax(), before.yMax() + c.newOffsetMax.y - c.offsetMax.y) << c.name;
    }
}

// The standard button clicks on a pointer click over it, while interactable.
TEST_F(EventSystemTest, AStandardButtonClicksOnlyWhileInteractable) {
    itemRecorder->SetEnabled(false);
    list->GetComponent<Recorder>()->SetEnabled(false);
    auto* button = item->AddComponent<Host::Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    events->ProcessPointer(0, true, {120, 120});
    events->ProcessPointer(0, false, {120, 120});
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    events->ProcessPointer(0, true, {120, 120});
    events->ProcessPointer(0, false, {120, 120});
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceToolkitTest, ASliderKeepsItsValueInRangeAndTellsOnlyChanges) {
    auto* slider = Host::SceneObject::Create("Slider")->AddComponent<Host::Slider>();
    std::vector<float> told;
    slider->onValueChanged.Add([&](float value) { told.push_back(value); });
    slider->SetRange(0, 2);
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(3.0f);
    slider->SetValue(-1.0f);
    slider->SetValueWithoutNotify(1.5f);
    EXPECT_EQ(told, (std::vector<float>{0.5f, 2.0f, 0.0f}));
    EXPECT_EQ(slider->value(), 1.5f);
    slider->SetRange(0, 1);
    EXPECT_EQ(slider->value(), 1.0f);
}

// An ended edit is told with the text the field holds, changed or not; a field that is not interactable takes
// no edit. Only a change of the text is a value change.
TEST_F(InterfaceToolkitTest, AnInputFieldTellsEveryEndedEditAndOnlyChangesOfItsText) {
    Host::SceneObject* object = Host::SceneObject::Create("Field");
    auto* field = object->AddComponent<Host::InputField>();
    field->textComponent = object->AddComponent<Host::Text>();
    std::vector<std::string> ended;
    std::vector<std::string> changed;
    field->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    field->onValueChanged.Add([&](const std::string& text) { changed.push_back(text); });
    field->SetTextWithoutNotify("4");
    EXPECT_TRUE(field->EndEdit("-3"));
    EXPECT_TRUE(field->EndEdit("-3"));
    field->interactable = false;
    EXPECT_FALSE(field->EndEdit("abc"));
    EXPECT_EQ(ended, (std::vector<std::string>{"-3", "-3"}));
    EXPECT_EQ(changed, (std::vector<std::string>{"-3"}));
    EXPECT_EQ(field->text(), "-3");
    EXPECT_EQ(field->textComponent->text, "-3");
}

// The selection stays within the options and the caption shows it; a pick by text selects that option, an
// unknown text nothing; only changes are told.
TEST_F(InterfaceToolkitTest, ADropdownKeepsItsSelectionAmongItsOptionsAndTellsChanges) {
    Host::SceneObject* object = Host::SceneObject::Create("Dropdown");
    auto* dropdown = object->AddComponent<Host::Dropdown>();
    dropdown->captionText = object->AddComponent<Host::Text>();
    std::vector<std::int32_t> told;
    dropdown->onValueChanged.Add([&](std::int32_t value) { told.push_back(value); });
    dropdown->SetValue(2);
    EXPECT_EQ(dropdown->value(), 0) << "no options, no selection beyond the first";
    dropdown->AddOptions({"Broken", "Fix", "Works"});
    EXPECT_EQ(dropdown->captionText->text, "Broken");
    EXPECT_TRUE(dropdown->Pick("Works"));
    EXPECT_FALSE(dropdown->Pick("Gone"));
    EXPECT_TRUE(dropdown->Pick("Works"));
    dropdown->SetValue(7);
    dropdown->SetValue(-1);
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(told, (std::vector<std::int32_t>{2, 0}));
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->captionText->text, "Fix");
    dropdown->interactable = false;
    EXPECT_FALSE(dropdown->Pick("Broken"));
    EXPECT_EQ(dropdown->value(), 1);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdown->captionText->text, "");
}

TEST_F(InterfaceToolkitTest, AScrollViewMovesItsContentWhileDraggedWithinItsTravel) {
    Host::SceneObject* view = Host::SceneObject::Create("View");
    Rect(view, {0, 0}, {0, 0}, {0, 0}, {}, {200, 100});
    auto* scroll = view->AddComponent<Host::ScrollRect>();
    scroll->viewport = view->GetComponent<RectTransform>();
    scroll->content = Rect(Host::SceneObject::Create("Content", &view->transform()), {0, 1}, {1, 1}, {0.5f, 1},
                           {}, {0, 300});
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    Host::PointerEventData data;
    data.delta = {0, 50};
    scroll->OnDrag(data);
    EXPECT_EQ(scroll->content->anchoredPosition.y, 0.0f) << "no move before the drag begins";
    scroll->OnBeginDrag(data);
    EXPECT_TRUE(scroll->dragging());
    scroll->OnDrag(data);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.75f);
    data.delta = {0, 500};
    scroll->OnDrag(data);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    scroll->OnEndDrag(data);
    EXPECT_FALSE(scroll->dragging());
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(scroll->content->anchoredPosition.y, 100.0f);
}

TEST_F(InterfaceToolkitTest, AScrollViewTellsEveryMoveOnBothAxesAndTheWheelScrollsWithinTheTravel) {
    Host::SceneObject* view = Host::SceneObject::Create("View");
    Rect(view, {0, 0}, {0, 0}, {0, 0}, {}, {100, 100});
    auto* scroll = view->AddComponent<Host::ScrollRect>();
    scroll->viewport = view->GetComponent<RectTransform>();
    scroll->horizontal = true;
    scroll->scrollSensitivity = 10.0f;
    scroll->content = Rect(Host::SceneObject::Create("Content", &view->transform()), {0, 1}, {0, 1}, {0, 1}, {},
                           {500, 300});
    std::vector<Vector2> told;
    scroll->onValueChanged.Add([&](Vector2 position) { told.push_back(position); });
    EXPECT_EQ(scroll->normalizedPosition(), Vector2(0, 1));

    scroll->SetNormalizedPosition({0.25f, 0.5f});
    EXPECT_EQ(scroll->content->anchoredPosition, Vector2(-100, 100));
    scroll->SetNormalizedPosition({0.25f, 0.5f});
    scroll->SetNormalizedPosition({2.0f, std::nanf("")});
    EXPECT_EQ(scroll->content->anchoredPosition, Vector2(-400, 200));
    Host::PointerEventData wheel;
    wheel.scrollDelta = {0, 5};
    scroll->OnScroll(wheel);
    wheel.scrollDelta = {0, 50};
    scroll->OnScroll(wheel);
    scroll->OnScroll(wheel);
    EXPECT_EQ(told, (std::vector<Vector2>{{0.25f, 0.5f}, {1, 0}, {1, 0.25f}, {1, 1}}))
        << "a set that moves nothing and a wheel at the end tell nothing";
}

TEST(HtmlColorHexTest, AColourIsEightHexDigits) {
    EXPECT_EQ(Host::HtmlColor::ToHexRGBA({1, 0.5f, 0, 1}), "FF8000FF");
    EXPECT_EQ(Host::HtmlColor::ToHexRGBA({0, 0, 1, 0}), "0000FF00");
}

} // namespace
} // namespace HostTests
