/*
 * Drives the dialog layer of a play screen frame by frame and checks where its windows stand, how
 * long they stay and what they show. The fixture wires one interface part, one level and one
 * camera together, and the tests share them through the fixture's pointers. Dialogs and transfers
 * are routines: a test starts one on a separate runner object, lets frames pass, feeds player
 * actions straight into the play screen and then looks at the layer's list of windows. Window
 * positions are checked against anchors placed by screen point.
 */
#include "support/LevelFixture.h"

#include "game/core/camera/CameraController.h"
#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/QuestItemsDefines.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/ui/common/UIWaitForUserActivityButton.h"
#include "game/core/ui/game/UIGameDialogPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/game/UITextWindow.h"
#include "game/core/ui/game/UITransferItemWindow.h"
#include "game/effects/ComponentWithColorGroup.h"
#include "host/content/Instantiate.h"
#include "host/content/Resources.h"
#include "host/core/Lifecycle.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"
#include "host/render/Sprite.h"
#include "host/time/Time.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <cmath>
#include <string>
#include <vector>

namespace DialogPartTests {
namespace {

namespace UI = Assets::Scripts::Core::UI;
using Assets::Scripts::Core::CameraController;
using Assets::Scripts::Core::Input::InputAction;
using Assets::Scripts::Core::Localization::LocalizationManager;
using Nodus::GuidEx;

const GuidEx GetOff("bd25d8ccaddf28f93f0228e295e2e1ab");
const GuidEx Denied("2deae336771a3727136a91c91cea631c");
const GuidEx Gum("402ca3819e803281fd2c2dce0cd96d16");
// Passed where a transfer must find no matching item.
const GuidEx Missing(0x99, 0, 0, 9);

// The content's play screen of a level without hub, awake but shown by no interface root; the level's
// camera looks orthographically down the z axis, 5 units up and down, over the whole screen.
class DialogPartTest : public GameplayTests::LevelTest {
protected:
    DialogPartTest() {
        Assets::Scripts::DeclareDefinitionClasses(engine.classes());
        Host::SceneObject* cameraObject = Host::SceneObject::Create("Camera");
        cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<Host::Camera>();
        camera->orthographic = true;
        // AnchorAt uses the same 5 as its half height, so the two have to change together.
        camera->orthographicSize = 5.0f;
        // The aspect makes the visible half width 5 * Width / Height, which AnchorAt relies on; a
        // screen of 1600 by 900 would show about 8.89 units to each side.
        camera->aspect = Width() / Height();
        auto* cameras = cameraObject->AddComponent<CameraController>();
        cameras->Camera = camera;

        part = Host::Instantiate(*engine.resources().LoadTemplate("LevelInterfaceWithoutHub"))
                   ->GetComponent<UI::UILevelPart>();
        // The link goes both ways: the part gets its level here and the level gets its part on the
        // next line.
        part->Target = level;
        level->SetUIPart(part);
        Assets::Scripts::Core::Gameplay::LevelServices services;
        services.Cameras = cameras;
        level->SetServices(std::move(services));
        hud = part->GamePanel;
        hud->sceneObject().SetActive(true);
        dialogs = hud->DialogPart;
        // The runner is no child of the part, so routines started on it outlive the part's
        // destruction and have to notice by themselves that their layer is gone.
        runner = Host::SceneObject::Create("Runner")->AddComponent<Host::RectTransform>();
    }

    float Width() { return static_cast<float>(engine.screen().width()); }
    float Height() { return static_cast<float>(engine.screen().height()); }
    // A world anchor whose screen point lies x units from the left edge and y up from the bottom.
    Host::Transform* AnchorAt(float x, float y) {
        const float halfWidth = 5.0f * camera->aspect;
        Host::Transform& anchor = Host::SceneObject::Create("Anchor")->transform();
        // Undoes the orthographic projection: x / Width runs from 0 to 1, times 2 minus 1 makes it
        // -1 to 1, and the half width scales that to world units. A quarter of the screen width
        // gives -0.5, so the anchor stands half of the half width left of the centre. The height
        // works the same way, and z = 0 lies 10 units in front of the camera.
        anchor.SetPosition({(x / Width() * 2.0f - 1.0f) * halfWidth, (y / Height() * 2.0f - 1.0f) * 5.0f, 0.0f});
        return &anchor;
    }
    // The window's object must carry a RectTransform, because the component found is dereferenced
    // unchecked.
    static Host::RectTransform& RectOf(const UI::UIWindow& window) {
        return *window.sceneObject().GetComponent<Host::RectTransform>();
    }
    void Frames(int count) { RunFrames(count); }
    // Calls the play screen's handler directly, so no input manager or interface root takes part.
    void Act(InputAction action) { hud->OnInputActionStarted(action); }
    // Names the shown windows in the layer's own order, so one comparison checks their number,
    // kind and order at once. A window that matches none of the three casts is reported as
    // "window".
    std::vector<std::string> Classes() const {
        std::vector<std::string> classes;
        for (UI::UIWindow* window : dialogs->Windows()) {
            if (dynamic_cast<UI::UIDialog*>(window) != nullptr) classes.emplace_back("dialog");
            else if (dynamic_cast<UI::UIMonolog*>(window) != nullptr) classes.emplace_back("monolog");
            else if (dynamic_cast<UI::UITransferItemWindow*>(window) != nullptr) classes.emplace_back("transfer");
            else classes.emplace_back("window");
        }
        return classes;
    }

    Host::Camera* camera = nullptr;
    // The play screen and its dialog layer are reached through this one template instance; a test
    // that destroys its object must not use hud or dialogs afterwards.
    UI::UILevelPart* part = nullptr;
    UI::UIGamePanel* hud = nullptr;
    UI::UIGameDialogPart* dialogs = nullptr;
    Host::RectTransform* runner = nullptr;
};

// A window 200 wide with a pointer 20 wide, kept 70 from the edges: at the edges it hangs off its pointer
// inwards, in the middle it is centred on the anchor, in between its centre is held at w/2 + 70 from the edge.
TEST_F(DialogPartTest, WindowsKeepInsideTheLayerWithThePointerOnTheAnchor) {
    Host::SceneObject* shape = Host::SceneObject::Create("Shape");
    // Switched off before the components are added, so the template itself never becomes active in
    // the scene.
    shape->SetActive(false);
    shape->AddComponent<Host::RectTransform>();
    auto* windowTemplate = shape->AddComponent<UI::UIWindow>();
    windowTemplate->Panel = Host::SceneObject::Create("Panel", &shape->transform())->AddComponent<Host::RectTransform>();
    windowTemplate->Panel->sizeDelta = {200.0f, 80.0f};
    windowTemplate->Pointer = Host::SceneObject::Create("Pointer", &shape->transform())->AddComponent<Host::RectTransform>();
    windowTemplate->Pointer->sizeDelta = {20.0f, 20.0f};

    const float W = Width();
    struct Case {
        const char* name;
        float anchorX;
        float windowX;
    };
    // The 90 is half the window less half the pointer, 100 - 10, which keeps the pointer just
    // inside the window's edge. An anchor at 30 puts the centre at 120 and the pointer at -90. At
    // 80 the edge rule gives 170, the same as the held centre 100 + 70, so the two rules meet
    // without a jump. At 120 the centre stays at 170 and the pointer moves to -50. The right side
    // mirrors this.
    const Case cases[] = {
        {"far left", 30.0f, 30.0f + 90.0f},
        {"on the left band's edge", 80.0f, 80.0f + 90.0f},
        {"between band and middle", 120.0f, 170.0f},
        {"middle", W / 2.0f, W / 2.0f},
        {"right, between", W - 120.0f, W - 170.0f},
        {"far right", W - 30.0f, W - 30.0f - 90.0f},
    };
    for (const Case& c : cases) {
        UI::UIWindow* window = dialogs->ShowCustomWindow(*windowTemplate, AnchorAt(c.anchorX, 200.0f));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->transform().parent(), &dialogs->PanelRect->transform()) << c.name;
        // Screen points are compared with layer positions directly, which counts on one layer unit
        // per screen pixel and on an origin at the bottom left.
        EXPECT_NEAR(RectOf(*window).anchoredPosition.x, c.windowX, 0.05f) << c.name;
        EXPECT_NEAR(RectOf(*window).anchoredPosition.y, 200.0f, 0.05f) << c.name;
        // The pointer's tip, in the window's units, stays on the anchor.
        EXPECT_NEAR(window->Pointer->anchoredPosition.x, c.anchorX - c.windowX, 0.05f) << c.name;
        // Hidden again, so that each case begins without the window of the case before.
        dialogs->HideWindow(window);
    }

    // Without an anchor the window stands at the layer's origin, the edge rule applied.
    UI::UIWindow* lost = dialogs->ShowCustomWindow(*windowTemplate, nullptr);
    // The missing anchor counts as the point 0, 0. That lies in the left band, so x becomes 0 +
    // 90, while y gets no shift.
    EXPECT_NEAR(RectOf(*lost).anchoredPosition.x, 90.0f, 0.05f);
    EXPECT_NEAR(RectOf(*lost).anchoredPosition.y, 0.0f, 0.05f);

    // Every frame the windows follow their anchors.
    Host::Transform* moving = AnchorAt(W / 2.0f, 300.0f);
    UI::UIWindow* follower = dialogs->ShowCustomWindow(*windowTemplate, moving);
    // The second anchor serves just to turn the new screen point into a world position.
    moving->SetPosition(AnchorAt(W / 2.0f + 100.0f, 300.0f)->position());
    Frames(1);
    EXPECT_NEAR(RectOf(*follower).anchoredPosition.x, W / 2.0f + 100.0f, 0.05f);
    Host::Destroy(&moving->sceneObject());
    Frames(2);
    // With its anchor destroyed the window falls back to the same place as one shown with a null
    // anchor, x = 0 + 90.
    EXPECT_NEAR(RectOf(*follower).anchoredPosition.x, 90.0f, 0.05f) << "an anchor gone is no anchor";
}

// The dialog passes through two waits: a fixed one in game time, during which keys have no effect,
// and then an open one that ends with the player's activity.
TEST_F(DialogPartTest, ADialogWaitsHalfASecondOfPlayThenForThePlayerAndStandsWhilePaused) {
    const Host::RoutineHandle dialog =
        runner->StartRoutine(dialogs->ShowDialog(GetOff, Host::Color{1.0f, 0.0f, 0.0f, 1.0f}, AnchorAt(500.0f, 300.0f)));
    // No frame has run yet: starting the routine already carries it as far as showing the window.
    ASSERT_EQ(Classes(), std::vector<std::string>{"dialog"});
    // A list asked for every frame is emptied of what it held before.
    std::vector<UI::UIWindow*> reused{nullptr, nullptr};
    dialogs->Windows(reused);
    EXPECT_EQ(reused, dialogs->Windows());
    EXPECT_FALSE(hud->WaitForUserActivityButton->IsAvailable());
    Frames(6);
    // After 6 frames the half second is still running, so this key must be ignored and must not be
    // remembered for the later wait.
    Act(InputAction::Jump);
    // Paused, the half second does not pass however many frames go by.
    engine.time().SetTimeScale(0.0f);
    // Far more frames than the wait needs, so a wait counted in frames or in unscaled time would
    // be over by now.
    Frames(90);
    Act(InputAction::Jump);
    Frames(2);
    EXPECT_EQ(Classes(), std::vector<std::string>{"dialog"}) << "keys within the half second do not dismiss it";
    EXPECT_FALSE(hud->WaitForUserActivityButton->IsAvailable());
    engine.time().SetTimeScale(1.0f);
    // These 30 frames and the 6 before the pause make up the half second; the 90 paused ones have
    // added nothing.
    Frames(30);
    EXPECT_TRUE(hud->WaitForUserActivityButton->IsAvailable()) << "the wait for the player has begun";
    // Another 30 frames without a key show that the second wait has no time limit of that length.
    Frames(30);
    ASSERT_EQ(Classes(), std::vector<std::string>{"dialog"});
    Act(InputAction::Esc);
    Frames(2);
    EXPECT_EQ(Classes(), std::vector<std::string>{"dialog"}) << "Esc is no activity";
    Act(InputAction::Use);
    Frames(2);
    EXPECT_TRUE(Classes().empty());
    // The routine itself has ended too, so a script waiting on the dialog could go on.
    EXPECT_FALSE(runner->IsRoutineRunning(dialog));
}

TEST_F(DialogPartTest, ALanguageChangeRefetchesAndResizesTheShownTexts) {
    LocalizationManager::Reload();
    // Set explicitly, so that the widths remembered below belong to the English texts whatever
    // language was chosen earlier.
    LocalizationManager::SetLanguage(Host::SystemLanguage::English);
    runner->StartRoutine(dialogs->ShowDialog(GetOff, Host::Color{}, AnchorAt(300.0f, 300.0f)));
    UI::UIMonolog* monolog = dialogs->ShowMonolog(Denied, Host::Color{0.0f, 1.0f, 0.0f, 1.0f}, AnchorAt(900.0f, 300.0f));
    // ShowMonolog returns its window but ShowDialog returns a routine, so the dialog is taken from
    // the list. It was shown first and therefore stands in front.
    auto* dialog = dynamic_cast<UI::UIDialog*>(dialogs->Windows().front());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->SpeechText->text, LocalizationManager::GetText(GetOff));
    EXPECT_EQ(monolog->BackImg->color, (Host::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    const auto widthFor = [](const UI::UITextWindow& window) {
        // The body is the text's preferred width plus the margins its text area had in the template.
        const Host::RectTransform& area = *window.SpeechText->sceneObject().GetComponent<Host::RectTransform>();
        // The text area's sizeDelta.x is negative by the size of the margins, so subtracting it
        // adds them: a text 160 wide in an area of -40 needs a body of 200.
        return window.SpeechText->preferredWidth() - area.sizeDelta.x;
    };
    EXPECT_NEAR(dialog->Panel->width(), widthFor(*dialog), 0.01f);
    // Remembered before the switch, because widthFor measures the current text and could not show
    // afterwards that the body has changed its size.
    const float englishDialog = dialog->Panel->width();
    const float englishMonolog = monolog->Panel->width();

    LocalizationManager::SetLanguage(Host::SystemLanguage::German);
    // Checked right after the switch without a frame in between, so the shown windows must refetch
    // their texts within SetLanguage.
    EXPECT_EQ(dialog->SpeechText->text, "He, runter von mir!");
    EXPECT_EQ(monolog->SpeechText->text, "Zugang verweigert.");
    EXPECT_NEAR(dialog->Panel->width(), widthFor(*dialog), 0.01f);
    EXPECT_NE(dialog->Panel->width(), englishDialog);
    EXPECT_NEAR(monolog->Panel->width(), widthFor(*monolog), 0.01f);
    EXPECT_NE(monolog->Panel->width(), englishMonolog);
    EXPECT_NEAR(monolog->Panel->height(), monolog->SpeechText->preferredHeight() + 20.0f, 0.01f);
}

// A card flies for its time and is gone, the player not asked; a quest item plays its sound after the
// flight and then waits for the player; an id the catalogues lack flies the unknown icon.
TEST_F(DialogPartTest, TransfersFlyTheirIconsForTheirTime) {
    Assets::Scripts::Core::QuestItemsDefines::Initialize();
    Assets::Scripts::Core::StoriesItemsDefines::Initialize();
    Host::Sprite gumIcon;
    // A sprite of the test's own lets the flight's icon be recognised by address. The assertion on
    // the next line ties index 1 to the id used for the transfer, so a reordered catalogue fails
    // there and not in the flight.
    Assets::Scripts::Core::QuestItemsDefines::Instance().Items[1].UIIcon.SetValue(&gumIcon);
    ASSERT_EQ(Assets::Scripts::Core::QuestItemsDefines::Instance().Items[1].Id, Gum);
    Host::Transform* from = AnchorAt(200.0f, 200.0f);
    Host::Transform* to = AnchorAt(800.0f, 200.0f);

    const Host::RoutineHandle card = runner->StartRoutine(dialogs->TransferStoryCard(from, to, Missing, 0.5f));
    auto* flight = dynamic_cast<UI::UITransferItemWindow*>(dialogs->Windows().front());
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->ItemImg->sprite, dialogs->UnknownItemIcon);
    // The comparison above would also hold if both sprites were null, so the icon is checked on
    // its own.
    EXPECT_NE(dialogs->UnknownItemIcon, nullptr);
    EXPECT_FALSE(flight->ItemColorMaskImg->sceneObject().activeSelf()) << "no mask without a mask sprite";
    // Fifteen frames are about half of the 0.5 seconds. Even motion from 200 to 800 would be near
    // 500; the wide limits leave room for a frame more or less.
    Frames(15);
    const float halfWay = RectOf(*flight).anchoredPosition.x;
    EXPECT_GT(halfWay, 300.0f);
    EXPECT_LT(halfWay, 700.0f);
    // Together with the 15 frames before, these cover the whole flight and a few frames more, and
    // no action was sent.
    Frames(20);
    EXPECT_FALSE(runner->IsRoutineRunning(card)) << "a card ends on time";
    EXPECT_TRUE(dialogs->Windows().empty());

    const Host::RoutineHandle item = runner->StartRoutine(dialogs->TransferAnItem(from, to, Gum, 0.25f));
    flight = dynamic_cast<UI::UITransferItemWindow*>(dialogs->Windows().front());
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->ItemImg->sprite, &gumIcon);
    // Longer than the quarter second of the flight, so a routine still running here is in its wait
    // for the player.
    Frames(30);
    EXPECT_TRUE(runner->IsRoutineRunning(item)) << "a quest item waits for the player";
    // At the end of its flight the icon's window stands at the destination's band.
    EXPECT_NEAR(RectOf(*flight).anchoredPosition.x, 800.0f, 0.05f);
    Act(InputAction::Jump);
    Frames(2);
    EXPECT_FALSE(runner->IsRoutineRunning(item));
    EXPECT_TRUE(dialogs->Windows().empty());
}

// A code card flies its kind's icon with the kind's mask in the colour of its group.
TEST_F(DialogPartTest, ACodeCardFliesWithItsColourMask) {
    Assets::Scripts::Core::DefaultTemplatesLinker::Initialize();
    Assets::Scripts::Core::CodeChipsItemsDefines& codes =
        *Assets::Scripts::Core::DefaultTemplatesLinker::Instance().CodeChipsItemsDefines;
    Host::Sprite icon;
    Host::Sprite mask;
    codes.Types[0].UIIcon.SetValue(&icon);
    codes.Types[0].UIIconColorMask.SetValue(&mask);
    // The card is the first item and the sprites were set on the first kind, so the checks below
    // hold as long as that item belongs to that kind.
    runner->StartRoutine(
        dialogs->TransferCodeCard(AnchorAt(200.0f, 200.0f), AnchorAt(800.0f, 200.0f), codes.Items[0].Id, 0.5f));
    auto* flight = dynamic_cast<UI::UITransferItemWindow*>(dialogs->Windows().front());
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->ItemImg->sprite, &icon);
    EXPECT_TRUE(flight->ItemColorMaskImg->sceneObject().activeSelf());
    EXPECT_EQ(flight->ItemColorMaskImg->sprite, &mask);
    EXPECT_EQ(flight->ItemColorMaskImg->color,
              Assets::Scripts::Effects::ComponentWithColorGroup::ToColor(codes.Types[0].Color));
    // Rules out red separately, so a mask that is red regardless of its group cannot pass. This
    // needs the first kind to have another colour.
    EXPECT_NE(flight->ItemColorMaskImg->color, Assets::Scripts::Effects::ComponentWithColorGroup::ToColor(
                                                   Assets::Scripts::Core::Gameplay::ColorGroup::Red));
}

// No time: the icon is at the destination at once, not divided by zero.
TEST_F(DialogPartTest, ATransferWithoutTimeStandsAtItsDestination) {
    Host::Transform* from = AnchorAt(200.0f, 200.0f);
    Host::Transform* to = AnchorAt(600.0f, 400.0f);
    for (const float time : {0.0f, -1.0f}) {
        // Made and initialised without a routine, so the position can be read before any frame has
        // passed.
        UI::UITransferItemWindow* flight = Host::Instantiate(*dialogs->TransferItemTemplate);
        flight->Init(dialogs, dialogs->PanelRect, from, to, nullptr, time);
        EXPECT_NEAR(RectOf(*flight).anchoredPosition.y, 400.0f, 0.05f) << time;
        EXPECT_NEAR(RectOf(*flight).anchoredPosition.x, 600.0f, 0.05f) << time;
        Host::Destroy(&flight->sceneObject());

        // The same times go through the whole routine as well, which must end and remove its
        // window within two frames.
        const Host::RoutineHandle card = runner->StartRoutine(dialogs->TransferCodeCard(from, to, Missing, time));
        Frames(2);
        EXPECT_FALSE(runner->IsRoutineRunning(card)) << time;
        EXPECT_TRUE(dialogs->Windows().empty()) << time;
    }
}

// A routine whose layer went with its level ends without touching it.
TEST_F(DialogPartTest, RoutinesOfATornDownLayerEndQuietly) {
    // Null anchors are enough here, as the test is about how the routines end and not about where
    // the windows stand.
    const Host::RoutineHandle dialog = runner->StartRoutine(dialogs->ShowDialog(GetOff, Host::Color{}, nullptr));
    const Host::RoutineHandle item =
        runner->StartRoutine(dialogs->TransferAnItem(nullptr, nullptr, Missing, 0.1f));
    Frames(10);
    // Destroys the whole interface part with the dialog layer in it while the runner lives on. No
    // player action is sent in this test, so the dialog can end only by noticing that its layer is
    // gone.
    Host::Destroy(&part->sceneObject());
    Frames(60);
    EXPECT_FALSE(runner->IsRoutineRunning(dialog));
    EXPECT_FALSE(runner->IsRoutineRunning(item));
}

} // namespace
} // namespace DialogPartTests
