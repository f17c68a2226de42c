/*
 * Drives a UIController through its panel and popup stacks, its sounds and its selection cursor,
 * mostly by comparing a journal of text lines that the panels and event handlers fill. The first
 * fixture builds a scene with two registered parts and six recording panels; the second adds
 * linked buttons on panel A and feeds key input through the InputManager. Clicks, cursor moves,
 * frame placements and panel calls share one journal, so a comparison checks their order as well
 * as their content. For that to work the journal has to be cleared between the setup and the step
 * being examined. Besides the journal, the tests read back the stacks, the parents of the panels
 * and the cursor state.
 */
#include "support/HostFixture.h"

#include "game/core/GameContext.h"
#include "game/core/input/IInputProvider.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputProvider.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UINavigation.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/SoundMixer.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/Lifecycle.h"
#include "host/ui/RectTransform.h"
#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Assets::Scripts::Core::UI;
using Assets::Scripts::Core::Input::InputAction;
using Assets::Scripts::Core::Input::InputManager;
using Assets::Scripts::Core::Input::InputProvider;
using Assets::Scripts::Core::Input::ProviderType;
using Lines = std::vector<std::string>;

// A panel that journals the controller's calls on it as "<name> show", "<name> deactivate", "<name> hide".
class RecordingPanel : public UIPanel {
public:
    // Not owned. While it is null the panel behaves as usual and records nothing.
    Lines* Journal = nullptr;

    void Show(Host::Object* sender) override {
        // Noted before the base call, here and in the two overrides below, so the line is in the
        // journal even if the base throws, and ahead of lines from calls the base sets off.
        Note("show");
        UIPanel::Show(sender);
    }
    void Deactivate() override {
        Note("deactivate");
        UIPanel::Deactivate();
    }
    void Hide() override {
        Note("hide");
        UIPanel::Hide();
    }

private:
    void Note(const std::string& what) {
        if (Journal != nullptr) Journal->push_back(Name() + " " + what);
    }
};

// A keyboard standing in for the input provider's pushes.
struct Keys : Assets::Scripts::Core::Input::IInputProvider {};

// The manager outlives the engine, whose teardown lets go of the panels' subscriptions.
struct InputHolder {
    // InputHolder is the first base of the fixture, and bases are destroyed in reverse order, so
    // the manager is still alive while the host fixture tears the scene down. Swapping the two
    // bases would break that.
    InputManager Manager;
    Keys Keyboard;
};

// An interface root with a shared part (panels A, B, popups P, Q) and a level part (panel C, popup R).
class PanelStackTest : protected InputHolder, public HostTests::HostTest {
protected:
    PanelStackTest() {
        Host::SceneObject* rootObject = Host::SceneObject::Create("Interface");
        controller = rootObject->AddComponent<UIController>();
        // Shown panels are moved under this transform; the stack checks compare a visible panel's
        // parent with it.
        controller->Root = &Host::SceneObject::Create("Root", &rootObject->transform())->transform();
        controller->StorageRoot = &Host::SceneObject::Create("Storage", &rootObject->transform())->transform();
        // No InputProvider at this level. The derived fixture calls SetInput again with the same
        // manager and a provider of its own.
        controller->SetInput(&Manager, nullptr);
        Manager.AddProvider(&Keyboard);
        common = MakePart("Common");
        level = MakePart("Level");
        // The name serves as object name, as key in the panels map and as the first word of the
        // panel's journal lines, so it has to be unique.
        for (const char* name : {"A", "B", "P", "Q"}) MakePanel(name, *common);
        for (const char* name : {"C", "R"}) MakePanel(name, *level);
    }

    // The part gets a scene object without a parent, apart from the controller's, so a panel
    // parked under its part can be told by its parent from one shown under Root.
    UIPart* MakePart(const std::string& name) {
        UIPart* part = Host::SceneObject::Create(name)->AddComponent<UIPart>();
        controller->RegisterPart(*part);
        return part;
    }

    RecordingPanel* MakePanel(const std::string& name, UIPart& owner) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &owner.transform());
        // Switched off from the start, because the stack checks treat an active object as a
        // visible panel, and a panel that was never shown must count as hidden.
        object->SetActive(false);
        object->AddComponent<Host::RectTransform>();
        auto* panel = object->AddComponent<RecordingPanel>();
        // The owner is also where a hidden panel belongs: the stack checks expect its parent to be
        // the owner's transform.
        panel->Owner = &owner;
        panel->Journal = &journal;
        panels[name] = panel;
        return panel;
    }

    // Lists a stack from bottom to top with single spaces, so P with Q opened over it reads "P Q"
    // and an empty stack reads "".
    static std::string Names(const std::vector<UIPanel*>& stack) {
        std::string text;
        for (const UIPanel* panel : stack) text += (text.empty() ? "" : " ") + panel->Name();
        return text;
    }

    // Runs "show A; popup P; replace Q; return; hide A; hide -; hideall; unregister", "-" naming a destroyed
    // panel; the message of the first failure, or empty.
    std::string Run(const std::string& script) {
        std::istringstream in(script);
        // Splitting at ';' leaves a leading blank on later steps, which the word extraction below
        // skips. An empty script yields no step at all and so returns the empty string that means
        // success.
        for (std::string step; std::getline(in, step, ';');) {
            std::istringstream words(step);
            std::string verb, name;
            words >> verb >> name;
            // Steps without a name, such as "return", also get null, which they ignore. A mistyped
            // name makes at() throw std::out_of_range outside the try block, so it fails the test
            // instead of passing for a controller error.
            UIPanel* panel = name == "-" || name.empty() ? nullptr : panels.at(name);
            try {
                if (verb == "show") controller->Show(panel);
                else if (verb == "popup") controller->ShowPopup(panel);
                else if (verb == "replace") controller->ShowPopupWithReplace(panel);
                else if (verb == "return") controller->ReturnToPreviousPanel();
                else if (verb == "hide") controller->Hide(panel);
                else if (verb == "hideall") controller->HideAll();
                else if (verb == "unregister") controller->UnregisterPart(*level);
                else ADD_FAILURE() << "unknown step " << step;
            } catch (const Nodus::Exception& e) {
                // Ends the script at the first failure; the remaining steps do not run.
                return e.what();
            }
        }
        return {};
    }

    UIController* controller = nullptr;
    UIPart* common = nullptr;
    UIPart* level = nullptr;
    std::map<std::string, RecordingPanel*> panels;
};

// One row of the table. Setup brings the stacks into a state, and Calls is the journal that Act
// alone adds to. Panels and Popups are the stacks afterwards, bottom first.
struct StackCase {
    const char* Name;
    const char* Setup;
    const char* Act;
    Lines Calls;
    const char* Panels;
    const char* Popups;
    // Panels visible under the root, and the one taking input.
    const char* Visible;
    // Names are joined without a separator, so two panels taking input at once would read "AP" and
    // match no single name. Empty means that no panel takes input.
    const char* Active;
    // The default matches the empty result of Run, so a row without a message demands that Act
    // does not throw.
    const char* Error = "";
};

TEST_F(PanelStackTest, TheStacksFollowEveryShowModeReturnAndHide) {
    // Taken from a real exception, so the rows follow its wording. The string must outlive the
    // table, whose rows keep its c_str() pointer.
    const std::string outOfRange = Nodus::IndexOutOfRangeException().what();
    // A covered panel or popup was already deactivated when the next one opened, so closing it
    // later gives just "hide". With A, P and Q open, "show A" therefore yields "Q deactivate", "Q
    // hide", "P hide", "A show". Hiding a panel directly does not bring back the one beneath:
    // after "hide B" A is still stacked, but neither visible nor active. The unregister row takes
    // the level part off the shared controller, and the rows after it name no panel of that part.
    const std::vector<StackCase> cases{
        {"return from a popup", "show A; popup P", "return", {"P deactivate", "P hide", "A show"}, "A", "", "A", "A"},
        {"return from a panel", "show A; show B", "return", {"B deactivate", "B hide", "A show"}, "A", "", "A", "A"},
        {"a panel under others shown again", "show A; show B; show C", "show A",
         {"C deactivate", "C hide", "A show"}, "A", "", "A", "A"},
        {"the top shown again under popups", "show A; popup P; popup Q", "show A",
         {"Q deactivate", "Q hide", "P hide", "A show"}, "A", "", "A", "A"},
        {"a popup over a popup", "show A; popup P", "popup Q", {"P deactivate", "Q show"}, "A", "P Q", "A P Q", "Q"},
        {"replace twice", "show A", "replace P; replace Q", {"A deactivate", "P show", "P deactivate", "P hide", "Q show"},
         "A", "Q", "A Q", "Q"},
        {"hide of a covered panel", "show A; show B", "hide A", {}, "B", "", "B", "B"},
        {"hide of the top under a popup", "show A; show B; popup P", "hide B", {"P deactivate", "P hide", "B hide"}, "A",
         "", "", ""},
        {"hide of an unstacked panel", "show A", "hide C", {}, "A", "", "A", "A",
         "You try to close 'C' closed panel."},
        {"hide of a destroyed panel", "show A", "hide -", {}, "A", "", "A", "A",
         "You try to close 'DESTROYED PANEL' closed panel."},
        {"hide all", "show A; show B; popup P", "hideall", {"P deactivate", "P hide", "B hide", "A hide"}, "", "", "", ""},
        {"unregistering the level part", "show A; show C; show B; popup R", "unregister",
         {"C hide", "R deactivate", "R hide"}, "A B", "", "B", ""},
        {"a popup with nothing under it", "", "popup P", {}, "", "", "", "", outOfRange.c_str()},
        {"a return with nothing shown", "", "return", {}, "", "", "", "", outOfRange.c_str()},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // All rows run on the same controller, so the stacks left by the previous row, including
        // one that ended in an exception, are emptied first.
        controller->HideAll();
        // Fatal, unlike the checks below: if the setup fails, the results of this row and the
        // state it leaves mean nothing.
        ASSERT_EQ(Run(c.Setup), "");
        // Drops the lines of HideAll and Setup, leaving the calls made by Act.
        journal.clear();
        EXPECT_EQ(Run(c.Act), c.Error);
        EXPECT_EQ(journal, c.Calls);
        EXPECT_EQ(Names(controller->Panels()), c.Panels);
        EXPECT_EQ(Names(controller->Popups()), c.Popups);
        std::string visible, active;
        // Goes through all six panels, not just those the row names, so a panel shown or left
        // behind by mistake is noticed. The fixed alphabetical order is the order in which Visible
        // must be written.
        for (const char* name : {"A", "B", "C", "P", "Q", "R"}) {
            const RecordingPanel* panel = panels.at(name);
            if (panel->sceneObject().activeSelf()) {
                // Appended piece by piece: gcc 12 -O3 sees a false overlap (-Wrestrict) in a text put first.
                if (!visible.empty()) visible += ' ';
                visible += name;
                EXPECT_EQ(panel->transform().parent(), controller->Root) << name;
            } else {
                EXPECT_EQ(panel->transform().parent(), &panel->GetOwner()->transform()) << name << " is parked";
            }
            // Asked of hidden panels too, so one that was hidden without being deactivated shows
            // up in the result.
            if (panel->Active()) active += name;
        }
        EXPECT_EQ(visible, c.Visible);
        EXPECT_EQ(active, c.Active);
    }
}

TEST_F(PanelStackTest, APanelShownFillsTheRootOnTopAndNoPanelOnlyLogs) {
    // Occupies sibling index 0 under the root, so index 1 below proves that the panel was placed
    // above existing content.
    Host::SceneObject::Create("Backdrop", controller->Root);
    auto* rect = panels.at("A")->sceneObject().GetComponent<Host::RectTransform>();
    // Start from a small, shifted rectangle, so that the checks below can pass only if showing the
    // panel resets these values.
    rect->anchorMin = {0.5f, 0.5f};
    rect->anchoredPosition = {10, 20};
    rect->sizeDelta = {300, 200};

    controller->Show(panels.at("A"), controller);

    // Anchors at opposite corners with zero offset and zero size delta make the rectangle exactly
    // as large as its parent.
    EXPECT_EQ(rect->anchorMin, Host::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax, Host::Vector2(1, 1));
    EXPECT_EQ(rect->anchoredPosition, Host::Vector2(0, 0));
    EXPECT_EQ(rect->sizeDelta, Host::Vector2(0, 0));
    EXPECT_EQ(rect->transform().GetSiblingIndex(), 1u);
    EXPECT_EQ(panels.at("A")->Sender(), controller);

    journal.clear();
    // A null panel is logged as an error and leaves the stacks alone, whereas hiding null throws,
    // as the table above expects.
    controller->ShowPopup(nullptr);
    controller->Show(nullptr);
    Lines errors;
    for (const LogEntry& entry : Logs(Host::LogKind::Error)) errors.push_back(entry.message);
    EXPECT_EQ(errors, (Lines{"Panel is null.", "Panel is null."}));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Names(controller->Popups()), "");
    try {
        // Panel A is still the active top here, which also shows that the two null calls did not
        // disturb it. The try block is written out because the message is checked along with the
        // type.
        controller->Show(panels.at("A"));
        ADD_FAILURE() << "the active top panel was shown again";
    } catch (const Nodus::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Panel A already activated.");
    }
}

TEST_F(PanelStackTest, DeactivatingHandsTheCursorStateToTheNextPanel) {
    controller->Show(panels.at("A"));
    panels.at("A")->ChangeSelectionCursorActiveState(true);
    // Opening the popup deactivates A, which stores A's cursor state, true, in the controller; P
    // then reads it from there.
    controller->ShowPopup(panels.at("P"));
    EXPECT_TRUE(controller->SelectionCursorActivatedLastValue);
    EXPECT_TRUE(panels.at("P")->SelectionCursorActive()) << "the popup takes the carried state";
    std::vector<UIPanel*> deactivated;
    panels.at("P")->OnDeactivate.Add([&](UIPanel* p) { deactivated.push_back(p); });
    // Now the state goes the other way: P leaves false behind on its return.
    panels.at("P")->ChangeSelectionCursorActiveState(false);
    controller->ReturnToPreviousPanel();
    EXPECT_EQ(deactivated, std::vector<UIPanel*>{panels.at("P")});
    EXPECT_FALSE(controller->SelectionCursorActivatedLastValue);
    // A had its cursor on when it was covered, so false here means that it takes the carried value
    // instead of restoring its own.
    EXPECT_FALSE(panels.at("A")->SelectionCursorActive());
}

TEST_F(PanelStackTest, StandardSoundsPlayTheirClipsAndAnUnknownOneReplaysTheLast) {
    Host::SceneObject* sounds = Host::SceneObject::Create("Sounds", &controller->transform());
    Host::AudioSource* source = sounds->AddComponent<Host::AudioSource>();
    controller->StandardSoundsSource = sounds->AddComponent<Assets::Scripts::Effects::AudioSourceExtended>();
    const Host::AudioClip down, up, move;
    controller->ButtonDown = &down;
    controller->ButtonUp = &up;
    controller->CursorMove = &move;

    controller->PlaySound(StandardSounds::ButtonUp);
    EXPECT_EQ(source->clip, &up);
    controller->PlaySound(StandardSounds::CursorMove);
    EXPECT_EQ(source->clip, &move);
    EXPECT_TRUE(source->isPlaying());
    // The value 5 selects no clip, so the source keeps the one set by the previous call, yet
    // playback still starts: the count of 3 below includes this call.
    controller->PlaySound(static_cast<StandardSounds>(5));
    EXPECT_EQ(source->clip, &move);
    EXPECT_EQ(controller->StandardSoundsSource->PlayCount(), 3);
}

// The interface's sounds lie under no level: the controller hands them the game's mixer when it wakes and
// when a part joins it, inactive ones too, so that they follow the Effects volume.
TEST_F(PanelStackTest, TheInterfacesSoundsFollowTheGamesMixer) {
    namespace Effects = Assets::Scripts::Effects;
    const Host::AudioClip clip;
    Host::SceneObject* sounds = Host::SceneObject::Create("Sounds", &controller->transform());
    sounds->AddComponent<Host::AudioSource>()->clip = &clip;
    auto* standard = sounds->AddComponent<Effects::AudioSourceExtended>();
    UIPart* menu = Host::SceneObject::Create("Menu")->AddComponent<UIPart>();
    Host::SceneObject* click = Host::SceneObject::Create("Click", &menu->transform());
    // Switched off before the sound component is added, so the sound stays inactive throughout and
    // can get its mixer only from the controller.
    click->SetActive(false);
    click->AddComponent<Host::AudioSource>();
    auto* clickSound = click->AddComponent<Effects::AudioSourceExtended>();
    EXPECT_EQ(standard->Mixer(), nullptr);

    // Called while the menu part is still unregistered, to keep the two routes apart: waking
    // reaches the sound below the controller, and the click sound stays without a mixer until
    // RegisterPart.
    controller->ManualAwake();
    Effects::SoundMixer& mixer = Effects::SoundMixer::Of(Assets::Scripts::Core::GameContext::Current());
    EXPECT_EQ(standard->Mixer(), &mixer);
    EXPECT_EQ(clickSound->Mixer(), nullptr);
    controller->RegisterPart(*menu);
    EXPECT_EQ(clickSound->Mixer(), &mixer);
    Host::Destroy(click);
    // Destruction is completed by running a frame. After that clickSound may be compared as an
    // address but no longer dereferenced.
    RunFrames(1);
    EXPECT_EQ(std::count(mixer.Listeners().begin(), mixer.Listeners().end(), clickSound), 0)
        << "a sound handed the mixer leaves it with its object, awake or not";

    mixer.SetVolume(0.25f, Effects::SoundGroup::Effects);
    controller->PlaySound(&clip);
    EXPECT_FLOAT_EQ(standard->Source()->volume(), 0.25f);
    // The mixer belongs to the current game context and not to this fixture, so the group is put
    // back to full volume.
    mixer.SetVolume(1.0f, Effects::SoundGroup::Effects);
}

// Panel A holds three buttons in a row, Left, Middle and Right, neighbours of each other; Middle is its
// default focus. The input comes from a keyboard the test presses and a bare provider whose last source
// kind the test sets.
class SelectionCursorTest : public PanelStackTest {
protected:
    SelectionCursorTest() {
        provider = Host::SceneObject::Create("Provider")->AddComponent<InputProvider>();
        // Replaces the null provider given by the base fixture, whose constructor has already run;
        // the manager and keyboard stay the same.
        controller->SetInput(&Manager, provider);
        Host::SceneObject* frame = Host::SceneObject::Create("Frame");
        frame->SetActive(false);
        controller->SelectionCursorTemplate = frame;
        // Other standard sounds leave no line, since the journal is compared as a whole and they
        // would add to it.
        controller->OnStandardSound.Add([this](StandardSounds sound) {
            if (sound == StandardSounds::CursorMove) journal.push_back("sound move");
        });
        controller->OnSelectionCursorPlaced.Add(
            [this](UIPanel*, UIControl* control) { journal.push_back("frame on " + control->sceneObject().name()); });
        panel = panels.at("A");
        for (const char* name : {"Left", "Middle", "Right"}) {
            Host::SceneObject* object = Host::SceneObject::Create(name, &panel->transform());
            auto* rect = object->AddComponent<Host::RectTransform>();
            rect->sizeDelta = {100, 40};
            auto* button = object->AddComponent<UIButton>();
            button->Navigation = object->AddComponent<UINavigation>();
            // The name is captured by value. Capturing it by reference would leave the handler
            // with a loop variable that no longer exists when the click comes.
            button->OnClick.Add([this, name](UIControl*) { journal.push_back(std::string(name) + " click"); });
            buttons[name] = button;
        }
        // The row is open at both ends, and no button has a link up or down; several tests rely on
        // such moves leading nowhere.
        buttons["Left"]->Navigation->Right = buttons["Middle"];
        buttons["Middle"]->Navigation->Left = buttons["Left"];
        buttons["Middle"]->Navigation->Right = buttons["Right"];
        buttons["Right"]->Navigation->Left = buttons["Middle"];
        panel->DefaultFocus = buttons["Middle"];
    }

    // Hands over the whole set of held actions, not a change to it. Pressing UIEnter and then
    // UIEnter | UIMoveRight keeps Enter held while Right goes down, and None releases everything.
    void Press(InputAction actions) { Manager.SetAction(&Keyboard, actions); }
    // Press and release follow each other without a frame in between, so the effects can be
    // checked right after the call.
    void Tap(InputAction action) {
        Press(action);
        Press(InputAction::None);
    }
    std::string Selected() const { return panel->Selected() != nullptr ? panel->Selected()->sceneObject().name() : "none"; }

    InputProvider* provider = nullptr;
    RecordingPanel* panel = nullptr;
    std::map<std::string, UIButton*> buttons;
};

TEST_F(SelectionCursorTest, TheFirstKeyOnlyShowsTheFrameAndTheNextMovesIt) {
    controller->Show(panel);
    EXPECT_EQ(panel->SelectionCursor(), nullptr) << "the carried state starts off";
    journal.clear();

    // The first key turns the cursor on at the default focus. There is no "sound move" line,
    // because the selection did not move.
    Tap(InputAction::UIMoveRight);
    EXPECT_EQ(journal, Lines{"frame on Middle"});
    EXPECT_EQ(Selected(), "Middle");

    // The plain movement action works like its UI counterpart, and with the frame now visible it
    // moves from Middle to Right.
    Tap(InputAction::MoveRight);
    EXPECT_EQ(journal, (Lines{"frame on Middle", "sound move", "frame on Right"}));
    ASSERT_NE(panel->SelectionCursor(), nullptr);
    EXPECT_EQ(panel->SelectionCursor()->transform().parent(), &panel->transform());

    journal.clear();
    Tap(InputAction::UIMoveRight);
    EXPECT_TRUE(journal.empty()) << "Right has no right neighbour";
    Tap(InputAction::UIMoveRight | InputAction::UIMoveLeft);
    EXPECT_EQ(journal, (Lines{"sound move", "frame on Middle"})) << "left wins over right";
}

TEST_F(SelectionCursorTest, AfterTouchAPadPressTurnsTheCursorOnAndMovesAtOnce) {
    provider->SetLastSource(ProviderType::II);
    controller->Show(panel);
    Tap(InputAction::UIMoveRight);
    EXPECT_EQ(panel->SelectionCursor(), nullptr) << "touch keeps the cursor off";
    journal.clear();

    provider->SetLastSource(ProviderType::GamepadJoystick);
    // Crouch counts as down and is preferred to left. Middle has no neighbour below, so the single
    // line comes from the frame being placed, without a move sound.
    Tap(InputAction::Crouch | InputAction::MoveLeft);
    EXPECT_EQ(journal, Lines{"frame on Middle"}) << "down wins, and there is nothing below";
    journal.clear();
    Tap(InputAction::MoveLeft);
    EXPECT_EQ(journal, (Lines{"sound move", "frame on Left"}));

    // Changing the source is enough to remove the cursor; no key has to be pressed.
    provider->SetLastSource(ProviderType::II);
    EXPECT_EQ(panel->SelectionCursor(), nullptr);
    EXPECT_EQ(Selected(), "Left") << "the selection comes back with the cursor";
}

TEST_F(SelectionCursorTest, AnInactiveNeighbourIsSkippedSilently) {
    buttons["Right"]->sceneObject().SetActive(false);
    controller->Show(panel);
    // Uses up the first key, which merely shows the frame, so that the next tap is a real attempt
    // to move to Right.
    Tap(InputAction::UIMoveRight);
    journal.clear();
    Tap(InputAction::UIMoveRight);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Selected(), "Middle");
}

TEST_F(SelectionCursorTest, APendingPressBlocksMovesAndSurvivesTheCursorGoingOff) {
    controller->Show(panel);
    Tap(InputAction::Jump);
    journal.clear();

    // A press begins when the key goes down and clicks on release. Until then it is pending and
    // blocks moves.
    Press(InputAction::UIEnter);
    EXPECT_TRUE(buttons["Middle"]->IsPressed()) << "pressed at once";
    Press(InputAction::UIEnter | InputAction::UIMoveRight);
    EXPECT_EQ(Selected(), "Middle") << "no move while the press is pending";
    // With the cursor off, the release that follows neither clicks nor ends the pending press, so
    // after the return to the keyboard UIMoveLeft still has no effect.
    provider->SetLastSource(ProviderType::II);
    Press(InputAction::None);
    EXPECT_TRUE(journal.empty()) << "a release with the cursor off does not click";

    provider->SetLastSource(ProviderType::Keyboard);
    Tap(InputAction::UIMoveLeft);
    EXPECT_EQ(Selected(), "Middle") << "the press is still pending";
    journal.clear();
    // Use presses the selected button just as UIEnter does. Its release completes the pending
    // press with one click, after which moves work again.
    Tap(InputAction::Use);
    EXPECT_EQ(journal, Lines{"Middle click"});
    journal.clear();
    Tap(InputAction::UIMoveLeft);
    EXPECT_EQ(journal, (Lines{"sound move", "frame on Left"}));
}

TEST_F(SelectionCursorTest, EscReturnsUnlessLockedAndLeavesBothPopups) {
    controller->Show(panels.at("B"));
    controller->Show(panel);
    // A locked panel ignores Esc, so both A and B must remain on the stack.
    panel->LockInput(true);
    EXPECT_TRUE(buttons["Left"]->LockInput()) << "the lock reaches the controls";
    Tap(InputAction::Esc);
    EXPECT_EQ(Names(controller->Panels()), "B A");
    panel->LockInput(false);

    controller->ShowPopup(panels.at("P"));
    controller->ShowPopup(panels.at("Q"));
    journal.clear();
    // One Esc closes the whole popup stack, not just the top: Q was active and is deactivated
    // first, P is merely hidden, and A takes input again. The next Esc then steps back from A to
    // B.
    Tap(InputAction::Esc);
    EXPECT_EQ(journal, (Lines{"Q deactivate", "Q hide", "P hide", "A show"}));
    EXPECT_EQ(Names(controller->Popups()), "");
    EXPECT_TRUE(panel->Active());

    journal.clear();
    Tap(InputAction::Esc);
    EXPECT_EQ(journal, (Lines{"A deactivate", "A hide", "B show"}));
}

TEST_F(SelectionCursorTest, TheFrameOverhangsTheControlByFiveUnitsWhateverItsPivot) {
    Host::RectTransform* rect = buttons["Left"]->RectTransform();
    // The pivot is the top left corner, so a larger frame has to be shifted to stay centred on the
    // control.
    rect->pivot = {0, 1};
    rect->anchoredPosition = {30, -40};
    controller->Show(panel);
    // Selected before the cursor is turned on, so the frame goes to Left instead of the default
    // focus, Middle.
    panel->ManualSelect(buttons["Left"]);
    panel->ChangeSelectionCursorActiveState(true);

    ASSERT_NE(panel->SelectionCursor(), nullptr);
    const auto* frame = panel->SelectionCursor()->GetComponent<Host::RectTransform>();
    EXPECT_EQ(frame->pivot, Host::Vector2(0, 1));
    // Five units on both sides turn the 100 by 40 button into 110 by 50. With the pivot at the top
    // left, the frame starts 5 further left and 5 higher: (30 - 5, -40 + 5) = (25, -35).
    EXPECT_EQ(frame->width(), 110);
    EXPECT_EQ(frame->height(), 50);
    EXPECT_EQ(frame->anchoredPosition, Host::Vector2(25, -35));
    // The frame must be the last child of the panel, after all the buttons.
    EXPECT_EQ(panel->SelectionCursor()->transform().GetSiblingIndex(), panel->transform().childCount() - 1);
}

} // namespace
