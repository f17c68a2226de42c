/*
 * Places boxes in a scene, lets fixed ticks run and checks which pairs of boxes report a contact,
 * when, and to whom. Box makes an object with a collider and a probe; the probe counts fixed ticks
 * and writes each enter and exit, stamped with that count, into the fixture's shared list. A test
 * moves, turns or switches off a box and then calls Tick, since contacts are worked out in the
 * fixed tick and not at the moment a box moves.
 */
#include "support/HostFixture.h"

#include "AllocCounter.h"

#include "host/core/Lifecycle.h"
#include "host/physics/TriggerContacts.h"
#include "host/time/Time.h"
#include "host/ui/BoxCollider.h"

#include <string>
#include <vector>

namespace HostTests {
namespace {

// Notes "<own object> enter|exit <other object> @<fixed tick>" for each contact it hears of.
class ContactProbe : public Host::SceneComponent {
public:
    // Both pointers are borrowed from the fixture and must be set before the first fixed tick, as
    // they are used unchecked.
    std::vector<std::string>* notes = nullptr;
    int* tick = nullptr;

protected:
    void FixedUpdate() override { ++*tick; }
    void OnTriggerEnter(Host::BoxCollider& other) override { Note("enter", other); }
    void OnTriggerExit(Host::BoxCollider& other) override { Note("exit", other); }

private:
    void Note(const char* what, Host::BoxCollider& other) {
        notes->push_back(sceneObject().name() + " " + what + " " + other.sceneObject().name() + " @" +
                         std::to_string(*tick));
    }
};

class TriggerContactsTest : public HostTest {
protected:
    Host::BoxCollider* Box(const std::string& name, Host::Vector3 at, bool trigger) {
        Host::SceneObject* object = Host::SceneObject::Create(name);
        object->transform().SetPosition(at);
        auto* box = object->AddComponent<Host::BoxCollider>();
        box->isTrigger = trigger;
        auto* probe = object->AddComponent<ContactProbe>();
        probe->notes = &notes;
        // A std::map keeps its elements in place when others are added, so this address stays
        // valid while later boxes are made. Boxes of the same name share one counter.
        probe->tick = &ticks[name];
        return box;
    }
    // Runs frames until the next fixed tick has run.
    void Tick() {
        const int before = ticks.begin()->second;
        // The first counter in the map stands for all, so a box must have been made before. The
        // limit of four frames ends the loop when no counter can move, as after both boxes are
        // destroyed.
        for (int i = 0; i < 4 && ticks.begin()->second == before; ++i) RunFrames(1);
    }

    std::vector<std::string> notes;
    std::map<std::string, int> ticks;
};

TEST_F(TriggerContactsTest, AContactBeginsAndEndsOnceAtTheFixedTicksItStartsAndStops) {
    Host::BoxCollider* probe = Box("Probe", {0, 0, 0}, true);
    Box("Ground", {3, 0, 0}, false);
    Tick();
    EXPECT_TRUE(notes.empty());
    probe->transform().SetPosition({2.5f, 0, 0});
    Tick();
    // The notes carry the number the counters show after the tick, so both callbacks come after
    // FixedUpdate of the same tick.
    const int at = ticks["Probe"];
    EXPECT_EQ(notes, (std::vector<std::string>{"Probe enter Ground @" + std::to_string(at),
                                               "Ground enter Probe @" + std::to_string(at)}));
    EXPECT_EQ(engine.triggers().contactCount(), 1u);
    Tick();
    Tick();
    EXPECT_EQ(notes.size(), 2u);
    probe->transform().SetPosition({-3, 0, 0});
    Tick();
    const int left = ticks["Probe"];
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[2], "Probe exit Ground @" + std::to_string(left));
    EXPECT_EQ(notes[3], "Ground exit Probe @" + std::to_string(left));
}

TEST_F(TriggerContactsTest, OnlyOverlapsWithDepthWhereATriggerTakesPartAreContacts) {
    // The boxes are 1 wide, so centres 1 apart only share a face and do not touch, while 0.999
    // leaves a depth of 0.001.
    const struct {
        Host::Vector3 Other;
        bool ProbeTrigger, OtherTrigger;
        bool Touching;
    } cases[] = {{{0.5f, 0.5f, 0.5f}, true, false, true}, {{0.5f, 0, 0}, false, true, true},
                 {{0.5f, 0, 0}, false, false, false},     {{1, 0, 0}, true, true, false},
                 {{0, 0, 0.999f}, true, false, true},     {{0, 1.001f, 0}, true, false, false}};
    for (const auto& c : cases) {
        Host::BoxCollider* a = Box("A", {0, 0, 0}, c.ProbeTrigger);
        Host::BoxCollider* b = Box("B", c.Other, c.OtherTrigger);
        Tick();
        EXPECT_EQ(engine.triggers().Touching(*a, *b), c.Touching) << c.Other.x << "," << c.Other.y << "," << c.Other.z;
        Host::DestroyImmediate(&a->sceneObject());
        Host::DestroyImmediate(&b->sceneObject());
        Tick();
        notes.clear();
    }
}

TEST_F(TriggerContactsTest, AScaledOrTurnedBoxTouchesByItsWorldBox) {
    Host::BoxCollider* wide = Box("Wide", {0, 0, 0}, true);
    Host::BoxCollider* other = Box("Other", {1.8f, 0, 0}, false);
    Tick();
    EXPECT_FALSE(engine.triggers().Touching(*wide, *other));
    // Scaled by 3 the box reaches x = 1.5, past the other's near face at 1.8 - 0.5 = 1.3.
    wide->transform().SetLocalScale({3, 1, 1});
    Tick();
    EXPECT_TRUE(engine.triggers().Touching(*wide, *other));
    wide->transform().SetLocalScale({1, 1, 1});
    wide->transform().SetEulerAngles({0, 0, 45});
    Tick();
    // Turned, its corner reaches out to 0.707.
    EXPECT_FALSE(engine.triggers().Touching(*wide, *other));
    // The near face is now at 0.6: out of reach of the unturned box at 0.5, within the turned
    // one's 0.707.
    other->transform().SetPosition({1.1f, 0, 0});
    Tick();
    EXPECT_TRUE(engine.triggers().Touching(*wide, *other));
}

TEST_F(TriggerContactsTest, NoTickNoContactAndASwitchedOffBoxEndsItsContacts) {
    engine.time().SetTimeScale(0.0f);
    Host::BoxCollider* probe = Box("Probe", {0, 0, 0}, true);
    Box("Ground", {0.5f, 0, 0}, false);
    RunFrames(5);
    EXPECT_TRUE(notes.empty());
    engine.time().SetTimeScale(1.0f);
    Tick();
    ASSERT_EQ(notes.size(), 2u);
    probe->SetEnabled(false);
    Tick();
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[2].substr(0, 18), "Probe exit Ground ");
    EXPECT_EQ(notes[3].substr(0, 18), "Ground exit Probe ");
    EXPECT_EQ(engine.triggers().colliderCount(), 1u);
}

TEST_F(TriggerContactsTest, WarmTicksAllocateNothing) {
    Host::BoxCollider* probe = Box("Probe", {0, 0, 0}, true);
    Box("Ground", {0.5f, 0, 0}, false);
    Box("Wall", {4, 0, 0}, true);
    for (int i = 0; i < 3; ++i) Tick();
    ASSERT_EQ(engine.triggers().contactCount(), 1u);
    // Contacts begin and end without allocating once the lists have their room.
    probe->transform().SetPosition({3.5f, 0, 0});
    Tick();
    probe->transform().SetPosition({0, 0, 0});
    Tick();
    notes.reserve(notes.size() + 64);
    const Bench::AllocationScope scope;
    // Step is called directly, so the scope counts contact work alone. Nothing moves, so no probe
    // writes a note, whose strings could allocate.
    for (int i = 0; i < 40; ++i) engine.triggers().Step();
    EXPECT_EQ(scope.Count(), 0u);
}

} // namespace
} // namespace HostTests
