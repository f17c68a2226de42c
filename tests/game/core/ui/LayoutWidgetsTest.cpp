/*
 * Checks layout widgets on the bare host engine, with no application started. The sorter tests
 * build children that carry relations and compare the resulting sibling order. The widget tests
 * send pointer presses and releases, through colliders and a camera for objects in the world or
 * through an event system for those on a canvas, and watch the events or settings that follow.
 * Objects are mostly kept inactive until their fields are set, because the components read them on
 * waking.
 */
#include "support/HostFixture.h"

#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/layout/ITopologicalRelationProvider.h"
#include "game/core/ui/layout/LevelInfoButton.h"
#include "game/core/ui/layout/LevelResultMenu.h"
#include "game/core/ui/layout/SelectableUIComponent.h"
#include "game/core/ui/layout/SetFPSBtn.h"
#include "game/core/ui/layout/TopologicalChildsSorter.h"
#include "host/core/Transform.h"
#include "host/platform/Application.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"
#include "host/render/TextMesh.h"
#include "host/ui/BoxCollider.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/ColliderPointerEvents.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

#include <algorithm>
#include <string>
#include <vector>

namespace LayoutWidgetsTests {
namespace {

namespace UI = Assets::Scripts::Core::UI;
using UI::TopologicalChildsSorter;

// A provider whose dependents the test names.
class Relation : public Host::SceneComponent, public UI::ITopologicalRelationProvider {
public:
    // Has to be filled before the sorter wakes. A later edit needs RelationChanged raised as well,
    // because the sorter works from a cache.
    std::vector<const UI::ITopologicalRelationProvider*> Dependents;
    // Compares addresses, so a provider can also list itself, which the cycle test uses.
    bool IsParent(const UI::ITopologicalRelationProvider& other) const override {
        return std::find(Dependents.begin(), Dependents.end(), &other) != Dependents.end();
    }
};

class LayoutWidgetsTest : public HostTests::HostTest {
protected:
    // Pointer positions in the tests rely on this size: (400, 300) is the middle of the screen.
    LayoutWidgetsTest() { engine.screen().SetResolution(800, 600, false); }

    // A parent, inactive until the test has named the relations, with children of the names given.
    Host::SceneObject* Parent(const std::vector<std::string>& names) {
        Host::SceneObject* parent = Host::SceneObject::Create("Parent");
        parent->SetActive(false);
        for (const std::string& name : names)
            relations.push_back(
                Host::SceneObject::Create(name, &parent->transform())->AddComponent<Relation>());
        return parent;
    }
    // Returns the first match, and null for a name that Parent did not create, such as the hidden
    // child and the grandchild added by hand.
    Relation* Of(const std::string& name) const {
        for (Relation* relation : relations)
            if (relation->sceneObject().name() == name) return relation;
        return nullptr;
    }
    // Joins the names of all children, inactive ones included, so one-letter names read as the
    // sibling order.
    static std::string Order(const Host::SceneObject& parent) {
        std::string order;
        for (std::size_t i = 0; i < parent.transform().childCount(); ++i)
            order += parent.transform().GetChild(i)->sceneObject().name();
        return order;
    }
    // Counts over everything logged so far in the test, so a second occurrence is expected as 2,
    // not as another 1.
    std::size_t Warnings(const std::string& part) {
        std::size_t count = 0;
        for (const LogEntry& entry : Logs(Host::LogKind::Warning))
            if (entry.message.find(part) != std::string::npos) ++count;
        return count;
    }

    // Pointer events of colliders cast from a camera at (0, 0, -10) looking at the origin from the screen's
    // centre.
    static Host::ColliderPointerEvents* World() {
        Host::SceneObject* eye = Host::SceneObject::Create("Eye");
        eye->transform().SetPosition({0.0f, 0.0f, -10.0f});
        auto* camera = eye->AddComponent<Host::Camera>();
        // Matches the resolution set by the fixture.
        camera->aspect = 800.0f / 600.0f;
        auto* world = Host::SceneObject::Create("World")->AddComponent<Host::ColliderPointerEvents>();
        world->eventCamera = camera;
        return world;
    }

    std::vector<Relation*> relations;
};

// Each provider's dependents come before it; every provider has its own cache entry, so the last move of each
// sets the order.
TEST_F(LayoutWidgetsTest, TheSorterPutsDependentsBeforeTheirParents) {
    struct Case {
        const char* name;
        std::vector<std::string> children;
        std::string sorted;
        bool sharedChild;
    };
    // Both cases name the same relation, C as a dependent of A. They differ in the starting order
    // alone, which decides whether A's holder for C is the one cached for C itself or a separate
    // one.
    for (const Case& c :
         {Case{"A, B, C", {"A", "B", "C"}, "CBA", false}, Case{"C, A, B", {"C", "A", "B"}, "BAC", true}}) {
        // The parent of the previous case still exists and used the same names; without clearing,
        // Of would return its relations.
        relations.clear();
        Host::SceneObject* parent = Parent(c.children);
        Of("A")->Dependents = {Of("C")};
        auto* sorter = parent->AddComponent<TopologicalChildsSorter>();
        // Set while the parent is inactive, so that activating it is what triggers the sort.
        sorter->SortOnAwake = true;
        parent->SetActive(true);
        EXPECT_EQ(Order(*parent), c.sorted) << c.name;

        const auto& cache = sorter->Cache();
        ASSERT_EQ(cache.size(), 3u) << c.name;
        // The lookup dereferences its result, so it may be used just for the three names whose
        // presence the size check above stands for.
        const auto entry = [&](const std::string& name) {
            return *std::find_if(cache.begin(), cache.end(),
                                 [&](const auto* h) { return h->Node == Of(name); });
        };
        ASSERT_EQ(entry("A")->Children.size(), 1u) << c.name;
        TopologicalChildsSorter::NodeHolder* child = entry("A")->Children[0];
        EXPECT_EQ(child->Node, Of("C")) << c.name;
        EXPECT_EQ(child == entry("C"), c.sharedChild)
            << c.name << ": a child cached before its parent is shared";
        EXPECT_TRUE(entry("B")->Children.empty()) << c.name;
        EXPECT_TRUE(entry("C")->Children.empty()) << c.name;

        // The marks are cleared on the cached holders only: A's own holder for C stays marked.
        sorter->Sort();
        if (!c.sharedChild) {
            EXPECT_TRUE(child->Visited) << c.name;
            // Clearing the mark on C's cached holder must not reach the one under A, which shows
            // that they are two objects for the same provider.
            entry("C")->Visited = false;
            EXPECT_TRUE(child->Visited) << c.name;
        }
        EXPECT_EQ(Order(*parent), c.sorted) << c.name << ": sorting again keeps the order";
    }
}

// Only the providers on active direct children are sorted; a change of relations rebuilds the cache, and with
// SortOnUpdate each frame sorts.
TEST_F(LayoutWidgetsTest, TheSorterFollowsRelationChangesOfItsDirectChildren) {
    Host::SceneObject* parent = Parent({"A", "B", "C"});
    Host::SceneObject* hidden = Host::SceneObject::Create("H", &parent->transform());
    // This child comes last and is inactive when the sorter builds its cache, so it is never moved
    // and stays at the end of each order below.
    hidden->SetActive(false);
    hidden->AddComponent<Relation>();
    Host::SceneObject::Create("G", &Of("B")->transform())->AddComponent<Relation>();
    auto* sorter = parent->AddComponent<TopologicalChildsSorter>();
    // SortOnAwake is left off, so waking builds the cache but leaves the children as they are.
    sorter->SortOnUpdate = true;
    parent->SetActive(true);
    EXPECT_EQ(sorter->Cache().size(), 3u) << "neither the inactive child nor the grandchild";
    EXPECT_EQ(Order(*parent), "ABCH") << "nothing sorted before the first frame";
    RunFrames(1);
    // No relations are named yet. The three cached children come out in reverse of their cached
    // order.
    EXPECT_EQ(Order(*parent), "CBAH");

    Of("C")->Dependents = {Of("A"), Of("B")};
    RunFrames(1);
    // A sort starts from the cached order A, B, C and not from where the children stand now, so
    // repeating it gives the same result and does not flip them back.
    EXPECT_EQ(Order(*parent), "CBAH") << "the cache still holds the old relations";
    Of("C")->RelationChanged.Raise();
    RunFrames(1);
    // Just the end is compared, since the relations say nothing about which of A and B comes
    // first.
    EXPECT_EQ(Order(*parent).substr(2), "CH") << "C's dependents now come before it";
}

// Providers that name each other as parents: the one met again on the path is left out there and the cycle is
// logged once; building and sorting end.
TEST_F(LayoutWidgetsTest, ACycleOfTwoProvidersIsCutAndLoggedOnce) {
    Host::SceneObject* parent = Parent({"A", "B"});
    Of("A")->Dependents = {Of("B")};
    Of("B")->Dependents = {Of("A")};
    auto* sorter = parent->AddComponent<TopologicalChildsSorter>();
    sorter->SortOnAwake = true;
    parent->SetActive(true);
    EXPECT_EQ(Order(*parent), "BA");
    EXPECT_EQ(Warnings("run in a cycle"), 1u);
    ASSERT_EQ(sorter->Cache().size(), 2u);
    // The first entry is A's. It holds B, and below B the path stops, because A is already on it.
    EXPECT_EQ(sorter->Cache()[0]->Children.size(), 1u);
    EXPECT_TRUE(sorter->Cache()[0]->Children[0]->Children.empty()) << "A is not met again below B";

    Of("B")->Dependents = {Of("B")};
    Of("A")->Dependents = {};
    // The cache is rebuilt while the event is raised: the second warning is expected before any
    // sort or frame. One provider's event is enough to pick up the changed relations of both.
    Of("B")->RelationChanged.Raise();
    EXPECT_EQ(Warnings("run in a cycle"), 2u) << "a provider that is its own dependent is a cycle too";
    // Rebuilt in the order the children stand now, B then A, neither a dependent of the other.
    sorter->Sort();
    EXPECT_EQ(Order(*parent), "AB");
}

// The application's frame rate by a click on the interface or over the collider: 100 while FPS60Enable is
// set, else the platform's default.
TEST_F(LayoutWidgetsTest, SetFPSBtnAsksOneHundredOrThePlatformsDefault) {
    Host::ColliderPointerEvents* world = World();
    Host::SceneObject* box = Host::SceneObject::Create("Box");
    // The box stays at the origin, where the camera of World() looks, so the middle of the screen
    // hits it.
    box->AddComponent<Host::BoxCollider>();
    auto* inWorld = box->AddComponent<UI::SetFPSBtn>();

    Host::SceneObject* canvas = Host::SceneObject::Create("Canvas");
    canvas->AddComponent<Host::Canvas>();
    auto* events = canvas->AddComponent<Host::EventSystem>();
    Host::SceneObject* button = Host::SceneObject::Create("Button", &canvas->transform());
    auto* rect = button->AddComponent<Host::RectTransform>();
    // Anchored to the lower left corner, so the anchored position is also the screen position the
    // pointer uses below.
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->anchoredPosition = {100.0f, 100.0f};
    button->AddComponent<Host::Image>();
    auto* onScreen = button->AddComponent<UI::SetFPSBtn>();

    Host::Application& application = engine.application();
    struct Case {
        bool enabled;
        bool throughCollider;
        int frameRate;
    };
    for (const Case& c :
         {Case{true, false, 100}, Case{false, false, -1}, Case{true, true, 100}, Case{false, true, -1}}) {
        // 30 is neither of the expected results, so each case shows that its own click changed the
        // rate and no value is left over from the previous one.
        application.SetTargetFrameRate(30);
        // Both buttons get the same setting; which of them is clicked depends on the pointer path
        // alone.
        inWorld->FPS60Enable = onScreen->FPS60Enable = c.enabled;
        if (c.throughCollider) {
            world->ProcessPointer(-1, true, {400, 300});
            world->ProcessPointer(-1, false, {400, 300});
        } else {
            events->ProcessPointer(-1, true, {100, 100});
            events->ProcessPointer(-1, false, {100, 100});
        }
        EXPECT_EQ(application.targetFrameRate(), c.frameRate) << c.enabled << c.throughCollider;
    }
    EXPECT_EQ(UI::SetFPSBtn::EnabledFrameRate, 100) << "not 60";
}

// A level button in the world clicks on a release over its collider after a press on it.
TEST_F(LayoutWidgetsTest, ALevelInfoButtonClicksOnAReleaseOverItsCollider) {
    Host::ColliderPointerEvents* world = World();
    Host::SceneObject* box = Host::SceneObject::Create("Level");
    box->AddComponent<Host::BoxCollider>();
    auto* button = box->AddComponent<UI::LevelInfoButton>();
    std::vector<UI::LevelInfoButton*> clicks;
    // The listener is handed the clicked button, which lets the last check compare identity as
    // well as the number of clicks.
    button->OnClick.Add([&](UI::LevelInfoButton* clicked) { clicks.push_back(clicked); });

    // The middle of the screen is on the box, while (10, 10) near the corner misses it. The two
    // incomplete pairs must also leave nothing behind, because the full click at the end may count
    // just once.
    world->ProcessPointer(-1, true, {400, 300});
    world->ProcessPointer(-1, false, {10, 10});
    EXPECT_TRUE(clicks.empty()) << "released elsewhere";
    world->ProcessPointer(-1, true, {10, 10});
    world->ProcessPointer(-1, false, {400, 300});
    EXPECT_TRUE(clicks.empty()) << "pressed elsewhere";
    world->ProcessPointer(-1, true, {400, 300});
    world->ProcessPointer(-1, false, {400, 300});
    EXPECT_EQ(clicks, std::vector<UI::LevelInfoButton*>{button});
}

// Clicks of the pointer on the element's button are passed on, those its own ManualDown and ManualUp make
// are not; without a button nothing is.
TEST_F(LayoutWidgetsTest, ASelectableElementReportsPointerClicksButNotItsOwnPair) {
    Host::SceneObject* canvas = Host::SceneObject::Create("Canvas");
    canvas->AddComponent<Host::Canvas>();
    auto* events = canvas->AddComponent<Host::EventSystem>();
    const auto element = [&](const std::string& name, float x) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &canvas->transform());
        // Inactive until the button, if there is one, and the selectable component are both in
        // place, so the component can find the button on waking.
        object->SetActive(false);
        auto* rect = object->AddComponent<Host::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
        // With the lower left anchor, x is also the pointer position that hits this element in the
        // loop below.
        rect->anchoredPosition = {x, 100.0f};
        object->AddComponent<Host::Image>();
        return object;
    };
    Host::SceneObject* withUIButton = element("Panel", 100.0f);
    withUIButton->AddComponent<UI::UIButton>();
    auto* first = withUIButton->AddComponent<UI::SelectableUIComponent>();
    Host::SceneObject* withToolkitButton = element("Standard", 300.0f);
    withToolkitButton->AddComponent<Host::Button>();
    auto* second = withToolkitButton->AddComponent<UI::SelectableUIComponent>();
    // Given a name, GetName returns it. The other two have none and report the name of their
    // object, "Panel" and "Bare".
    second->Name = "Second";
    Host::SceneObject* bare = element("Bare", 500.0f);
    auto* third = bare->AddComponent<UI::SelectableUIComponent>();
    for (Host::SceneObject* object : {withUIButton, withToolkitButton, bare}) object->SetActive(true);

    std::vector<std::string> reported;
    for (UI::SelectableUIComponent* selectable : {first, second, third}) {
        selectable->OnClickByTargetObject.Add(
            [&](UI::SelectableUIComponent* s) { reported.push_back(s->GetName() + " click"); });
        selectable->OnSelect.Add(
            [&](UI::SelectableUIComponent* s) { reported.push_back(s->GetName() + " selected"); });
    }
    // All three are clicked, but the bare one has no button to pass the click on, so two reports
    // are expected.
    for (float x : {100.0f, 300.0f, 500.0f}) {
        events->ProcessPointer(-1, true, {x, 100.0f});
        events->ProcessPointer(-1, false, {x, 100.0f});
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"Panel click", "Second click"}));
    reported.clear();
    for (UI::SelectableUIComponent* selectable : {first, second, third}) {
        selectable->ManualDown(nullptr);
        selectable->ManualUp(nullptr);
    }
    EXPECT_TRUE(reported.empty()) << "its own pair is not reported";
    // The manual press is left open on purpose. Select still reports, so it depends neither on a
    // finished pair nor on a button.
    third->ManualDown(nullptr);
    third->Select();
    EXPECT_EQ(reported, std::vector<std::string>{"Bare selected"});
    EXPECT_EQ(third->GetName(), "Bare");
}

// A separator takes the pointer: what lies behind it gets no press.
TEST_F(LayoutWidgetsTest, APanelSeparatorBlocksThePointerFromWhatLiesBehind) {
    Host::SceneObject* canvas = Host::SceneObject::Create("Canvas");
    canvas->AddComponent<Host::Canvas>();
    auto* events = canvas->AddComponent<Host::EventSystem>();
    const auto area = [&](const std::string& name) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &canvas->transform());
        auto* rect = object->AddComponent<Host::RectTransform>();
        // Stretched over the whole canvas, so both areas cover the pointer position and only their
        // order decides which one is hit.
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->sizeDelta = {0.0f, 0.0f};
        object->AddComponent<Host::Image>();
        return object;
    };
    auto* behind = area("Behind")->AddComponent<UI::UIButton>();
    // Created after the area behind it, so it is the later sibling and lies in front.
    auto* separator = area("Separator")->AddComponent<UI::UIPanelSeparator>();
    int behindClicks = 0;
    int separatorClicks = 0;
    behind->OnClick.Add([&](UI::UIControl*) { ++behindClicks; });
    separator->OnClick.Add([&](UI::UIControl*) { ++separatorClicks; });
    events->ProcessPointer(-1, true, {400, 300});
    events->ProcessPointer(-1, false, {400, 300});
    EXPECT_EQ(behindClicks, 0);
    EXPECT_EQ(separatorClicks, 1);
}

// The score is given a number beforehand, so finding the placeholder after activation and one
// frame proves that the menu overwrote it when it started.
TEST_F(LayoutWidgetsTest, AResultsBoardShowsNoScoreAtItsStart) {
    Host::SceneObject* board = Host::SceneObject::Create("Board");
    board->SetActive(false);
    auto* score = Host::SceneObject::Create("Score", &board->transform())->AddComponent<Host::TextMesh>();
    score->text = "123";
    auto* menu = board->AddComponent<UI::LevelResultMenu>();
    menu->LevelScore = score;
    board->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(score->text, "#####");
}

} // namespace
} // namespace LayoutWidgetsTests
