/*
 * Runs the hero's motion routines (landing, turning, walking) inside a started level and checks
 * how many frames they take, which events they raise and how the hero faces at each point. The
 * fixture subscribes to the hero's flip and rotate events and records them in the journal, with
 * times and points alongside, so a test can measure the gap between a start and its end. Further
 * tests cover the debug teleport's cycle and the speech bubbles of the hero and its double, which
 * use little of that recording.
 */
#include "InteractionFixture.h"

#include "game/effects/AudioSourceExtended.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/levelobjects/models/heromisc/FakeHeroModel.h"
#include "game/levelobjects/models/heromisc/HeroDebug.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"
#include "game/levelobjects/views/HeroView.h"
#include "host/audio/AudioSource.h"
#include "host/core/Lifecycle.h"
#include "nodus/base/Exceptions.h"

namespace InteractionTests {
namespace HeroMotionsTests {
namespace {

using Nodus::Flip2;
// The timing tolerances are multiples of this, since the fixture advances one fixed step per frame
// and can only observe changes at frame boundaries.
constexpr float Frame = Nodus::Step::DeltaTime;

class HeroMotionsTest : public InteractionTest {
protected:
    void SetUp() override {
        Load();
        Start();
        hero->OnStartFlip.Add([this](Host::Vector3 point) { Note("start flip", point); });
        // The facing is captured inside the handler because that is the only moment that shows
        // whether a routine turns the hero before or after raising its end event.
        hero->OnEndFlip.Add([this](Host::Vector3 point) {
            Note("end flip", point);
            flipAtEnd = hero->Orientation().Flip;
        });
        hero->OnStartRotate.Add([this](Host::Vector3 point) { Note("start rotate", point); });
        hero->OnEndRotate.Add([this] { Note("end rotate", {}); });
        Frames(2);
    }

    // All three lists grow together here, but the inherited handlers add journal entries without a
    // point, and "ready" entries without a time either. An index is shared between the lists only
    // while flip and rotate entries are alone in the journal, so tests compare the whole journal
    // before indexing.
    void Note(const std::string& what, const Host::Vector3& point) {
        journal.push_back(what);
        times.push_back(Now());
        points.push_back(point);
    }

    // Runs the routine on the hero until it ends; the frames it took.
    int RunToEnd(Host::Routine routine, int limit = 200) {
        // A routine that finishes within StartRoutine never enters the loop and yields 0. Reaching
        // the limit fails the test even if the routine ends on that very frame.
        Host::RoutineHandle handle = hero->StartRoutine(std::move(routine));
        int frames = 0;
        while (hero->IsRoutineRunning(handle) && frames < limit) {
            Frames(1);
            ++frames;
        }
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_LT(frames, limit);
        return frames;
    }

    void Face(Flip2 flip) { hero->SetOrientation(Nodus::Orientation2(hero->Orientation().Rotation, flip)); }

    std::vector<Host::Vector3> points;
    Flip2 flipAtEnd = Flip2::No;
};

TEST_F(HeroMotionsTest, WaitForLandingEndsInTheFrameOfAStandingHero) {
    ASSERT_FALSE(hero->Freefall());
    EXPECT_EQ(RunToEnd(hero->WaitForLanding()), 0);
}

TEST_F(HeroMotionsTest, WaitForLandingWaitsForTheGroundAndThenTheTimeAfter) {
    hero->SetPosition({6.0f, 4.0f});
    Frames(2);
    ASSERT_TRUE(hero->Freefall());
    float landed = -1.0f;
    Host::RoutineHandle handle = hero->StartRoutine(hero->WaitForLanding(0.25f));
    for (int i = 0; i < 300 && hero->IsRoutineRunning(handle); ++i) {
        Frames(1);
        // Negative means not landed yet, so only the first frame on the ground is recorded and
        // later frames leave it alone.
        if (landed < 0.0f && !hero->Freefall()) landed = Now();
    }
    ASSERT_GE(landed, 0.0f);
    EXPECT_FALSE(hero->IsRoutineRunning(handle));
    EXPECT_NEAR(Now() - landed, 0.25f, 2 * Frame);
}

TEST_F(HeroMotionsTest, SetReversalTurnsAfterItsEventsOrNotAtAll) {
    Face(Flip2::Yes);
    // Already facing the requested way, the routine ends without a frame and without events;
    // RotateTo differs here and raises both.
    EXPECT_EQ(RunToEnd(hero->SetReversal(Flip2::Yes)), 0);
    EXPECT_TRUE(journal.empty());

    // Facing right, a turn to the left is a half turn: half a second between the events, the facing after.
    Face(Flip2::No);
    const Host::Vector3 at = hero->transform().position();
    RunToEnd(hero->SetReversal(Flip2::Yes));
    ASSERT_EQ(journal, (std::vector<std::string>{"start flip", "end flip"}));
    EXPECT_NEAR(times[1] - times[0], 0.5f, 2 * Frame);
    // The start event carries a point one unit to the left of the hero, the side it is about to
    // face.
    EXPECT_FLOAT_EQ(points[0].x, at.x - 1.0f);
    // The end event comes while the hero still has its old facing, and the flip follows it. No is
    // also the field's initial value, so it is the journal check above that proves the handler
    // ran.
    EXPECT_EQ(flipAtEnd, Flip2::No);
    EXPECT_EQ(hero->Orientation().Flip, Flip2::Yes);
}

TEST_F(HeroMotionsTest, RotateToAFlipAlwaysRaisesBothEventsAndTurnsBeforeTheEnd) {
    Face(Flip2::Yes);
    EXPECT_LE(RunToEnd(hero->RotateTo(Flip2::Yes)), 1);
    ASSERT_EQ(journal, (std::vector<std::string>{"start flip", "end flip"}));
    EXPECT_NEAR(times[1] - times[0], 0.0f, Frame);
    EXPECT_EQ(flipAtEnd, Flip2::Yes);

    // Both lists are emptied so that indexes 0 and 1 below refer to the second turn.
    journal.clear();
    times.clear();
    RunToEnd(hero->RotateTo(Flip2::No));
    EXPECT_NEAR(times[1] - times[0], 0.5f, 2 * Frame);
    EXPECT_EQ(flipAtEnd, Flip2::No);
}

TEST_F(HeroMotionsTest, RotateToAPointWaitsItsTurnAndKeepsTheFacing) {
    Face(Flip2::No);
    const Host::Vector3 at = hero->transform().position();
    // A quarter turn towards a point straight behind the screen.
    RunToEnd(hero->RotateTo(at + Host::Vector3(0.0f, 3.0f, 2.0f)));
    ASSERT_EQ(journal, (std::vector<std::string>{"start rotate", "end rotate"}));
    // The target differs from the hero in height and depth only. Height does not count, which
    // leaves a 90 degree turn: half of the 0.5 seconds a half turn takes.
    EXPECT_NEAR(times[1] - times[0], 0.25f, 2 * Frame);
    EXPECT_EQ(hero->Orientation().Flip, Flip2::No);
    // Two units behind a hero facing right is a half turn, and the five units of height do not
    // change the time.
    EXPECT_FLOAT_EQ(HeroInteraction::CalculateRotationTime(hero->transform(), at + Host::Vector3(-2.0f, 5.0f, 0.0f)),
                    0.5f);
    EXPECT_FLOAT_EQ(HeroInteraction::CalculateRotationTime(hero->transform(), at), 0.0f);
}

TEST_F(HeroMotionsTest, GetFlipLooksRightOnlyForADestinationOnTheRight) {
    const Host::Vector3 at{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(HeroMisc::HeroModel::GetFlip(at, at), Flip2::Yes);
    EXPECT_EQ(HeroMisc::HeroModel::GetFlip(at, at + Host::Vector3(0.5f, 4.0f, 0.0f)), Flip2::No);
    EXPECT_EQ(HeroMisc::HeroModel::GetFlip(at, at + Host::Vector3(-0.5f, 0.0f, 0.0f)), Flip2::Yes);
    // Only x decides, and equal x counts as left whatever the height.
    EXPECT_EQ(HeroMisc::HeroModel::GetFlip(at, at + Host::Vector3(0.0f, 1.0f, 0.0f)), Flip2::Yes);
}

TEST_F(HeroMotionsTest, MoveToWalksByHandUntilWithinTolerance) {
    // The walk's destination is the goal plus the offset: (20 - 13.5, 9 - 7.5) = (6.5, 1.5).
    auto& goal = Place<Models::Static::Interactive::ButtonModel>("interactive/ButtonModel", "Goal", 20.0f, 9.0f);
    int moveEvents = 0;
    hero->Strategy()->OnMoveStateChanged.Add([&] { ++moveEvents; });
    hero->MoveSpeed->Set(2.5f);
    Host::RoutineHandle handle =
        hero->StartRoutine(hero->MoveTo(&goal, Nodus::Vector2f(-13.5f, -7.5f), 0.25f));
    // The state has already changed before any frame runs, as the routine starts at once.
    EXPECT_EQ(moveEvents, 1);
    EXPECT_TRUE(Bool("ManualMove"));
    Frames(5);
    EXPECT_TRUE(hero->IsRoutineRunning(handle));
    // Moved within the tolerance, the routine ends and hands the hero back.
    hero->SetPosition({6.4f, 1.5f});
    // At x = 6.4 the hero is 0.1 from the destination, inside the 0.25 tolerance.
    Frames(2);
    EXPECT_FALSE(hero->IsRoutineRunning(handle));
    EXPECT_EQ(moveEvents, 2);
    EXPECT_FALSE(Bool("ManualMove"));
}

TEST_F(HeroMotionsTest, ElevenTeleportsOverTenPlacesVisitTheFirstTwice) {
    // SetUp has already started a level, and objects must be placed before Start, so the level is
    // loaded afresh.
    TearDownLevel();
    Load();
    for (int i = 0; i < 10; ++i)
        Place<Models::Static::Interactive::ButtonModel>("interactive/ButtonModel", "Button" + std::to_string(i),
                                                        10.0f + static_cast<float>(i), 8.0f);
    Start();
    HeroMisc::HeroDebug& debug = *hero->Debug;
    ASSERT_EQ(debug.Objects().size(), 10u);
    std::vector<float> visited;
    for (int i = 0; i < 11; ++i) {
        debug.TeleportToNextSignificantObject();
        visited.push_back(hero->Position().X);
    }
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(visited[static_cast<std::size_t>(i)], 10.0f + static_cast<float>(i));
    // The eleventh teleport wraps round to the first button at x = 10.
    EXPECT_FLOAT_EQ(visited[10], 10.0f);
}

TEST_F(HeroMotionsTest, TheHeroAndItsDoubleSpeakThroughTheirBubbles) {
    EXPECT_EQ(hero->GetSpeechAnchor(), hero->View->SpeechAnchor);
    ASSERT_NE(hero->GetSpeakEffect(), nullptr);
    EXPECT_EQ(hero->GetSpeakEffect()->Root, &hero->transform());
    EXPECT_EQ(hero->GetColor(), HeroMisc::HeroModel::DialogBorderColor);
    EXPECT_EQ(RunToEnd(hero->MakeSomething(Common::SpeechActorActions::Take, this)), 1);

    Host::SceneObject* effectTemplate = Host::SceneObject::Create("Bubble");
    auto* effect = effectTemplate->AddComponent<Assets::Scripts::Effects::BubbleSpeakEffect>();
    Host::SceneObject* talk = Host::SceneObject::Create("Talk", &effectTemplate->transform());
    talk->AddComponent<Host::AudioSource>();
    effect->Talk = talk->AddComponent<Assets::Scripts::Effects::AudioSourceExtended>();
    Host::SceneObject* fakeObject = Host::SceneObject::Create("Fake", &level->transform());
    auto* fake = fakeObject->AddComponent<HeroMisc::FakeHeroModel>();
    fake->SpeakEffectReference = effect;
    fake->SpeechAnchor = &Host::SceneObject::Create("Anchor", &fakeObject->transform())->transform();
    fake->ModelTransform = &fakeObject->transform();
    // The double builds its own bubble from the template here, so the template, anchor and model
    // transform are assigned first.
    fake->ManagedAwake();

    Host::Transform* clone = fake->SpeechAnchor->Find("SpeakEffectClone_Fake");
    ASSERT_NE(clone, nullptr);
    Assets::Scripts::Effects::BubbleSpeakEffect* bubble = fake->GetSpeakEffect();
    ASSERT_NE(bubble, nullptr);
    EXPECT_NE(bubble, effect);
    // The named clone is a holder, with the copied effect as its child.
    EXPECT_EQ(&bubble->transform().parent()->sceneObject(), &clone->sceneObject());
    EXPECT_EQ(bubble->Root, &fakeObject->transform());
    ASSERT_NE(bubble->Talk, nullptr);
    EXPECT_NE(bubble->Talk, effect->Talk);
    // In the template the talk object sits beneath the effect, while in the copy it hangs directly
    // from the holder, and the copied effect refers to its own talk source.
    EXPECT_EQ(&bubble->Talk->transform().parent()->sceneObject(), &clone->sceneObject());
    bubble->Activate("Hello");
    EXPECT_EQ(bubble->Text(), "Hello");
    // Speaking through the copy must leave the shared template untouched.
    EXPECT_EQ(effect->Activations(), 0);
    EXPECT_EQ(fake->GetColor(), HeroMisc::HeroModel::DialogBorderColor);
    EXPECT_THROW(fake->MakeSomething(Common::SpeechActorActions::Take, this), Nodus::NotImplementedException);
    // The template was not created under the level, so the test destroys it itself.
    Host::Destroy(effectTemplate);
}

} // namespace
} // namespace HeroMotionsTests
} // namespace InteractionTests
