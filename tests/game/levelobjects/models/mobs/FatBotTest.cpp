/*
 * Runs the fat robot's routines in a loaded level and checks what they announce, when, and what
 * state they leave behind. A test calls Up first, which builds the level, subscribes to the
 * robot's events and writes them to a journal with their times. RunToEnd then steps the level
 * until a routine has ended, and the test compares the journal, the times and the robot. Extra
 * objects have to be placed through the placed hook, set before Up. The view tests mostly raise
 * the same events by hand, so that the figure and its clips are checked apart from the routines.
 */
#include "../heromisc/InteractionFixture.h"

#include "game/core/CMDefines.h"
#include "game/core/ui/game/UIGameDialogPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/game/UITextWindow.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/levelobjects/models/collected/QuestItemMapItemModel.h"
#include "game/levelobjects/models/mobs/FakeFatBotModel.h"
#include "game/levelobjects/models/mobs/FatBotModel.h"
#include "game/levelobjects/models/static/bricks/BorderModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "game/levelobjects/models/static/interactive/KeyholeModel.h"
#include "game/levelobjects/models/static/interactive/TalkWithNpcModel.h"
#include "game/levelobjects/models/strategies/ISpeedControl.h"
#include "game/levelobjects/models/strategies/ItemLandingStandardStrategy.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"
#include "game/levelobjects/views/FatBotView.h"
#include "host/animation/Animation.h"
#include "host/core/Quaternion.h"
#include "nodus/physics/PxBody.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace FatBotTests {
namespace {

using namespace InteractionTests;
using Models::Mobs::FatBotModel;
using Nodus::Flip2;
using Nodus::Physics::PxContact;
namespace UI = Assets::Scripts::Core::UI;
// One simulation step in seconds. The time checks below allow a few of these, since an event can
// only fall on a step. The frame counts take 64 steps to the second.
constexpr float Frame = Nodus::Step::DeltaTime;

// The hero room with the content's robot standing on the step, its head at 3.5, and a journal of what its
// routines announce, each with the level time.
class FatBotTest : public InteractionTest {
protected:
    // The order matters: the robot is placed before the hook runs, so the hook can use it, and the
    // hook runs before Start, so its objects are there when the level starts. The listeners come
    // after Start, which keeps whatever starting up announces out of the journal.
    FatBotModel& Up() {
        Load(HardyHeroDefinition());
        robot = &Place<FatBotModel>("mobs/FatBotModel", "FatBot", 14.0f, 2.75f);
        placed();
        Start();
        robot->OnStartFlip.Add([this](Host::Vector3) { Note("start flip"); });
        // The facing is copied inside the handler, so a test can tell that the robot had already
        // turned when the event came, and not only by the time the routine was over.
        robot->OnEndFlip.Add([this](Host::Vector3) {
            Note("end flip");
            flipAtEnd = robot->Orientation().Flip;
        });
        robot->OnStartRotate.Add([this](Host::Vector3) { Note("start rotate"); });
        robot->OnPushTheButton.Add([this](Models::Static::Interactive::ButtonModel*) { Note("push"); });
        robot->OnMoveToDepth.Add([this](Host::Vector3, float time) {
            Note("to depth");
            depthTime = time;
        });
        robot->OnMoveFromDepth.Add([this](Host::Vector3, float time) {
            Note("from depth");
            depthTime = time;
        });
        robot->OnThrowItem.Add([this] { Note("throw"); });
        Frames(1);
        return *robot;
    }

    // The two lists run in parallel: times[i] belongs to journal[i]. A test that reads times by
    // index after an earlier routine has to clear both first, or the indices point at old events.
    void Note(const std::string& what) {
        journal.push_back(what);
        times.push_back(Now());
    }

    // Runs the routine on the robot until it ends; the frames it took.
    int RunToEnd(Host::Routine routine, int limit = 400) {
        // A routine that ends inside StartRoutine counts 0 frames, which is how the tests
        // recognise one that had nothing to wait for. Reaching the limit fails the expectation,
        // but the routine is left running and the test goes on.
        Host::RoutineHandle handle = robot->StartRoutine(std::move(routine));
        int frames = 0;
        while (robot->IsRoutineRunning(handle) && frames < limit) {
            Frames(1);
            ++frames;
        }
        EXPECT_LT(frames, limit);
        return frames;
    }

    // The text ids of the speech windows shown now.
    std::vector<std::string> Monologs() const {
        // The dialog part can hold other kinds of window, so the cast picks out the monologs. The
        // result keeps the order of the windows, and an empty list means that no monolog is up.
        std::vector<std::string> shown;
        for (UI::UIWindow* window : level->UIPart()->GamePanel->DialogPart->Windows())
            if (auto* speech = dynamic_cast<UI::UIMonolog*>(window))
                shown.push_back(speech->TextId().ToString());
        return shown;
    }
    static std::string GetOff(std::size_t i) {
        return Assets::Scripts::Core::CMDefines::GetOff[i].ToString();
    }

    // What the physics tells the head strip about the body.
    void Touch(Nodus::Physics::PxBody* other, PxContact contact) {
        // The callback is called directly, so a contact of a chosen kind arrives without the
        // bodies having to meet. A failed assertion here leaves only this helper, not the test
        // that called it.
        ASSERT_NE(robot->HeadTrigger(), nullptr);
        robot->HeadTrigger()->TriggerCallback()(robot->HeadTrigger(), other, contact);
    }

    bool ManualMove() const { return robot->Machine().GetBool("ManualMove").Get(); }

    FatBotModel* robot = nullptr;
    // Empty by default, so Up can call it without a check. The tests give it lambdas that capture
    // their own locals by reference, so it has to be set anew before each Up that needs it.
    std::function<void()> placed = [] {};
    Flip2 flipAtEnd = Flip2::No;
    // Starts below zero so that a move announced with a time of 0 differs from one that was never
    // announced.
    float depthTime = -1.0f;
};

// What other parts ask of the robot: its label stays, it throws what stands on it, the girder tool places
// nothing on it, and it speaks in its own colour from its view's anchor.
TEST_F(FatBotTest, TheRobotKeepsItsLabelThrowsWhatStandsOnItAndLocksItsCells) {
    Up();
    robot->SetLabel("Other");
    EXPECT_EQ(robot->GetLabel(), "FatBot");
    EXPECT_EQ(robot->BehaviourType(), Models::Strategies::BehaviourType::Catapult);
    EXPECT_TRUE(robot->PlacingLocked());
    // The layer is a set of bits; masking it checks that the Npc bit is set and leaves the others
    // open.
    EXPECT_EQ(robot->Body()->Layer() & Nodus::Physics::PxLayer::Npc, Nodus::Physics::PxLayer::Npc);
    EXPECT_EQ(robot->GetColor(), FatBotModel::DialogBorderColor);
    ASSERT_NE(robot->View, nullptr);
    EXPECT_EQ(robot->GetSpeechAnchor(), robot->View->SpeechAnchor);
    EXPECT_EQ(robot->GetSpeakEffect(), robot->View->SpeakEffect);
}

// Dropped on the robot's head, the hero is thrown up at about 4.2 and to the side of the robot's centre it
// came down on; the robot grumbles the first of its lines in a monolog of 2 s.
TEST_F(FatBotTest, AHeroLandingOnTheHeadIsThrownUpAndAway) {
    Up();
    hero->SetPosition({14.5f, 5.0f});
    float up = 0.0f;
    // Takes the first upward speed seen, because gravity lowers it with every later step. If the
    // hero is never thrown, up stays 0 after 200 steps and the check below fails.
    for (int i = 0; i < 200 && up <= 0.0f; ++i) {
        Tick();
        if (hero->Speed().Y > 0.0f) up = hero->Speed().Y;
    }
    EXPECT_NEAR(up, 4.2f, 0.3f);
    EXPECT_GT(hero->Speed().X, 1.5f) << "away from the centre, to the right";
    EXPECT_EQ(Monologs(), std::vector<std::string>{GetOff(0)});
    EXPECT_TRUE(robot->Monolog);
    // 128 steps make up the 2 s of the monolog; the two more leave room for it to close.
    Frames(2 * 64 + 2);
    EXPECT_TRUE(Monologs().empty());
    EXPECT_FALSE(robot->Monolog);
}

// Each Enter contact of a body that takes speed pushes it; a monolog starts only while none shows, the lines
// going round the seven in order. Begin contacts and bodies that take no speed count for nothing.
TEST_F(FatBotTest, HeadBumpsPushEveryStepAndCycleTheSevenLines) {
    Up();
    const auto* step = Find("Root/Step").GetComponent<Assets::Scripts::LevelObjects::Models::Static::BorderModel>();
    ASSERT_NE(step, nullptr);
    Touch(step->Body(), PxContact::Enter);
    Touch(hero->Body(), PxContact::Begin);
    EXPECT_TRUE(Monologs().empty());
    EXPECT_EQ(robot->MonologIndex, 0);

    for (std::size_t round = 0; round < 9; ++round) {
        // The hero is put back each round because the last push threw it off. At 13 it is left of
        // the robot's centre at 14, which fixes the direction of the push.
        hero->SetPosition({13.0f, 3.0f});
        Touch(hero->Body(), PxContact::Enter);
        EXPECT_EQ(Monologs(), std::vector<std::string>{GetOff(round % 7)}) << round;
        // The second contact comes while the monolog is still up, so it must neither open another
        // window nor move the index on; the index check below would show a skipped line.
        Touch(hero->Body(), PxContact::Enter);
        EXPECT_EQ(Monologs().size(), 1u) << "no second monolog while one shows";
        EXPECT_EQ(robot->MonologIndex, static_cast<int>((round + 1) % 7));
        Tick();
        EXPECT_LT(hero->Speed().X, 0.0f) << "left of the centre, pushed left";
        EXPECT_GT(hero->Speed().Y, 0.0f) << "thrown up";
        Frames(2 * 64 + 2);
        ASSERT_TRUE(Monologs().empty()) << round;
    }
}

// The robot starts out facing Flip2::No. SetReversal compares with that facing and ends without a
// frame or an event, while RotateTo announces the start and end of a flip even when there is
// nothing to turn.
TEST_F(FatBotTest, SetReversalToTheFacingEndsAtOnceRotateToStillTurns) {
    Up();
    EXPECT_EQ(RunToEnd(robot->SetReversal(Flip2::No)), 0);
    EXPECT_TRUE(journal.empty());

    EXPECT_LE(RunToEnd(robot->RotateTo(Flip2::No)), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"start flip", "end flip"}));

    // A half turn: half a second between the events, the facing taken before the end.
    journal.clear();
    times.clear();
    RunToEnd(robot->SetReversal(Flip2::Yes));
    ASSERT_EQ(journal, (std::vector<std::string>{"start flip", "end flip"}));
    EXPECT_NEAR(times[1] - times[0], 0.5f, 2 * Frame);
    EXPECT_EQ(flipAtEnd, Flip2::Yes);
    EXPECT_EQ(robot->Orientation().Flip, Flip2::Yes);
    EXPECT_EQ(robot->CurrentFlip->Get(), 0) << "written at enable only";
}

// MoveTo aims at the place plus an offset. With the place at 18 and an offset of -4 the goal is
// 14, where the robot already stands, so the first call ends at once. With no offset it has to
// walk the 4 units to 18.
TEST_F(FatBotTest, MoveToWalksUnderTheMachineUntilWithinTolerance) {
    Up();
    auto& place = Place<Common::PositionedModel>("static/TriggerModel", "Place", 18.0f, 2.75f);
    const Nodus::Vector2f start = robot->Position();
    // Already there within the tolerance: no frame, no step.
    EXPECT_EQ(RunToEnd(robot->MoveTo(&place, {-4.0f, 0.0f}, 0.5f)), 0);
    EXPECT_FALSE(ManualMove());
    // A few more steps show that the call which had nothing to do did not leave the robot walking.
    Tick(4);
    EXPECT_NEAR(robot->Position().X, start.X, 1e-4f);

    RunToEnd(robot->MoveTo(&place, {0.0f, 0.0f}, 0.25f));
    EXPECT_FALSE(ManualMove());
    EXPECT_NEAR(robot->Position().X, 18.0f, 0.3f);
}

TEST_F(FatBotTest, MoveToDepthRemovesTheBodyAndMoveFromDepthBringsItBack) {
    Up();
    const Nodus::Vector2f at = robot->Position();
    auto* behind = Host::SceneObject::Create("Behind", &level->transform());
    // The point differs from the robot in depth only, so the distance is exactly 2 and at a speed
    // of 1.5 the move takes 2 / 1.5, about 1.33 s.
    behind->transform().SetPosition({at.X, at.Y, 2.0f});
    // Counted from here on, so the body made when the level started is left out and the one
    // creation expected is the rebuild on the way back.
    int created = 0;
    robot->OnBodyCreated.Add([&](Common::PhysicalModel*) { ++created; });

    RunToEnd(robot->MoveToDepth(&behind->transform()));
    EXPECT_EQ(robot->Body(), nullptr);
    EXPECT_EQ(robot->HeadTrigger(), nullptr);
    EXPECT_FLOAT_EQ(robot->Depth(), 2.0f);
    EXPECT_TRUE(robot->ManualControl());
    EXPECT_NEAR(depthTime, 2.0f / 1.5f, 1e-4f) << "distance over the machine's MoveSpeed";

    RunToEnd(robot->MoveFromDepth());
    ASSERT_NE(robot->Body(), nullptr);
    EXPECT_NE(robot->HeadTrigger(), nullptr);
    EXPECT_FLOAT_EQ(robot->Depth(), 0.0f);
    EXPECT_FALSE(robot->ManualControl());
    EXPECT_EQ(created, 1);
    EXPECT_NEAR(robot->Body()->Position().X, at.X, 1e-4f);
    EXPECT_NEAR(robot->Body()->Position().Y, at.Y, 1e-4f);
}

// A speed that never gets there waits no time, with a warning, and the routine ends as usual.
TEST_F(FatBotTest, DepthMovesAtNoSpeedWaitNoTime) {
    Up();
    auto* behind = Host::SceneObject::Create("Behind", &level->transform());
    behind->transform().SetPosition({14.0f, 2.75f, 2.0f});
    // The time of a move is distance over speed, which has no usable value for zero, a negative
    // number or NaN. Infinity would divide to 0 by itself, but is expected to warn like the rest.
    // Each pass ends with the robot back out of the depth, so the next speed starts from the same
    // place.
    for (const float speed :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        robot->Strategy()->SetMoveSpeed(speed);
        // Taken before the two moves, so the difference counts this pass alone: one warning for
        // the way in and one for the way out.
        const std::size_t warned = Logs(Host::LogKind::Warning).size();
        EXPECT_LE(RunToEnd(robot->MoveToDepth(&behind->transform()), 3), 1) << speed;
        EXPECT_LE(RunToEnd(robot->MoveFromDepth(), 3), 1) << speed;
        EXPECT_EQ(Logs(Host::LogKind::Warning).size() - warned, 2u) << speed;
        EXPECT_EQ(depthTime, 0.0f) << speed;
        EXPECT_NE(robot->Body(), nullptr) << speed;
    }
}

// The robot turns to the device, acts half-way through the use (a button pressed with its label, a keyhole
// without argument) and turns back.
TEST_F(FatBotTest, DeviceUsesActHalfWayThroughTheUse) {
    struct Case {
        const char* name;
        const char* path;
        const char* announced;
        std::string argument;
    };
    const Case cases[] = {
        {"button", "interactive/ButtonModel", "push", "FatBot"},
        {"keyhole", "interactive/KeyholeModel", "insert", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Common::PositionedModel* device = nullptr;
        // The hook is replaced in every pass, since each one builds a new level with its own
        // device. It has to be set before Up, which calls it.
        placed = [&] { device = &Place<Common::PositionedModel>(c.path, "Device", 16.0f, 2.5f); };
        Up();
        robot->PushTheButtonTime = 0.5f;
        robot->InsertKeyTime = 0.5f;
        robot->OnInsertKey.Add([this](Models::Static::Interactive::KeyholeModel*) { Note("insert"); });
        auto* button = dynamic_cast<Models::Static::Interactive::ButtonModel*>(device);
        auto* keyhole = dynamic_cast<Models::Static::Interactive::KeyholeModel*>(device);
        // Just one of the two casts above succeeds, so a null button means that the device is the
        // keyhole.
        Common::InPort* port = button != nullptr ? button->PressPort : keyhole->InsertPort;
        std::vector<std::string> acted;
        float actedAt = -1.0f;
        // The port argument can hold different types, and get_if gives null unless it is a string.
        // The dash then stands for a port raised without a label.
        const Nodus::Subscription act = port->HighLabel.Subscribe([&](const Common::PortArgument& argument) {
            const auto* text = std::get_if<std::string>(&argument);
            acted.push_back(text != nullptr ? *text : "-");
            actedAt = Now();
        });
        RunToEnd(button != nullptr ? robot->PushButton(button) : robot->InsertKey(keyhole));
        EXPECT_EQ(acted, std::vector<std::string>{c.argument});
        // times[1] is the moment the use is announced, after the first turn. With a use time of
        // 0.5 the port goes high 0.25 s later, and the turn back starts 0.25 s after that.
        ASSERT_EQ(journal, (std::vector<std::string>{"start rotate", c.announced, "start rotate"}));
        EXPECT_NEAR(actedAt - times[1], 0.25f, 2 * Frame) << "half of the use time after the turn";
        EXPECT_NEAR(times[2] - actedAt, 0.25f, 2 * Frame);
        // The level is taken down and a frame run before the next pass loads its own; the journal
        // is cleared too, so that its indices start at 0 again.
        TearDownLevel();
        RunFrames(1);
        journal.clear();
        times.clear();
    }
}

TEST_F(FatBotTest, EnterTheDoorMovesIntoTheDepthOfItsAnchor) {
    Models::Portals::DoorModelEx* door = nullptr;
    placed = [&] {
        door = &Place<Models::Portals::DoorModelEx>("interactive/DoorModelEx", "Door", 17.0f, 2.5f);
    };
    Up();
    ASSERT_NE(door->InteractionAnchor, nullptr);
    const Host::Vector3 anchor = door->InteractionAnchor->position();
    Host::Vector3 told;
    robot->OnMoveToDepth.Add([&](Host::Vector3 point, float) { told = point; });
    RunToEnd(robot->EnterTheDoor(door));
    EXPECT_EQ(told, anchor);
    EXPECT_FLOAT_EQ(robot->Depth(), anchor.z);
    // The body goes only when the depth is beyond the threshold on either side of zero. Comparing
    // the two conditions keeps the check valid wherever the content puts the door's anchor.
    EXPECT_EQ(robot->Body() == nullptr, std::fabs(anchor.z) > FatBotModel::PhysicalBodyDepthThreshold);
}

// The action waits its time with the sender it was asked for; idle is one frame.
TEST_F(FatBotTest, ActionsWaitTheirTimeAndIdleAFrame) {
    Up();
    robot->DoSomethingTime = 0.5f;
    // Only its address matters: it serves as a sender that can be told from any other.
    const int marker = 0;
    std::vector<const void*> senders;
    robot->OnDoSomething.Add([&](const void* sender) { senders.push_back(sender); });
    int idles = 0;
    robot->OnIdle.Add([&] { ++idles; });
    const int frames = RunToEnd(robot->MakeSomething(Common::SpeechActorActions::Take, &marker));
    EXPECT_EQ(senders, std::vector<const void*>{&marker});
    EXPECT_NEAR(frames * Frame, 0.5f, 3 * Frame);
    EXPECT_EQ(RunToEnd(robot->Idle()), 1);
    EXPECT_EQ(idles, 1);
}

// The talk point stands on the side the robot faces, its anchor toward the robot; in the depth it stands at
// the robot, its anchor in front. It goes along when the robot walks, and is shown and hidden with it.
TEST_F(FatBotTest, TheTalkPointFollowsTheSideTheRobotFaces) {
    Models::Static::Interactive::TalkWithNpcModel* talk = nullptr;
    placed = [&] {
        talk = &Place<Models::Static::Interactive::TalkWithNpcModel>("interactive/TalkWithNpcModel", "Talk",
                                                                     3.0f, 1.5f);
        // The robot must know its talk point before the level starts. The point is placed far off,
        // at 3, so the positions checked below can only come from the robot having moved it.
        robot->TalkArea = talk;
    };
    Up();
    struct Case {
        const char* name;
        Flip2 flip;
        float depth;
        Nodus::Vector2f offset;
        Host::Vector3 anchor;
    };
    // With the robot at 14 and facing right, the point stands at 15 and its anchor one unit back
    // toward the robot. In the depth the offset is zero although the robot faces left, so depth
    // outranks facing. The last case shows that coming out restores the side.
    const Case cases[] = {
        {"facing right", Flip2::No, 0.0f, {1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},
        {"facing left", Flip2::Yes, 0.0f, {-1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {"in the depth", Flip2::Yes, 2.0f, {0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
        {"back out", Flip2::No, 0.0f, {1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        robot->SetOrientation(Nodus::Orientation2(robot->Orientation().Rotation, c.flip));
        robot->SetDepth(c.depth);
        EXPECT_EQ(talk->Position(), robot->Position() + c.offset) << c.name;
        EXPECT_EQ(talk->InteractionAnchor->localPosition(), c.anchor) << c.name;
    }
    robot->Strategy()->SetManualMove(true);
    Tick(16);
    EXPECT_GT(robot->Position().X, 14.2f);
    EXPECT_EQ(talk->Position(), robot->Position() + Nodus::Vector2f(1.0f, 0.0f)) << "walked along";
    robot->SetActive(false);
    EXPECT_FALSE(robot->GetActive());
    EXPECT_FALSE(talk->GetActive());
}

// Half-way through the throw the item is queued at the robot, leaving with the local speed (4, 4).
TEST_F(FatBotTest, ThrowItemQueuesTheItemHalfWayWithItsSpeed) {
    Up();
    Host::SceneObject* itemTemplate = engine.resources().LoadTemplate("collected/QuestItemMapItemModel");
    ASSERT_NE(itemTemplate, nullptr);
    auto* item = itemTemplate->GetComponent<Models::Collected::QuestItemMapItemModel>();
    // Set on the template so that the item made from it gets a strategy, which is where the throw
    // speed is read below.
    item->SetHasStrategy(true);
    Host::RoutineHandle handle = robot->StartRoutine(robot->ThrowItem(item));
    // Steps by hand instead of using RunToEnd, because the test has to stop in the middle of the
    // routine, when the item is queued but not yet created. The next frame creates it.
    for (int i = 0; i < 100 && level->World().PendingCreationCount() == 0; ++i) Frames(1);
    ASSERT_EQ(level->World().PendingCreationCount(), 1u);
    EXPECT_NEAR(Now() - times[0], 0.5f, 2 * Frame);
    Frames(1);
    std::vector<Models::Collected::QuestItemMapItemModel*> items;
    level->GetObjects(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR((items[0]->Position() - robot->Position()).Length(), 0.0f, 1e-4f);
    ASSERT_NE(items[0]->Strategy(), nullptr);
    EXPECT_EQ(items[0]->Strategy()->LocalSpeed(), Nodus::Vector2f(4.0f, 4.0f));
    for (int i = 0; i < 100 && robot->IsRoutineRunning(handle); ++i) Frames(1);
    EXPECT_NEAR(Now() - times[0], 1.0f, 3 * Frame);
}

// Taken out of the level mid-turn, the robot's routine stops there: the turn never ends.
TEST_F(FatBotTest, DisablingStopsARoutineMidWait) {
    Up();
    robot->StartRoutine(robot->RotateTo(Flip2::Yes));
    Frames(4);
    ASSERT_EQ(journal, std::vector<std::string>{"start flip"});
    // Only the journal is read from here on, as the robot has been destroyed. The 64 frames that
    // follow last a second, twice what a half turn takes, so a routine still alive would have
    // announced its end.
    level->DestroyObject(robot);
    Frames(64);
    EXPECT_EQ(journal, std::vector<std::string>{"start flip"});
}

// The view's answers to the robot's routines.
class FatBotViewTest : public FatBotTest {
protected:
    Host::Transform& Figure() const { return *robot->View->ModelRoot; }
    Host::Animation& Clips() const { return *robot->View->Animation; }
    static float Degrees(const Host::Quaternion& a, float yDegrees) {
        return Host::Quaternion::Angle(a, Host::Quaternion::AngleAxis(yDegrees, Host::Vector3::up()));
    }
};

// Caught half-way through a turn into the depth, the end of a flip squares the figure to the facing, and
// the turn does not go on.
TEST_F(FatBotViewTest, TheEndOfAFlipSquaresTheFigureWhateverTheTurnReached) {
    Up();
    for (const Flip2 flip : {Flip2::Yes, Flip2::No}) {
        const Host::Vector3 at = robot->transform().position();
        // The point lies straight behind the robot, so the figure starts turning toward the depth,
        // a quarter turn from either facing. Six frames later it is still on its way there.
        robot->OnStartFlip.Raise(at + Host::Vector3(0.0f, 0.0f, 1.0f));
        Frames(6);
        const float reached = Degrees(Figure().rotation(), flip == Flip2::Yes ? 180.0f : 0.0f);
        // The facing has to be set before the end is raised, since that is what the figure is
        // squared to: 180 degrees for Flip2::Yes and 0 for Flip2::No.
        robot->SetOrientation(Nodus::Orientation2(robot->Orientation().Rotation, flip));
        robot->OnEndFlip.Raise(at + Host::Vector3(0.0f, 0.0f, 1.0f));
        // Gives a turn that was still running time to move the figure away again before it is
        // measured.
        Frames(40);
        EXPECT_GT(std::fabs(reached - 90.0f), 10.0f) << "mid-turn when the flip ended";
        EXPECT_LT(Degrees(Figure().rotation(), flip == Flip2::Yes ? 180.0f : 0.0f), 1e-3f)
            << static_cast<int>(flip);
    }
}

TEST_F(FatBotViewTest, TheActionClipPlaysOnceThroughInTheUseTime) {
    Up();
    // The clip speed is its length over the use time: 1 s over 2 s gives 0.5, and below, 1 s over
    // 0.25 s gives 4.
    robot->PushTheButtonTime = 2.0f;
    ASSERT_FLOAT_EQ(robot->View->ActionCache().Length(), 1.0f);
    robot->OnPushTheButton.Raise(nullptr);
    EXPECT_TRUE(Clips().IsPlaying("FatBotAction"));
    EXPECT_FLOAT_EQ(Clips().Speed("FatBotAction"), 0.5f);
    EXPECT_TRUE(Clips().isFading());
    Frames(16);
    EXPECT_NEAR(Clips().Weight("FatBotAction"), 1.0f, 1e-5f) << "faded in within a quarter second";
    robot->InsertKeyTime = 0.25f;
    robot->OnInsertKey.Raise(nullptr);
    EXPECT_FLOAT_EQ(Clips().Speed("FatBotAction"), 4.0f);
}

// A stop changes no clip; the next clip comes with the next event.
TEST_F(FatBotViewTest, OnlyAStartOfWalkingCrossFadesToTheWalk) {
    Up();
    ASSERT_TRUE(Clips().IsPlaying("FatBotIdle"));
    robot->Strategy()->SetManualMove(false);
    robot->Strategy()->StopMoving();
    EXPECT_TRUE(Clips().IsPlaying("FatBotIdle"));
    EXPECT_FALSE(Clips().isFading());
    robot->Strategy()->SetManualMove(true);
    robot->Strategy()->StartMoving();
    EXPECT_TRUE(Clips().IsPlaying("FatBotMove"));
    robot->Strategy()->SetManualMove(false);
    robot->Strategy()->StopMoving();
    EXPECT_TRUE(Clips().IsPlaying("FatBotMove"));
    robot->OnIdle.Raise();
    EXPECT_TRUE(Clips().IsPlaying("FatBotIdle"));
}

// A turn of the walk controller plays the clockwise turn for a robot facing left, the other for one facing
// right.
TEST_F(FatBotViewTest, AControllerTurnPlaysTheTurnClipOfTheFacing) {
    Up();
    for (const auto& [flip, clip] : {std::pair{Flip2::Yes, "FatBotRotateClockwise"},
                                     std::pair{Flip2::No, "FatBotRotateAntiClockwise"}}) {
        // The clip is chosen from the facing at the moment the turn starts, so the facing is set
        // first.
        robot->SetOrientation(Nodus::Orientation2(robot->Orientation().Rotation, flip));
        robot->Strategy()->StartRotate();
        EXPECT_TRUE(Clips().IsPlaying(clip)) << clip;
    }
}

TEST_F(FatBotViewTest, ADepthMoveCarriesTheFigureToThePointOverItsTime) {
    Up();
    const Host::Vector3 from = Figure().position();
    robot->OnMoveToDepth.Raise(from + Host::Vector3(0.0f, 0.0f, 2.0f), 1.0f);
    // 32 frames are half of the 1 s move, so the figure has covered 1 of the 2 units. The 40
    // frames further down run past the end and show that it stops at the point.
    Frames(32);
    EXPECT_NEAR(Figure().position().z, from.z + 1.0f, 0.05f);
    EXPECT_LT(Degrees(Figure().rotation(), -90.0f), 1e-2f) << "turned to the depth within the first 30 %";
    Frames(40);
    EXPECT_NEAR(Figure().position().z, from.z + 2.0f, 0.05f);
    EXPECT_FLOAT_EQ(robot->Depth(), 0.0f) << "only the view moved";
}

TEST_F(FatBotViewTest, TheCutSceneDoubleSpeaksInTheRobotsColourAndActsOutNothing) {
    Up();
    Host::SceneObject* object = Host::SceneObject::Create("Double", &level->transform());
    auto* fake = object->AddComponent<Models::Mobs::FakeFatBotModel>();
    fake->ModelTransform = &object->transform();
    fake->SpeakEffectReference = robot->View->SpeakEffect;
    // The missing anchor stops the first awake; once it is set, the same object can be awakened
    // again.
    EXPECT_THROW(fake->ManagedAwake(), Nodus::NullReferenceException) << "not without its anchor";
    fake->SpeechAnchor = &Host::SceneObject::Create("Mouth", &object->transform())->transform();
    fake->ManagedAwake();
    Assets::Scripts::Effects::BubbleSpeakEffect* bubble = fake->GetSpeakEffect();
    ASSERT_NE(bubble, nullptr);
    // The double speaks through its own copy of the robot's effect, so the two bubbles do not
    // interfere. The copy sits in a holder named after the double, under the double's anchor, and
    // its root is the double itself.
    EXPECT_NE(bubble, robot->View->SpeakEffect);
    EXPECT_EQ(bubble->Root, &object->transform());
    EXPECT_EQ(bubble->transform().parent()->sceneObject().name(), "SpeakEffectClone_Double");
    EXPECT_EQ(bubble->transform().parent()->parent(), fake->SpeechAnchor);
    EXPECT_EQ(fake->GetColor(), FatBotModel::DialogBorderColor);
    EXPECT_THROW(fake->MakeSomething(Common::SpeechActorActions::Take, nullptr),
                 Nodus::NotImplementedException);
    fake->SetActive(false);
    EXPECT_FALSE(fake->GetActive());
}

} // namespace
} // namespace FatBotTests
