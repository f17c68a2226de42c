/*
 * Tests the blocks that show speech and warning windows, on a small play screen built by the
 * fixture. A speech block finds its speaker by label when it is enabled; a Show signal then opens
 * a window in the dialog layer, with the text id from the signal or the block and the colour and
 * anchor from the speaker. Two clocks matter: Tick runs level steps, which deliver signals, while
 * Frame runs displayed frames, in which window times pass. The screen, the speaker and the
 * services are set up before BringUp.
 */
#include "LogicFixture.h"

#include "game/core/input/InputManager.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/game/UIGameDialogPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/game/UITextWindow.h"
#include "game/levelobjects/models/actions/SpeechModels.h"
#include "game/levelobjects/models/actions/ViewModels.h"
#include "game/levelobjects/models/common/ISpeechActor.h"
#include "host/core/Lifecycle.h"
#include "host/core/Transform.h"
#include "host/engine/Loop.h"
#include "host/time/Time.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "nodus/base/Exceptions.h"

#include <cmath>
#include <exception>

namespace LogicTests {
namespace {

namespace Actions = Assets::Scripts::LevelObjects::Models::Actions;
namespace UI = Assets::Scripts::Core::UI;
using Nodus::GuidEx;

// The two ids differ, so a window's id tells whether the text came from the block or from the
// signal.
const GuidEx OwnLine(0x11, 0, 0, 1);
const GuidEx SentLine(0x22, 0, 0, 2);
constexpr Host::Color SpeakerColor{0.1f, 0.2f, 0.3f, 1.0f};

// A labelled object that can speak, which the level finds but does not bring up.
class Speaker : public Common::Model, public virtual Common::ILabel, public virtual Common::ISpeechActor {
public:
    Host::Transform* Mouth = nullptr;

    const std::string& GetLabel() const override {
        static const std::string label = "Speaker";
        return label;
    }
    void SetLabel(const std::string&) override {}
    Host::Transform* GetSpeechAnchor() override { return Mouth; }
    Host::Color GetColor() const override { return SpeakerColor; }
    // It has no bubble and is asked for no action.
    Assets::Scripts::Effects::BubbleSpeakEffect* GetSpeakEffect() override { return nullptr; }
    Host::Routine MakeSomething(Common::SpeechActorActions, const void*) override {
        // This is no coroutine, so a call throws at once and not when the routine is first
        // resumed.
        throw Nodus::NotImplementedException();
    }
};

// The speech blocks with a speaker of the test's own, on a play screen whose dialog layer makes its windows
// from the content's templates; the level's input is a manager of the test's own.
class SpeechActionsTest : public LogicTest {
protected:
    SpeechActionsTest() {
        Host::SceneObject* speakerObject = Host::SceneObject::Create("Speaker", &root->transform());
        speaker = speakerObject->AddComponent<Speaker>();
        speaker->Mouth = &Host::SceneObject::Create("Mouth", &speakerObject->transform())->transform();

        Host::SceneObject* uiObject = Host::SceneObject::Create("UI");
        part = uiObject->AddComponent<UI::UILevelPart>();
        part->Target = level;
        part->GamePanel =
            Host::SceneObject::Create("Game", &uiObject->transform())->AddComponent<UI::UIGamePanel>();
        part->GamePanel->Owner = part;
        Host::SceneObject* layer = Host::SceneObject::Create("Dialogs", &part->GamePanel->transform());
        // Off at the start: the monolog test expects the layer to be on once a window is shown.
        layer->SetActive(false);
        dialogs = layer->AddComponent<UI::UIGameDialogPart>();
        dialogs->Owner = part->GamePanel;
        dialogs->PanelRect = layer->AddComponent<Host::RectTransform>();
        dialogs->DialogTemplate = Template<UI::UIDialog>("DialogWindow");
        dialogs->MonologTemplate = Template<UI::UIMonolog>("MonologWindow");
        part->GamePanel->DialogPart = dialogs;
        level->SetUIPart(part);
        Assets::Scripts::Core::Gameplay::LevelServices services;
        services.InputManager = &input;
        level->SetServices(std::move(services));
    }

    template <class T> T* Template(const std::string& name) {
        Host::SceneObject* original = engine.resources().LoadTemplate(name);
        if (original == nullptr) throw std::runtime_error("no template " + name);
        return original->GetComponent<T>();
    }

    // The text ids of the speech windows shown now, oldest first.
    std::vector<GuidEx> Shown() const {
        std::vector<GuidEx> ids;
        for (UI::UIWindow* window : dialogs->Windows())
            if (auto* speech = dynamic_cast<UI::UISpeechWindow*>(window)) ids.push_back(speech->TextId());
        return ids;
    }

    // One displayed frame: the host's routines, then the level's per-frame list.
    void Frame() {
        // This Frame hides the fixture's step counter of the same name. Tick's relatives and the
        // listeners in the base class keep using the counter.
        engine.loop().RunFrame();
        level->ManagedUpdate();
    }

    Speaker* speaker = nullptr;
    UI::UILevelPart* part = nullptr;
    UI::UIGameDialogPart* dialogs = nullptr;
    Assets::Scripts::Core::Input::InputManager input;
};

TEST_F(SpeechActionsTest, MonologShowsTheIdATextBlockSendsAndItsOwnOtherwise) {
    Block<Actions::TextModel>("Text").SetGuid(SentLine);
    auto& monolog = Block<Actions::MonologModel>("Monolog");
    monolog.SetGuid(OwnLine);
    monolog.SetExternalLabel("Speaker");
    PortOf(monolog, "Show").SetLabel("Text.Out");
    BringUp();
    ASSERT_EQ(monolog.Speaker(), speaker);

    // The id goes from Send through Text.Out into Monolog.Show within one step, and takes
    // precedence over the block's OwnLine.
    SendNow({"Text", "Send"});
    Tick();
    EXPECT_EQ(Shown(), std::vector<GuidEx>{SentLine});
    SendNow({"Monolog", "Show"});
    Tick();
    EXPECT_EQ(Shown(), (std::vector<GuidEx>{SentLine, OwnLine}));
    SendNow({"Monolog", "Show", std::string("not an id")});
    Tick();
    EXPECT_EQ(Shown().back(), OwnLine) << "an argument that is no id leaves the block's own";

    // The window shows the speaker's line in its colour, under the dialog layer, pointing at its anchor.
    auto* window = dynamic_cast<UI::UIMonolog*>(dialogs->Windows().front());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(dialogs->sceneObject().activeSelf());
    EXPECT_EQ(window->transform().parent(), &dialogs->transform());
    EXPECT_EQ(window->GetAnchor(), speaker->Mouth);
    EXPECT_EQ(window->BackImg->color, SpeakerColor);
    EXPECT_EQ(window->PointerImg->color, SpeakerColor);
    EXPECT_EQ(window->SpeechText->text, "Text not found(" + SentLine.ToString() + ")");
}

TEST_F(SpeechActionsTest, MonologHideClosesOnlyTheNewestWindowOnce) {
    auto& monolog = Block<Actions::MonologModel>("Monolog");
    monolog.SetExternalLabel("Speaker");
    BringUp();
    SendNow({"Monolog", "Show"});
    Tick();
    // Held as a Ref because it turns false once the window is destroyed, where a plain pointer
    // would dangle.
    const Host::Ref<UI::UIWindow> first(dialogs->Windows().at(0));
    SendNow({"Monolog", "Show"});
    Tick();
    const Host::Ref<UI::UIWindow> second(dialogs->Windows().at(1));
    // The block can close its newest window only: the first Hide closes the second one, and the
    // next two signals find nothing to close, so the older window stays.
    for (const char* port : {"Hide", "Hide", "CancelIn"}) {
        SendNow({"Monolog", port});
        Tick();
        EXPECT_EQ(dialogs->Windows(), std::vector<UI::UIWindow*>{first.get()}) << port;
    }
    // Closing takes the window off the list at once, but the checks on the Refs need the pending
    // destruction carried out first.
    engine.lifecycle().FlushDestroyed();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second) << "the closed window is destroyed";
    // In the loop CancelIn had nothing left to close. Here Show and CancelIn arrive in that order
    // in one step, so a new window is opened and closed again, leaving the first.
    SendNow({"Monolog", "Show"});
    SendNow({"Monolog", "CancelIn"});
    Tick();
    EXPECT_EQ(dialogs->Windows(), std::vector<UI::UIWindow*>{first.get()}) << "CancelIn closes as Hide does";
}

TEST_F(SpeechActionsTest, WarningWindowStaysItsTimeAfterTheLastShowInUnpausedFrames) {
    auto& warning = Block<Actions::WarningLabelModel>("Warning");
    // The times below rest on this one second: a second Show at about 0.6 restarts it, so the
    // window should go at about 1.6.
    ASSERT_EQ(warning.mTime, 1.0f);
    BringUp();
    SendNow({"Warning", "Show"});
    Tick();
    const Host::Ref<UI::UIWindow> window(dynamic_cast<UI::UIWindow*>(warning.Window()));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetAnchor(), &warning.transform()) << "anchored at the block";
    float shown = 0.0f;
    bool again = false;
    int paused = 0;
    // The limit of 3 keeps the loop from running forever if the window stays.
    while (warning.Window() != nullptr && shown < 3.0f) {
        // A pause of ten frames in the middle counts nothing.
        const bool pause = shown > 1.0f && paused < 10;
        // With a scale of 0 no time passes, so shown stands still and the paused count is what
        // ends the pause.
        engine.time().SetTimeScale(pause ? 0.0f : 1.0f);
        paused += pause ? 1 : 0;
        Frame();
        shown += engine.time().deltaTime();
        if (!again && shown >= 0.6f) {
            again = true;
            SendNow({"Warning", "Show"});
            Tick();
            EXPECT_EQ(warning.Window(), window.get()) << "a second Show keeps the one window";
            EXPECT_EQ(dialogs->Windows().size(), 1u);
        }
        // Had the second Show not restarted the time, the window would be gone at about 1.0 and
        // this would fail. Stopping at 1.55 leaves some room for the frame length.
        if (shown < 1.55f) {
            ASSERT_EQ(warning.Window(), window.get()) << shown;
        }
    }
    EXPECT_EQ(paused, 10);
    EXPECT_NEAR(shown, 1.6f, 0.05f);
    EXPECT_TRUE(dialogs->Windows().empty());
    EXPECT_FALSE(warning.InUpdateList()) << "it leaves the per-frame list";
    SendNow({"Warning", "Hide"});
    Tick();
    EXPECT_EQ(warning.Window(), nullptr) << "Hide does nothing";
}

TEST_F(SpeechActionsTest, DialogStaysHalfASecondThenUntilThePlayerActsAndIgnoresHide) {
    auto& dialog = Block<Actions::DialogModel>("Dialog");
    dialog.SetGuid(OwnLine);
    dialog.SetExternalLabel("Speaker");
    BringUp();
    // Show and Hide arrive in the same step, and the next Hide comes when the window is up;
    // neither Hide closes it.
    SendNow({"Dialog", "Show"});
    SendNow({"Dialog", "Hide"});
    Tick();
    ASSERT_EQ(Shown(), std::vector<GuidEx>{OwnLine});
    SendNow({"Dialog", "Hide"});
    Tick();
    // An action before the half second is not the one that closes it.
    float elapsed = 0.0f;
    bool acted = false;
    // Stops short of the half second. Jump is sent once, after the first frame, and must have no
    // effect then or later.
    while (elapsed < 0.45f) {
        Frame();
        elapsed += engine.time().deltaTime();
        if (!acted) {
            part->GamePanel->OnInputActionStarted(Assets::Scripts::Core::Input::InputAction::Jump);
            acted = true;
        }
    }
    EXPECT_EQ(Shown(), std::vector<GuidEx>{OwnLine});
    // These frames show that the early Jump was not remembered, as the window would otherwise
    // close once the half second is over.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(Shown(), std::vector<GuidEx>{OwnLine}) << "it waits for the player";
    part->GamePanel->OnInputActionStarted(Assets::Scripts::Core::Input::InputAction::Use);
    Frame();
    EXPECT_TRUE(Shown().empty());
}

// The lookup's error, nested in the enabling failure.
std::string InnerOf(const std::exception& error) {
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return inner.what();
    }
    return "<none>";
}

TEST_F(SpeechActionsTest, AMissingSpeakerFailsEnablingAndTheBlockIgnoresShow) {
    struct Case {
        std::string Label;
        std::string Inner;
    };
    // The text block carries a label but cannot speak.
    Block<Actions::TextModel>("Mute");
    const std::vector<Case> cases{{"Nobody", "Nobody object not found"},
                                  {"Mute", "The object labelled Mute is not of the requested type."}};
    // Two labels with two blocks each: Nobody matches no object, Mute matches one of the wrong
    // type.
    for (const Case& c : cases) {
        Block<Actions::DialogModel>("Dialog" + c.Label).SetExternalLabel(c.Label);
        Block<Actions::MonologModel>("Monolog" + c.Label).SetExternalLabel(c.Label);
    }
    Block<Actions::MonologModel>("Fine").SetExternalLabel("Speaker");
    // The failing blocks do not stop it: their errors go to the log.
    BringUp();
    for (const Case& c : cases) {
        const std::string outer = "failed to associate object: " + c.Label;
        const auto logged = Logs(Host::LogKind::Exception);
        EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                                [&](const auto& entry) { return entry.message == outer; }),
                  2)
            << c.Label << ": both blocks fail to enable";
        for (const std::string& block : {"Dialog" + c.Label, "Monolog" + c.Label}) {
            try {
                // The log is matched on the outer message, so enabling is called again by hand to
                // catch the exception and look at the one nested in it.
                Labelled(block).OnManagedEnable();
                ADD_FAILURE() << block << " enabled";
            } catch (const std::exception& error) {
                EXPECT_EQ(std::string(error.what()), outer) << block;
                EXPECT_EQ(InnerOf(error), c.Inner) << block;
            }
            // With the one for Fine, five Shows wait for the same step, four of them for blocks
            // that failed; a single window must result.
            SendNow({block, "Show"});
        }
    }
    SendNow({"Fine", "Show"});
    Tick();
    EXPECT_EQ(Shown().size(), 1u) << "the level goes on; only the block with a speaker speaks";
}

} // namespace
} // namespace LogicTests
