/*
 * Drives the view blocks through their ports and checks what reaches the hero, the input state and
 * the two darkness effects. The fixture's listeners turn hero events into short strings in one
 * shared log, which the tests read and empty through HeroSeen. A test sets its blocks up first,
 * then calls BringUp, sends to a port and ticks before it checks. Hold and look state carries over
 * between the sends of one test, so their order matters.
 */
#include "LogicFixture.h"

#include "game/core/ui/UIController.h"
#include "game/core/ui/UIDarknessEffect.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/levelobjects/models/actions/ViewModels.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/core/Transform.h"
#include "nodus/base/GuidEx.h"

namespace LogicTests {
namespace {

namespace Actions = Assets::Scripts::LevelObjects::Models::Actions;
namespace HeroMisc = Assets::Scripts::LevelObjects::Models::HeroMisc;
namespace UI = Assets::Scripts::Core::UI;
using Strings = std::vector<std::string>;

// The view blocks against a hero that the level hands out but does not bring up (it stands beside the root),
// its input part switched on by a holder of the test's own, and a play screen and interface root of their own
// darkness effects.
class ViewActionsTest : public LogicTest {
protected:
    ViewActionsTest() {
        Host::SceneObject* heroObject = Host::SceneObject::Create("Hero", &level->transform());
        hero = heroObject->AddComponent<HeroMisc::HeroModel>();
        hero->InputPart = heroObject->AddComponent<HeroMisc::HeroInputController>();
        hero->InteractionPart = heroObject->AddComponent<HeroMisc::HeroInteraction>();
        hero->InteractionPart->Model = hero;
        // The address of mPlayer names the holder; the fixture never uses its value. This hold is
        // the baseline for InputOn, on top of which a block's own hold can switch the input off.
        hero->InputPart->OverrideEnableState(true, &mPlayer);
        // std::to_string writes floats with six decimals, so an offset of 1.5 is logged as
        // "1.500000" and expected strings must spell that out. The suffix " smooth" appears only
        // when the flag is set.
        hero->OnLookFocusChanged.Add([this](bool on, Nodus::Vector2f offset, float depth, bool smooth) {
            mHeroSeen.push_back(std::string(on ? "focus " : "unfocus ") + std::to_string(offset.X) + "," +
                                std::to_string(offset.Y) + " " + std::to_string(depth) + (smooth ? " smooth" : ""));
        });
        // A null target is a valid event and is logged as "none". The axis type is logged as its
        // enum number, so FreeY reads as 2.
        hero->OnLookTargetChanged.Add(
            [this](const Host::Transform* target, HeroMisc::LookAtTargetAxisMovementType axis, bool smooth) {
                mHeroSeen.push_back("look " + (target != nullptr ? target->sceneObject().name() : "none") + " " +
                                    std::to_string(static_cast<int>(axis)) + (smooth ? " smooth" : ""));
            });
        // The interacting object is ignored; only the type's number enters the log.
        hero->InteractionPart->OnInteractionStateChanged.Add(
            [this](HeroMisc::IInteractingObject*, HeroMisc::HeroInteractionType type) {
                mHeroSeen.push_back("interaction " + std::to_string(static_cast<int>(type)));
            });

        Host::SceneObject* uiObject = Host::SceneObject::Create("UI");
        part = uiObject->AddComponent<UI::UILevelPart>();
        part->GamePanel = Host::SceneObject::Create("Game", &uiObject->transform())->AddComponent<UI::UIGamePanel>();
        // Both effects sit on objects named "Fade", so tests tell them apart by owner: this one
        // belongs to the play screen, the one below to the interface root.
        part->GamePanel->DarknessEffect =
            Host::SceneObject::Create("Fade", &uiObject->transform())->AddComponent<UI::UIDarknessEffect>();
        level->SetUIPart(part);
        interfaceRoot = Host::SceneObject::Create("Interface")->AddComponent<UI::UIController>();
        interfaceRoot->DarknessEffect =
            Host::SceneObject::Create("Fade", &interfaceRoot->transform())->AddComponent<UI::UIDarknessEffect>();
        Assets::Scripts::Core::Gameplay::LevelServices services;
        services.Interface = interfaceRoot;
        level->SetServices(std::move(services));
    }

    // Taking the log also empties it, so each expectation covers just the events since the
    // previous call.
    Strings HeroSeen() { return std::exchange(mHeroSeen, {}); }
    bool InputOn() const { return hero->InputPart->Enable(); }

    HeroMisc::HeroModel* hero = nullptr;
    UI::UILevelPart* part = nullptr;
    UI::UIController* interfaceRoot = nullptr;

private:
    int mPlayer = 0;
    Strings mHeroSeen;
};

TEST_F(ViewActionsTest, TextModelSendsItsOwnIdAlongTheWiring) {
    const Nodus::GuidEx id(1, 2, 3, 4);
    Block<Actions::TextModel>("Text").SetGuid(id);
    BringUp();
    // The log shows this argument only as "<other>", which proves that something was sent but not
    // what. The listener below captures the value itself.
    Play({{{{"Text", "Send"}}, {"Text.Out <other>"}}});
    // The argument is the id itself, not a text of it.
    Common::PortArgument seen;
    auto& out = PortOf<Common::OutPort>(Labelled("Text"), "Out");
    Common::PortListener listener(Common::PortListener::HighLabel([&](const PortArgument& a) { seen = a; }));
    out.AddPort(&listener);
    SendNow({"Text", "Send"});
    Tick();
    // get_if returns null when the argument holds another type, so the assertion has to come
    // before the dereference.
    const auto* guid = std::get_if<Nodus::GuidEx>(&seen);
    ASSERT_NE(guid, nullptr);
    EXPECT_EQ(*guid, id);
}

TEST_F(ViewActionsTest, FocusModelShiftsAndResetsTheHerosViewSmoothly) {
    auto& focus = Block<Actions::FocusModel>("Focus");
    focus.SetOffset({1.5f, -2.0f});
    focus.SetDepth(3.0f);
    BringUp();
    SendNow({"Focus", "Focus"});
    // Both sends go out before a single tick, and the log shows them handled in the order sent.
    // The reset reports zero offset and depth rather than the block's configured values.
    SendNow({"Focus", "Reset"});
    Tick();
    EXPECT_EQ(HeroSeen(), (Strings{"focus 1.500000,-2.000000 3.000000 smooth", "unfocus 0.000000,0.000000 0.000000 smooth"}));
}

TEST_F(ViewActionsTest, LookModelWithoutSmoothingCutsThroughDarknessOfThePlayScreen) {
    auto& look = Block<Actions::LookModel>("Look");
    look.SetSmooth(false);
    look.SetAnchor(Actions::Look_Anchor::RightUp);
    look.SetLookAtTargetAxisMovementType(HeroMisc::LookAtTargetAxisMovementType::FreeY);
    // Each anchor carries its own name, so the logged target shows which one was picked; Center
    // and Right are there to catch a wrong choice. The nested conditional yields the field itself,
    // so the assignment writes into the block.
    for (const char* name : {"Center", "RightUp", "Right"}) {
        Host::Transform* anchor = &Host::SceneObject::Create(name, &look.transform())->transform();
        (std::string(name) == "Center" ? look.CenterAnchor : std::string(name) == "Right" ? look.RightAnchor
                                                                                        : look.RightUpAnchor) = anchor;
    }
    BringUp();
    SendNow({"Look", "Look"});
    Tick();
    // The unsmoothed look raises a focus at depth 8 before it sets the target, although the test
    // configures no depth.
    EXPECT_EQ(HeroSeen(), (Strings{"focus 0.000000,0.000000 8.000000", "look RightUp 2"}));
    const UI::UIDarknessEffect& fade = *part->GamePanel->DarknessEffect;
    EXPECT_EQ(fade.Darkness(), 1.0f);
    EXPECT_TRUE(fade.IsFading()) << "it fades back to the light";
    EXPECT_EQ(interfaceRoot->DarknessEffect->Darkness(), 0.0f) << "the application's fade is not touched";
    EXPECT_TRUE(InputOn()) << "the controls stay without mLockInput";

    SendNow({"Look", "Reset"});
    Tick();
    // The reset clears the target but still passes the block's axis type, hence the 2.
    EXPECT_EQ(HeroSeen(), (Strings{"unfocus 0.000000,0.000000 0.000000", "look none 2"}));
}

TEST_F(ViewActionsTest, LookModelLockingInputTakesTheControlsUntilItsReset) {
    auto& look = Block<Actions::LookModel>("Look");
    look.SetLockInput(true);
    BringUp();
    // A reset without a look first withdraws nothing.
    SendNow({"Look", "Reset"});
    // This first reset still sends its two hero events. They stay in the log and form the first
    // two entries of the check after the look.
    Tick();
    EXPECT_TRUE(InputOn());
    SendNow({"Look", "Look"});
    Tick();
    EXPECT_FALSE(InputOn());
    EXPECT_EQ(HeroSeen(), (Strings{"unfocus 0.000000,0.000000 0.000000 smooth", "look none 0 smooth",
                                   "look none 0 smooth"}))
        << "smooth look: no focus change, and an empty centre anchor";
    // A smooth look makes no cut, so the play screen stays light.
    EXPECT_EQ(part->GamePanel->DarknessEffect->Darkness(), 0.0f);
    SendNow({"Look", "Reset"});
    Tick();
    EXPECT_TRUE(InputOn());
}

TEST_F(ViewActionsTest, InputModelsWithdrawOnlyTheirOwnHold) {
    Block<Actions::InputModel>("A");
    Block<Actions::InputModel>("B");
    BringUp();
    Play({{{{"A", "On"}}, {}}});
    EXPECT_TRUE(InputOn()) << "On without an earlier Off changes nothing in the input";
    // The interaction event is sent even though the input state did not change.
    EXPECT_EQ(HeroSeen(), (Strings{"interaction 0"}));
    struct Case {
        const char* Block;
        const char* Port;
        bool InputOn;
        const char* Interaction;
    };
    // The rows build on each other. A and B each take a hold, so A's On releases its own but the
    // input stays off under B's; only B's On brings it back. Each send logs one interaction event,
    // 11 for Off and 0 for On, whether or not the input changed.
    for (const Case& c : std::vector<Case>{{"A", "Off", false, "interaction 11"},
                                           {"B", "Off", false, "interaction 11"},
                                           {"A", "On", false, "interaction 0"},
                                           {"B", "On", true, "interaction 0"}}) {
        SendNow({c.Block, c.Port});
        Tick();
        EXPECT_EQ(InputOn(), c.InputOn) << c.Block << " " << c.Port;
        EXPECT_EQ(HeroSeen(), Strings{c.Interaction}) << c.Block << " " << c.Port;
    }
}

TEST_F(ViewActionsTest, DarknessEffectModelFadesTheApplicationsScreen) {
    Block<Actions::DarknessEffectModel>("Dark");
    BringUp();
    SendNow({"Dark", "Darken"});
    Tick();
    EXPECT_TRUE(interfaceRoot->DarknessEffect->IsFading());
    // The counterpart to the look block, which darkens the play screen and leaves the
    // application's alone.
    EXPECT_FALSE(part->GamePanel->DarknessEffect->IsFading());
    SendNow({"Dark", "Lighten"});
    Tick();
    EXPECT_TRUE(interfaceRoot->DarknessEffect->IsFading());
}

TEST_F(ViewActionsTest, BlocksDoNothingOnTheHeroWhenTheLevelHasNone) {
    level->SetHero(nullptr);
    Block<Actions::FocusModel>("Focus");
    Block<Actions::InputModel>("Input");
    Block<Actions::LookModel>("Look").SetSmooth(false);
    BringUp();
    // The hero is cleared on both sides of BringUp, so the level has none when the sends arrive.
    level->SetHero(nullptr);
    for (const char* send : {"Focus.Focus", "Input.Off", "Look.Look"}) {
        const std::string text = send;
        // Splits at the first dot: "Input.Off" becomes block "Input" and port "Off".
        SendNow({text.substr(0, text.find('.')), text.substr(text.find('.') + 1)});
    }
    Tick();
    // The hero object still exists with the fixture's listeners attached, so an empty log shows
    // that no block reached it.
    EXPECT_EQ(HeroSeen(), Strings{});
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(part->GamePanel->DarknessEffect->Darkness(), 1.0f) << "the look still makes its cut";
}

} // namespace
} // namespace LogicTests
