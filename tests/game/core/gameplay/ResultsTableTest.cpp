#include "support/ShellFixture.h"

#include "game/core/gameplay/HeroLevelStatistics.h"
#include "game/core/gameplay/IInterfaceRoot.h"
#include "game/core/gameplay/Level.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/game/UIGameDialogPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UIGameSuccessPanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/game/UITextWindow.h"
#include "game/levelobjects/models/actions/ResultsTableModel.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/common/ports/PortListener.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/views/HeroView.h"
#include "host/core/Lifecycle.h"
#include "host/ui/Image.h"
#include "nodus/step/Step.h"

#include <memory>
#include <string>
#include <vector>

namespace ShellTests {
namespace ResultsTableTests {
namespace {

using Core::Gameplay::Level;
using Core::UI::UIGameSuccessPanel;
using Assets::Scripts::LevelObjects::Models::Actions::ResultsTableModel;
namespace Common = Assets::Scripts::LevelObjects::Models::Common;
namespace HeroMisc = Assets::Scripts::LevelObjects::Models::HeroMisc;

const Nodus::GuidEx Level01("e4aeb95557a4e6b199375e0b47b62c07");

// Level01 played through the application, with its results block "Results"; every route and every signal of
// the block's HidePort are recorded.
class ResultsTableTest : public ShellTest {
protected:
    ResultsTableTest() : application(StartApplication()) {
        Host::Task<void> load = application.LoadLevel(Level01);
        EXPECT_TRUE(Finish(load));
        level = dynamic_cast<Level*>(application.ActiveLevel());
        if (level == nullptr || !level->IsAwake()) throw std::runtime_error("Level01 did not come up");
        level->OnRouteTaken.Add([this](const Core::Gameplay::LevelRoute& route) { routes.emplace_back(route.Name); });
        results = level->GetResultsTableModel();
        if (results == nullptr) throw std::runtime_error("Level01 has no results block");
        results->HidePort->AddPort(&hideListener);
    }

    // Signals Show and runs the one working step that delivers it; the screen opened.
    UIGameSuccessPanel* Show() {
        results->ShowPort->Execute();
        level->ManagedFixedUpdate();
        return dynamic_cast<UIGameSuccessPanel*>(results->InteractionUI());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->loop().RunFrame();
    }
    static void Click(Core::UI::UIButton* button) {
        button->ManualPressDown(nullptr);
        button->ManualPressUp(nullptr);
    }
    Core::UI::UIController& Interface() { return *application.UIController(); }
    Core::UI::UIGamePanel& GamePanel() { return *level->UIPart()->GamePanel; }

    ApplicationController& application;
    Level* level = nullptr;
    ResultsTableModel* results = nullptr;
    std::vector<std::string> routes;
    int hides = 0;
    Common::PortListener hideListener{Common::PortListener::High([this] { ++hides; })};
};

TEST_F(ResultsTableTest, TheScreenOpensOnceAsAPopupWithTheRunTimeOfTheSignal) {
    Frames(40);
    EXPECT_EQ(results->InteractionUI(), nullptr);
    // The step's time advances once its work, the delivery of the signal included, is done.
    const float signalled = level->Step()->Time();
    UIGameSuccessPanel* screen = Show();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Interface().Popups(), std::vector<Core::UI::UIPanel*>{screen});
    EXPECT_TRUE(screen->IsActivated());
    EXPECT_FALSE(GamePanel().IsActivated()) << "the play screen stays visible, without input";
    EXPECT_TRUE(GamePanel().sceneObject().activeSelf());
    EXPECT_EQ(screen->LevelPart(), level->UIPart());
    EXPECT_EQ(screen->Statistics(), &results->Statistics()) << "the screen reads the level's results block";
    ASSERT_NE(results->Statistics().Current(), nullptr);
    EXPECT_EQ(results->Statistics().Current()->RunTime, signalled);
    EXPECT_GT(signalled, 0.5f);

    level->ManagedFixedUpdate();
    EXPECT_EQ(Show(), screen) << "a second Show while it is open changes nothing";
    EXPECT_EQ(Interface().Popups().size(), 1u);
    EXPECT_EQ(results->Statistics().Current()->RunTime, signalled);
}

TEST_F(ResultsTableTest, HomeOnlySignalsHideAndRepeatOnlyTakesTheRepeatRoute) {
    struct Case {
        bool Repeat;
        std::vector<std::string> Routes;
        int Hides;
    };
    // Home takes no route, so the same level plays on for the second choice.
    for (const Case& c : std::vector<Case>{{false, {}, 1}, {true, {"RepeatWhenLevelIsCompleted"}, 0}}) {
        SCOPED_TRACE(c.Repeat ? "repeat" : "home");
        ASSERT_EQ(application.ActiveLevel(), level);
        hides = 0;
        UIGameSuccessPanel* screen = Show();
        ASSERT_NE(screen, nullptr);
        const Host::Ref<UIGameSuccessPanel> watched(screen);
        Click(c.Repeat ? screen->RepeatBtn : screen->HomeBtn);
        // The screen reports the choice half a second after the click.
        Frames(34);
        EXPECT_EQ(results->InteractionUI(), nullptr);
        EXPECT_TRUE(Interface().Popups().empty());
        EXPECT_FALSE(watched) << "the screen is destroyed";
        EXPECT_EQ(routes, c.Routes);
        EXPECT_EQ(hides, c.Hides);
        if (!c.Repeat) {
            EXPECT_TRUE(GamePanel().IsActivated()) << "the play screen takes input again";
        }
    }
    const Host::Ref<Level> left(level);
    EXPECT_TRUE(RunUntil([&] {
        return !application.InLoadingLevelState() && application.ActiveLevel() != nullptr &&
               application.ActiveLevel() != left.get() && application.ActiveLevel()->IsAwake();
    }));
    EXPECT_EQ(application.ActiveLevel()->SceneName(), "Level01") << "the repeat route reloads the level";
}

// A screen lent where there is no results block (no level behind it here) has no counts to show, yet the
// player's choice still reaches whoever showed it.
TEST_F(ResultsTableTest, AScreenWithoutAResultsTableLogsItAndStillReportsTheChoice) {
    ASSERT_NE(results->InteractionUITemplate, nullptr);
    auto* screen = dynamic_cast<UIGameSuccessPanel*>(Core::Gameplay::InstantiatePanel(*results->InteractionUITemplate));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->LevelPart(), nullptr);
    int homes = 0;
    auto home = screen->OnHomeClick.Subscribe([&](UIGameSuccessPanel* chosen) {
        EXPECT_EQ(chosen, screen);
        ++homes;
    });
    Core::Gameplay::IInterfaceRoot* interface = level->Services().InterfaceRoot();
    ASSERT_NE(interface, nullptr);
    EXPECT_NO_THROW(interface->ShowLentPopup(*screen, nullptr));
    EXPECT_TRUE(screen->IsActivated());
    EXPECT_EQ(screen->Statistics(), nullptr);
    EXPECT_TRUE(Logged("The results screen was shown in a level without a results table; it shows no counts.",
                       Host::LogKind::Warning));
    Click(screen->HomeBtn);
    Frames(60);
    EXPECT_EQ(homes, 1);
    home.Reset();
    interface->CloseLentPopup(*screen);
    Core::Gameplay::DestroyPanel(screen);
}

// A screen open when its block goes: closed, and a click on it before it is gone acts on nothing.
TEST_F(ResultsTableTest, DestroyingTheBlockEndsTheSequence) {
    UIGameSuccessPanel* screen = Show();
    ASSERT_NE(screen, nullptr);
    level->DestroyObject(results);
    level->ManagedFixedUpdate();
    EXPECT_TRUE(Interface().Popups().empty());
    EXPECT_TRUE(GamePanel().IsActivated());
    Click(screen->RepeatBtn);
    Click(screen->HomeBtn);
    Frames(3);
    EXPECT_TRUE(routes.empty());
    EXPECT_EQ(hides, 0);
    EXPECT_EQ(level->GetResultsTableModel(), nullptr);
}

// A choice made but not yet acted on when the block goes is dropped as well.
TEST_F(ResultsTableTest, AChoiceNotYetActedOnIsDroppedWithTheBlock) {
    UIGameSuccessPanel* screen = Show();
    ASSERT_NE(screen, nullptr);
    Click(screen->RepeatBtn);
    level->DestroyObject(results);
    level->ManagedFixedUpdate();
    Frames(3);
    EXPECT_TRUE(routes.empty());
    EXPECT_EQ(hides, 0);
    EXPECT_TRUE(Interface().Popups().empty());
}

TEST_F(ResultsTableTest, QuittingEndsTheSequence) {
    UIGameSuccessPanel* screen = Show();
    ASSERT_NE(screen, nullptr);
    const Host::Ref<UIGameSuccessPanel> watched(screen);
    application.Quit();
    EXPECT_TRUE(Interface().Popups().empty());
    ASSERT_TRUE(watched) << "gone only at the end of the frame";
    Click(screen->RepeatBtn);
    Frames(3);
    EXPECT_FALSE(watched);
    EXPECT_TRUE(routes.empty());
    EXPECT_EQ(hides, 0);
}

// The level's own circuit: the hero says its line from the first step until the box goes, and the results
// screen opens 3.5 s into the level, 3 s into the runner's play. Its dialog of the first step, opened before
// the monolog, waits for the player throughout.
TEST_F(ResultsTableTest, Level01ShowsTheHerosMonologAndItsResultsOnTime) {
    Core::UI::UIGameDialogPart& dialogs = *GamePanel().DialogPart;
    HeroMisc::HeroModel& hero = *level->Hero();
    RunUntil([&] { return level->Step()->Frame() >= 2; });
    ASSERT_EQ(dialogs.Windows().size(), 2u);
    auto* dialog = dynamic_cast<Core::UI::UIDialog*>(dialogs.Windows().front());
    ASSERT_NE(dialog, nullptr);
    auto* monolog = dynamic_cast<Core::UI::UIMonolog*>(dialogs.Windows().back());
    ASSERT_NE(monolog, nullptr);
    EXPECT_EQ(monolog->TextId(), Nodus::GuidEx("bd25d8ccaddf28f93f0228e295e2e1ab"));
    EXPECT_EQ(monolog->BackImg->color, HeroMisc::HeroModel::DialogBorderColor);
    ASSERT_NE(hero.View, nullptr);
    EXPECT_EQ(monolog->GetAnchor(), hero.View->SpeechAnchor);
    EXPECT_EQ(hero.GetSpeechAnchor(), hero.View->SpeechAnchor);

    RunUntil([&] { return level->Step()->Time() > 0.6f; });
    EXPECT_EQ(dialogs.Windows(), std::vector<Core::UI::UIWindow*>{dialog}) << "the monolog is hidden when the box goes";
    RunUntil([&] { return results->InteractionUI() != nullptr; });
    ASSERT_NE(results->Statistics().Current(), nullptr);
    EXPECT_NEAR(*results->Statistics().Current()->RunTime, 3.5f, 2.0f / 64.0f);
    EXPECT_TRUE(routes.empty());
}

} // namespace
} // namespace ResultsTableTests
} // namespace ShellTests
