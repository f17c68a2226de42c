#include "PxTestSupport.h"

#include "nodus/base/Segment2f.h"
#include "nodus/physics/IPxObserver.h"

#include "AllocCounter.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace PxTest {
namespace {

using testing::ElementsAre;

// Writes down every report as a line: what a physics viewer would be sent.
class Recorder : public IPxObserver {
public:
    bool watching = true;
    mutable int asked = 0;
    std::vector<std::string> lines;

    bool Watching() const override {
        ++asked;
        return watching;
    }
    void OnBodyCreated(const PxBody& body) override { Body("create", body); }
    void OnBodyChanged(const PxBody& body) override { Body("change", body); }
    void OnBodyDestroyed(const PxBody& body) override { Body("destroy", body); }
    void OnAreaCast(const Bounds2f& b) override {
        Line() << "area " << b.MinX << ',' << b.MinY << ' ' << b.MaxX << ',' << b.MaxY;
    }
    void OnRayCast(const Segment2f& s) override {
        Line() << "ray " << s.Point1.X << ',' << s.Point1.Y << ' ' << s.Point2.X << ',' << s.Point2.Y;
    }
    void OnEndFrame() override { lines.emplace_back("end"); }
    void OnDebug(bool on) override { lines.emplace_back(on ? "debug on" : "debug off"); }
    void OnUpdate(bool work) override { lines.emplace_back(work ? "update" : "update held"); }

    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    struct Writer {
        std::vector<std::string>& lines;
        std::ostringstream text;
        ~Writer() { lines.push_back(text.str()); }
        template <typename T> Writer& operator<<(const T& value) {
            text << value;
            return *this;
        }
    };
    Writer Line() { return Writer{lines, {}}; }
    void Body(const char* kind, const PxBody& body) {
        Line() << kind << ' ' << body.Id << ' ' << body.Position().X << ',' << body.Position().Y << " layer "
               << static_cast<std::int32_t>(body.Layer());
    }
};

// A trigger and a box, stepped, cast over, moved by a setter and destroyed: the reports come in the order
// a viewer has to apply them, with each body's values at that moment.
TEST(PxObserver, SeesBodiesCastsAndStepsAsTheyHappen) {
    PxWorld w;
    Recorder rec;
    w.scene.AddObserver(rec);
    w.scene.SetDebug(true);
    w.scene.SetDebug(true);
    EXPECT_THAT(rec.Take(), ElementsAre("debug on"));

    PxBody* trigger = w.Trigger(Bounds2f(2.0f, 0.0f, 3.0f, 1.0f));
    // A solid body looks for the triggers it lands in; that scan is a reported cast.
    PxBody* box = w.Solid(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), PxLayer::Hero);
    EXPECT_THAT(rec.Take(), ElementsAre("create 1 2,0 layer 2", "area 0,0 1,1", "create 2 0,0 layer 36"));

    box->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
    w.Step();
    // The trigger joined the update list first; the box's own collision cast is not reported.
    EXPECT_THAT(rec.Take(), ElementsAre("area 2,0 3,1", "change 1 2,0 layer 2", "change 2 0.125,0 layer 36",
                                        "end", "update"));

    w.scene.RayCast(Vector2f(0.5f, 0.5f), Vector2f(5.0f, 0.5f), nullptr);
    w.scene.RayCast(Vector2f(0.5f, 0.5f), Vector2f(0.5f, 0.5f), nullptr);
    w.scene.RayCast(Vector2f(0.5f, 0.5f), Vector2f(5.0f, 0.5f), nullptr, false);
    w.scene.AreaCast(Bounds2f(0.0f, 0.0f, 4.0f, 1.0f), nullptr, false);
    w.scene.HitCast(box, nullptr, Direction2::Right);
    w.scene.Update(false);
    EXPECT_THAT(rec.Take(), ElementsAre("ray 0.5,0.5 5,0.5", "area 1.125,0 1.14062,1", "update held"));

    box->SetPosition(Vector2f(4.0f, 0.0f));
    w.scene.DestroyBody(box);
    w.scene.DestroyBody(trigger);
    // The last body's going closes a frame; the scene's teardown closes debugging.
    EXPECT_THAT(rec.Take(), ElementsAre("change 2 4,0 layer 36", "destroy 2 4,0 layer 36",
                                        "destroy 1 2,0 layer 2", "end"));
    w.scene.Dispose();
    EXPECT_THAT(rec.Take(), ElementsAre("debug off"));
    EXPECT_FALSE(w.scene.Debug());
}

// Casts are reported only in debug mode, bodies and casts only while the observer watches; frame ends and
// updates always reach an attached observer.
TEST(PxObserver, ReportsOnlyWhatIsWatched) {
    struct Case {
        const char* name;
        bool debug;
        bool watching;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"DebugAndWatching", true, true, {"change 1 0.125,0 layer 36", "end", "update", "area 0,0 2,1"}},
        {"NoViewer", true, false, {"end", "update"}},
        {"NoDebug", false, true, {"change 1 0.125,0 layer 36", "end", "update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PxWorld w;
        PxBody* body = w.Solid(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), PxLayer::Hero);
        w.scene.SetDebug(c.debug);
        Recorder rec;
        rec.watching = c.watching;
        w.scene.AddObserver(rec);
        body->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
        w.Step();
        w.scene.AreaCast(Bounds2f(0.0f, 0.0f, 2.0f, 1.0f), nullptr);
        w.scene.Update(false);
        std::vector<std::string> expected = c.lines;
        expected.emplace_back("update held");
        EXPECT_EQ(rec.lines, expected);
        EXPECT_GT(rec.asked, 0);

        w.scene.RemoveObserver(rec);
        body->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
        w.Step();
        EXPECT_EQ(rec.lines, expected);
    }
}

// Every observer attached sees the same reports; one taken off sees no more, the others go on.
TEST(PxObserver, AttachedObserversSeeTheSameAndLeaveApart) {
    PxWorld w;
    Recorder first;
    Recorder second;
    EXPECT_TRUE(w.scene.AddObserver(first));
    EXPECT_TRUE(w.scene.AddObserver(second));
    EXPECT_FALSE(w.scene.AddObserver(first));
    EXPECT_EQ(w.scene.Observers().Count(), 2u);
    w.scene.SetDebug(true);
    PxBody* box = w.Solid(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), PxLayer::Hero);
    box->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
    w.Step();
    w.scene.RayCast(Vector2f(0.5f, 0.5f), Vector2f(5.0f, 0.5f), nullptr);
    const std::vector<std::string> seen{"debug on", "area 0,0 1,1", "create 1 0,0 layer 36",
                                        "change 1 0.125,0 layer 36", "end", "update", "ray 0.5,0.5 5,0.5"};
    EXPECT_EQ(first.Take(), seen);
    EXPECT_EQ(second.Take(), seen);

    EXPECT_TRUE(w.scene.RemoveObserver(first));
    EXPECT_FALSE(w.scene.RemoveObserver(first));
    box->SetPosition(Vector2f(4.0f, 0.0f));
    w.scene.Update(false);
    EXPECT_TRUE(first.lines.empty());
    EXPECT_THAT(second.Take(), ElementsAre("change 1 4,0 layer 36", "update held"));
}

// An observer taken off while the scene reports a step's end still gets that report, and none after it; the
// others keep theirs.
TEST(PxObserver, TakingAnObserverOffDuringAReportCountsFromTheNext) {
    class Remover : public Recorder {
    public:
        std::function<void()> atEnd;
        void OnEndFrame() override {
            Recorder::OnEndFrame();
            if (atEnd) std::exchange(atEnd, nullptr)();
        }
    };
    struct Case {
        const char* name;
        bool removerGoes;
        bool otherGoes;
        std::vector<std::string> remover;
        std::vector<std::string> other;
    };
    const std::vector<std::string> stepEnd{"change 1 0.125,0 layer 36", "end"};
    const std::vector<std::string> twoSteps{"change 1 0.125,0 layer 36", "end", "update",
                                            "change 1 0.25,0 layer 36", "end", "update"};
    const std::vector<Case> cases{
        {"Itself", true, false, stepEnd, twoSteps},
        {"TheOther", false, true, twoSteps, stepEnd},
        {"Both", true, true, stepEnd, stepEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PxWorld w;
        PxBody* box = w.Solid(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), PxLayer::Hero);
        Remover remover;
        Recorder other;
        w.scene.AddObserver(remover);
        w.scene.AddObserver(other);
        remover.atEnd = [&] {
            if (c.removerGoes) w.scene.RemoveObserver(remover);
            if (c.otherGoes) w.scene.RemoveObserver(other);
        };
        box->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
        w.Step();
        box->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
        w.Step();
        EXPECT_EQ(remover.lines, c.remover);
        EXPECT_EQ(other.lines, c.other);
        EXPECT_EQ(w.scene.Observers().Count(), c.removerGoes && c.otherGoes ? 0u : 1u);
    }
}

// A walker on a floor past a trigger in a scene in debug mode, stepped, cast from and placed back.
struct WarmWalk {
    PxWorld w;
    PxBody* walker = nullptr;

    WarmWalk() {
        w.scene.SetDebug(true);
        w.Floor(-4, 4);
        walker = w.Solid(Bounds2f(-3.0f, 0.0f, -2.2f, 1.2f), PxLayer::Hero);
        w.contacts.reserve(4096);
        w.Trigger(Bounds2f(0.0f, 0.0f, 0.5f, 2.0f));
    }

    void Run(int steps) {
        for (int i = 0; i < steps; ++i) {
            walker->AddGlobalSpeed(Vector2f(4.0f, -8.0f));
            w.Step();
            w.scene.RayCast(walker->Position(), Vector2f(4.0f, 0.5f), nullptr);
            w.scene.AreaCast(walker->GlobalBounds, nullptr);
        }
        walker->SetPosition(Vector2f(-3.0f, 0.0f));
    }
};

// Without an observer, a scene in debug mode builds nothing for viewers: once its pools are warm, steps,
// casts and setters allocate nothing.
TEST(PxObserver, NoneAttachedCostsNothing) {
    WarmWalk walk;
    walk.Run(128);
    const Bench::AllocationScope allocations;
    walk.Run(128);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_FALSE(walk.w.contacts.empty());
}

// Two observers attached to a warm scene in debug mode are told of every body, cast and step without an
// allocation.
TEST(PxObserver, AttachedObserversCostNoAllocation) {
    struct Counter final : IPxObserver {
        std::int64_t reports = 0;
        bool Watching() const override { return true; }
        void OnBodyCreated(const PxBody&) override { ++reports; }
        void OnBodyChanged(const PxBody&) override { ++reports; }
        void OnBodyDestroyed(const PxBody&) override { ++reports; }
        void OnAreaCast(const Bounds2f&) override { ++reports; }
        void OnRayCast(const Segment2f&) override { ++reports; }
        void OnEndFrame() override { ++reports; }
        void OnDebug(bool) override { ++reports; }
        void OnUpdate(bool) override { ++reports; }
    };
    WarmWalk walk;
    Counter first;
    Counter second;
    walk.w.scene.AddObserver(first);
    walk.w.scene.AddObserver(second);
    walk.Run(128);
    const std::int64_t before = first.reports;
    const Bench::AllocationScope allocations;
    walk.Run(128);
    EXPECT_EQ(allocations.Count(), 0u);
    // At least an end, an update and two casts per step.
    EXPECT_GE(first.reports - before, 4 * 128);
    EXPECT_EQ(second.reports, first.reports);
    EXPECT_FALSE(walk.w.contacts.empty());
}

// A body made and destroyed again and again on a warm scene, while a trigger watches it: neither the making nor
// the destruction allocates once the pools hold what they need.
TEST(PxObserver, AWarmSceneMakesAndDestroysBodiesWithoutAllocating) {
    PxWorld w;
    w.Floor(-4, 4);
    w.contacts.reserve(4096);
    w.Trigger(Bounds2f(-1.0f, 0.0f, 1.0f, 2.0f));
    const auto cycle = [&] {
        for (int i = 0; i < 8; ++i) {
            PxBody* body = w.Solid(Bounds2f(-0.4f, 0.0f, 0.4f, 0.8f), PxLayer::Body);
            w.Step();
            w.Step();
            w.scene.DestroyBody(body);
            w.Step();
        }
    };
    cycle();
    const Bench::AllocationScope allocations;
    cycle();
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_FALSE(w.contacts.empty());
}

} // namespace
} // namespace PxTest
