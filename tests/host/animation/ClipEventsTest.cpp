#include "support/HostFixture.h"

#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationState.h"
#include "host/content/ClassTable.h"
#include "host/content/Resources.h"
#include "host/core/Lifecycle.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace HostTests {
namespace ClipEventTests {
namespace {

// Notes each clip event it receives as "<label>:<operation> <text>".
class Receiver : public Host::SceneComponent {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;
    bool throws = false;
    bool destroysObject = false;
    bool stopsAnimation = false;

    void Step(std::string_view text) {
        journal->push_back(label + ":Step " + std::string(text));
        if (throws) throw std::runtime_error("receiver broke");
        if (destroysObject) Host::DestroyImmediate(&sceneObject());
    }
    void Other(std::string_view text) {
        journal->push_back(label + ":Other " + std::string(text));
        if (stopsAnimation) sceneObject().GetComponent<Host::Animation>()->Stop();
    }
};

class ClipEventsTest : public HostTest {
protected:
    ClipEventsTest() {
        engine.classes()
            .Class<Receiver>("Receiver")
            .Operation("Step", &Receiver::Step)
            .Operation("Other", &Receiver::Other);
        // Frames of an eighth of a second reach the event times exactly.
        engine.loop().SetFrameLength(0.125f);
        walk.SetName("Walk");
        walk.length = 1.0f;
        object = Host::SceneObject::Create("Figure");
        animation = object->AddComponent<Host::Animation>();
        animation->clips = {&walk};
    }

    Receiver& AddReceiver(const std::string& label) {
        auto* receiver = object->AddComponent<Receiver>();
        receiver->journal = &journal;
        receiver->label = label;
        return *receiver;
    }

    // The journal's entries since the last call, with the frame each came in.
    std::vector<std::string> Frames(int count) {
        std::vector<std::string> seen;
        for (int i = 1; i <= count; ++i) {
            journal.clear();
            RunFrames(1);
            for (const std::string& entry : journal) seen.push_back(std::to_string(i) + " " + entry);
        }
        journal.clear();
        return seen;
    }

    Host::AnimationClip walk;
    Host::SceneObject* object = nullptr;
    Host::Animation* animation = nullptr;
};

// Each event is called once, in the frame that reaches its time, on every component beside the animation
// that declares its operation, in component order; an event at the start comes with the first frame, and
// events of one time in the order they were added.
TEST_F(ClipEventsTest, EventsReachTheComponentsBesideTheAnimationOnceInTheFrameThatReachesThem) {
    AddReceiver("A");
    AddReceiver("B");
    walk.SetEvents({{1.0f, "Step", "end"},
                    {0.25f, "Step", "quarter"},
                    {0.0f, "Step", "start"},
                    {0.5f, "Other", "half"},
                    {0.5f, "Step", "half"}});
    ASSERT_TRUE(animation->Play("Walk"));

    EXPECT_EQ(Frames(9),
              (std::vector<std::string>{"1 A:Step start", "1 B:Step start", "2 A:Step quarter",
                                        "2 B:Step quarter", "4 A:Other half", "4 B:Other half",
                                        "4 A:Step half", "4 B:Step half", "8 A:Step end", "8 B:Step end"}));
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_TRUE(Logs(Host::LogKind::Error).empty());
}

// Played backwards from its end the clip reaches its events in reverse; moved by hand, the position it was
// moved to counts as reached; events changed while the clip plays count from the next frame.
TEST_F(ClipEventsTest, BackwardsMovedAndEditedClipsReachTheirEventsAsPlayed) {
    AddReceiver("A");
    walk.SetEvents({{0.0f, "Step", "start"}, {0.25f, "Step", "quarter"}, {0.75f, "Step", "late"}});
    ASSERT_TRUE(animation->Play("Walk"));
    Host::AnimationState* state = animation->GetState("Walk");
    ASSERT_NE(state, nullptr);
    state->speed = -1.0f;
    state->SetNormalizedTime(0.75f);
    EXPECT_EQ(Frames(8), (std::vector<std::string>{"1 A:Step late", "4 A:Step quarter", "6 A:Step start"}));
    EXPECT_FALSE(animation->isPlaying());

    state->speed = 1.0f;
    ASSERT_TRUE(animation->Play("Walk"));
    EXPECT_EQ(Frames(1), std::vector<std::string>{"1 A:Step start"});
    walk.AddEvent({0.5f, "Step", "added"});
    walk.AddEvent({0.125f, "Step", "behind"});
    EXPECT_EQ(Frames(7), (std::vector<std::string>{"1 A:Step quarter", "3 A:Step added", "5 A:Step late"}));
}

// An event nothing beside the animation declares is logged; a receiver that throws is logged and the rest
// still hear the event; one that destroys the object ends the calls at once.
TEST_F(ClipEventsTest, UnreceivedEventsAndFailingReceiversAreLoggedAndPlayGoesOn) {
    Receiver& first = AddReceiver("A");
    AddReceiver("B");
    walk.SetEvents({{0.125f, "Missing", "x"}, {0.25f, "Step", "fails"}});
    first.throws = true;
    ASSERT_TRUE(animation->Play("Walk"));

    EXPECT_EQ(Frames(2), (std::vector<std::string>{"2 A:Step fails", "2 B:Step fails"}));
    const auto errors = Logs(Host::LogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "The event 'Missing' of the clip 'Walk' on 'Figure' has no receiver.");
    ASSERT_EQ(Logs(Host::LogKind::Exception).size(), 1u);
    EXPECT_EQ(Logs(Host::LogKind::Exception)[0].message, "receiver broke");
    EXPECT_TRUE(animation->isPlaying());

    first.throws = false;
    first.destroysObject = true;
    walk.SetEvents({{0.5f, "Step", "last"}});
    const Host::Ref<Host::SceneObject> figure(object);
    EXPECT_EQ(Frames(2), std::vector<std::string>{"2 A:Step last"});
    EXPECT_EQ(figure.get(), nullptr);
}

// The states of the clips held: found by name, one per clip at one address, with the clip's length; none
// for a clip not held.
TEST_F(ClipEventsTest, ClipStatesKeepTheirAddressAndKnowTheirLength) {
    Host::AnimationClip run;
    run.SetName("Run");
    run.length = 0.5f;
    animation->clips.push_back(&run);
    Host::AnimationState* walking = animation->GetState("Walk");
    ASSERT_NE(walking, nullptr);
    EXPECT_EQ(animation->GetState("Walk"), walking);
    EXPECT_EQ(&walking->clip(), &walk);
    EXPECT_EQ(walking->name(), "Walk");
    EXPECT_EQ(walking->length(), 1.0f);
    ASSERT_NE(animation->GetState("Run"), nullptr);
    EXPECT_EQ(animation->GetState("Run")->length(), 0.5f);
    EXPECT_EQ(animation->GetState("Walk"), walking) << "a later state leaves the first where it is";
    EXPECT_EQ(animation->GetState("Missing"), nullptr);

    walking->SetNormalizedTime(0.5f);
    EXPECT_EQ(walking->time, 0.5f);
    EXPECT_EQ(animation->NormalizedTime("Walk"), 0.5f);
    walking->speed = 2.0f;
    EXPECT_EQ(animation->Speed("Walk"), 2.0f);
}

// A looping clip reaches the events of the end it passes, then those from its other end on, in the frame that
// wraps it, either way; a frame that jumps over whole laps raises their events once; one moved by hand past
// its end goes on from its start; an event that stops the clip at its end ends the frame's events there.
TEST_F(ClipEventsTest, LoopingClipsReachTheirEventsOnEveryLap) {
    Receiver& receiver = AddReceiver("A");
    walk.wrapMode = Host::WrapMode::Loop;
    walk.SetEvents({{0.0f, "Step", "start"}, {0.5f, "Step", "half"}, {1.0f, "Other", "end"}});
    ASSERT_TRUE(animation->Play("Walk"));
    EXPECT_EQ(Frames(16), (std::vector<std::string>{"1 A:Step start", "4 A:Step half", "8 A:Other end",
                                                    "8 A:Step start", "12 A:Step half", "16 A:Other end",
                                                    "16 A:Step start"}));
    EXPECT_TRUE(animation->isPlaying());

    Host::AnimationState* state = animation->GetState("Walk");
    ASSERT_NE(state, nullptr);
    state->speed = -1.0f;
    ASSERT_TRUE(animation->Play("Walk"));
    EXPECT_EQ(Frames(9), (std::vector<std::string>{"1 A:Other end", "4 A:Step half", "8 A:Step start",
                                                   "8 A:Other end"}));

    state->speed = 20.0f;
    ASSERT_TRUE(animation->Play("Walk"));
    EXPECT_EQ(Frames(1), (std::vector<std::string>{"1 A:Step start", "1 A:Step half", "1 A:Other end",
                                                   "1 A:Step start", "1 A:Step half", "1 A:Other end",
                                                   "1 A:Step start", "1 A:Step half"}))
        << "two and a half laps: the rest of the first, one skipped, half of the third";
    EXPECT_NEAR(animation->NormalizedTime("Walk"), 0.5f, 1e-6f);

    // Moved past its end, it goes on from its start without going back over the lap.
    state->speed = 1.0f;
    ASSERT_TRUE(animation->Play("Walk"));
    EXPECT_EQ(Frames(1), std::vector<std::string>{"1 A:Step start"});
    state->SetNormalizedTime(1.25f);
    EXPECT_EQ(Frames(3), (std::vector<std::string>{"1 A:Step start", "2 A:Step half"}));

    receiver.stopsAnimation = true;
    ASSERT_TRUE(animation->Play("Walk"));
    EXPECT_EQ(Frames(10), (std::vector<std::string>{"1 A:Step start", "4 A:Step half", "8 A:Other end"}));
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_TRUE(Logs(Host::LogKind::Error).empty());
}

using ClipEventContentTest = TempContentTest;

// Clip events are content of the clip; malformed ones are refused with the file named.
TEST_F(ClipEventContentTest, ClipsReadTheirEventsInTimeOrderAndRefuseMalformedOnes) {
    Write("clips/Wave.asset", R"({"type": "AnimationClip", "fields": {"length": 2, "events": [
        {"time": 1.5, "functionName": "Invoke", "stringParameter": "late"},
        {"time": 0.5, "functionName": "Invoke"}]}})");
    const auto* wave = engine.resources().Load<Host::AnimationClip>("clips/Wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->events(),
              (std::vector<Host::AnimationEvent>{{0.5f, "Invoke", ""}, {1.5f, "Invoke", "late"}}));

    const char* malformed[] = {R"([{"functionName": "Invoke"}])", R"([{"time": 1}])",
                               R"([{"time": "soon", "functionName": "Invoke"}])", R"(["Invoke"])"};
    int index = 0;
    for (const char* events : malformed) {
        const std::string name = "clips/Bad" + std::to_string(index++);
        Write(name + ".asset",
              std::string(R"({"type": "AnimationClip", "fields": {"events": )") + events + "}}");
        EXPECT_THROW(engine.resources().Load<Host::AnimationClip>(name), std::runtime_error) << events;
    }
}

} // namespace
} // namespace ClipEventTests
} // namespace HostTests
