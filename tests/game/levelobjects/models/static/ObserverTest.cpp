#include "../heromisc/InteractionFixture.h"

#include "game/effects/AudioSourceExtended.h"
#include "game/levelobjects/models/static/observers/ObserverModels.h"
#include "game/levelobjects/views/ObserverViews.h"
#include "host/core/SceneObject.h"
#include "nodus/physics/PxBody.h"

#include <cmath>

namespace ObserverTests {

using namespace InteractionTests;
using Models::Static::ObserverFrontModel;
using Models::Static::ObserverModelBase;
using Models::Static::ObserverSideModel;

class ObserverTest : public InteractionTest {
protected:
    // The hero stands at (6, 1.5), its box 0.8 wide: an observer at x 5.3 holds it in its 2 x 2 area, and its
    // probe, swinging half a unit either way, reaches it only on the far side of the swing (sin below -0.57).
    template <class T> T& PlaceObserver(const std::string& path, float x, float y) {
        T& observer = Place<T>(path, "Observer", x, y);
        Listen(observer.StartOfContactPort, "Observer.Start");
        Listen(observer.EndOfContactPort, "Observer.End");
        return observer;
    }

    // The steps of the level at which the entry was journalled; the clock moves on after a step's delivery.
    std::vector<int> StepsOf(const std::string& entry) const {
        std::vector<int> steps;
        std::size_t timed = 0;
        for (const std::string& seen : journal) {
            const bool hasTime = seen.rfind("state ", 0) == 0 || seen.rfind("port ", 0) == 0;
            if (seen == entry && timed < times.size())
                steps.push_back(static_cast<int>(std::lround(times[timed] * 64.0f)) + 1);
            if (hasTime) ++timed;
        }
        return steps;
    }

    std::vector<std::string> Ports() const {
        std::vector<std::string> seen;
        for (const std::string& entry : journal)
            if (entry.rfind("port ", 0) == 0) seen.push_back(entry.substr(5));
        return seen;
    }

    int Step() const { return level->Step()->Frame(); }

    void MoveHero(float x, float y) {
        hero->SetPosition({x, y});
        hero->UpdatePosition();
    }
};

TEST_F(ObserverTest, TheSweepStartsOnceWhenItReachesTheHeroAndEndsOnceWhenItHasPassed) {
    Load();
    auto& observer = PlaceObserver<ObserverFrontModel>("static/ObserverFrontModel", 5.3f, 1.5f);
    Start();
    FramesUntil("port Observer.Start", 300);
    // Only the End of the enable came before, while the hero was in the area all along.
    EXPECT_EQ(StepsOf("port Observer.End"), std::vector<int>{1});
    EXPECT_EQ(observer.Count(), 1);
    const int start = StepsOf("port Observer.Start").front();
    // sin(0.05 n) first below -0.569 at n = 75.
    EXPECT_NEAR(start, 75, 1);
    Frames(130);

    const std::vector<int> starts = StepsOf("port Observer.Start");
    const std::vector<int> ends = StepsOf("port Observer.End");
    ASSERT_EQ(starts.size(), 2u);
    ASSERT_EQ(ends.size(), 2u);
    // Back above -0.569 at n = 114.
    EXPECT_NEAR(ends[1], 114, 1);
    // A full swing is 2 pi / 0.05 = 125.7 steps.
    EXPECT_GE(starts[1] - starts[0], 125);
    EXPECT_LE(starts[1] - starts[0], 126);
    EXPECT_EQ(Ports(), (std::vector<std::string>{"Observer.End", "Observer.Start", "Observer.End",
                                                 "Observer.Start"}));
    EXPECT_NEAR(observer.Angle, std::sin(observer.mCounter) * 0.5235988f, 1e-6f);
}

TEST_F(ObserverTest, LeavingTheAreaEndsAtOnceOnlyWhileDetected) {
    Load();
    auto& observer = PlaceObserver<ObserverFrontModel>("static/ObserverFrontModel", 5.3f, 1.5f);
    Start();
    FramesUntil("port Observer.Start", 300);
    ASSERT_TRUE(observer.Detecting());
    // Onto the room's step, far from the area.
    const int left = Step() + 1;
    MoveHero(15.0f, 2.5f);
    Frames(1);
    EXPECT_EQ(StepsOf("port Observer.End"), (std::vector<int>{1, left}));
    EXPECT_EQ(observer.Count(), 0);

    // Back in while the probe is on the near side, and out again before it comes round.
    journal.clear();
    times.clear();
    for (int i = 0; i < 200 && std::sin(observer.mCounter) < 0.5f; ++i) Frames(1);
    MoveHero(6.0f, 1.5f);
    Frames(2);
    EXPECT_EQ(observer.Count(), 1);
    ASSERT_FALSE(observer.Detecting());
    MoveHero(15.0f, 2.5f);
    Frames(300);
    EXPECT_TRUE(Ports().empty()) << Ports().front();
}

TEST_F(ObserverTest, AnEmptyWatchListNeverStarts) {
    Load();
    auto& observer = PlaceObserver<ObserverFrontModel>("static/ObserverFrontModel", 5.3f, 1.5f);
    observer.mLabels.clear();
    Start();
    Frames(300);
    EXPECT_EQ(Ports(), std::vector<std::string>{"Observer.End"});
    EXPECT_EQ(observer.Count(), 0);
}

TEST_F(ObserverTest, OffEndsADetectionAndStopsTheSwingWhichOnResumes) {
    Load();
    auto& observer = PlaceObserver<ObserverFrontModel>("static/ObserverFrontModel", 5.3f, 1.5f);
    auto& view = *observer.sceneObject().GetComponent<Assets::Scripts::LevelObjects::Views::ObserverFrontView>();
    // Set back from the walking depth; its sound is brought back to it.
    observer.transform().SetPosition({5.3f, 1.5f, 0.5f});
    Start();
    EXPECT_FLOAT_EQ(view.Sound->localPosition().z, -0.5f);
    FramesUntil("port Observer.Start", 300);
    ASSERT_TRUE(observer.Detecting());
    const float eyeDegrees = observer.Angle * 180.0f / 3.14159265f;
    EXPECT_NEAR(view.Eye->transform().localEulerAngles().y, eyeDegrees < 0 ? eyeDegrees + 360.0f : eyeDegrees,
                0.01f);

    const int off = Step() + 1;
    observer.OffPort->Execute();
    Frames(1);
    EXPECT_EQ(StepsOf("port Observer.End").back(), off);
    EXPECT_FALSE(observer.Work);
    EXPECT_FALSE(view.Eye->activeSelf());
    EXPECT_FALSE(view.WorkSound->IsPlaying());
    const float phase = observer.mCounter;
    Frames(200);
    EXPECT_EQ(observer.mCounter, phase);
    EXPECT_EQ(Count("port Observer.Start"), 1);

    observer.OnPort->Execute();
    Frames(2);
    EXPECT_TRUE(observer.Work);
    EXPECT_TRUE(view.Eye->activeSelf());
    EXPECT_TRUE(view.WorkSound->IsPlaying());
    // One step of the swing after the delivery; the probe is still on the hero, so it starts again.
    EXPECT_NEAR(observer.mCounter, phase + 0.05f, 1e-5f);
    EXPECT_EQ(Count("port Observer.Start"), 2);
}

TEST_F(ObserverTest, TheSideObserverCastsItsRayDownFromItsWallAndSeesTheHeroUnderIt) {
    Load();
    // Its ray begins at the bottom middle of its first wall, 0.25 below its place.
    auto& observer = PlaceObserver<ObserverSideModel>("static/ObserverSideModel", 6.0f, 3.3f);
    Start();
    EXPECT_NEAR(observer.BeginPoint().X, 6.0f, 1e-6f);
    EXPECT_NEAR(observer.BeginPoint().Y, 3.05f, 1e-6f);
    ASSERT_NE(observer.Wall1(), nullptr);
    ASSERT_NE(observer.Wall2(), nullptr);
    EXPECT_EQ(observer.Wall1()->GlobalBounds.MinY, 3.05f);
    Frames(1);
    // Straight down at the start of the swing.
    EXPECT_EQ(Ports(), (std::vector<std::string>{"Observer.End", "Observer.Start"}));
    Frames(125);
    // Swung off the hero and back over it on each side: two detections in a full swing.
    EXPECT_EQ(Count("port Observer.Start"), 3);
    EXPECT_EQ(Count("port Observer.End"), 3);
}

} // namespace ObserverTests
