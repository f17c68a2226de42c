/*
 * Checks the order and the moments of component hooks, from adding a component to destroying it.
 * Most tests attach probes that write "label:Hook" entries into one shared journal, drive the
 * engine by frames or direct calls, and compare the whole journal, so a missing, extra or
 * misplaced hook fails alike. The journal is cleared between steps, so a comparison covers only
 * what the last step caused. Changes to active or enabled state show up at once, while Start, the
 * update hooks and a plain Destroy need a frame to run.
 */
#include "support/HostFixture.h"

#include "host/core/Lifecycle.h"
#include "host/core/Ref.h"
#include "host/core/Scene.h"
#include "host/scenes/SceneManager.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace HostTests {
namespace {

using Host::Ref;
using Host::SceneObject;
using Journal = std::vector<std::string>;

class LifecycleTest : public HostTest {};

TEST_F(LifecycleTest, HooksRunAtTheirMomentsForAComponentOfAnActiveObject) {
    SceneObject* object = SceneObject::Create("Object");
    Probe* probe = AddProbe(*object, journal, "P");
    // Both entries exist before any frame has run: on an active object, Awake and OnEnable happen
    // inside the AddProbe call.
    EXPECT_EQ(journal, (Journal{"P:Awake", "P:OnEnable"}));

    journal.clear();
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"P:Start", "P:FixedUpdate", "P:Update", "P:LateUpdate"}));

    journal.clear();
    probe->SetEnabled(false);
    RunFrames(1);
    probe->SetEnabled(true);
    RunFrames(1);
    // Disabled for one frame: no hooks then; re-enabled: no second Start.
    EXPECT_EQ(journal, (Journal{"P:OnDisable", "P:OnEnable", "P:FixedUpdate", "P:Update", "P:LateUpdate"}));

    journal.clear();
    Host::Destroy(probe);
    // Destroy only files the request. The probe still gets its three update hooks in the next
    // frame, and OnDisable and OnDestroy follow them.
    EXPECT_TRUE(journal.empty());
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"P:FixedUpdate", "P:Update", "P:LateUpdate", "P:OnDisable", "P:OnDestroy"}));
    EXPECT_EQ(object->componentCount(), 0u);
}

TEST_F(LifecycleTest, ActivationRunsAwakeOnceAndOnEnableOnEveryChangeInDepthFirstOrder) {
    SceneObject* root = SceneObject::Create("Root");
    // Switched off before anything is attached, so that none of the four probes is awoken while
    // the tree is being built.
    root->SetActive(false);
    SceneObject* child = SceneObject::Create("Child", &root->transform());
    SceneObject* grandchild = SceneObject::Create("Grandchild", &child->transform());
    SceneObject* sibling = SceneObject::Create("Sibling", &root->transform());
    AddProbe(*root, journal, "R");
    AddProbe(*child, journal, "C");
    Probe* disabled = AddProbe(*grandchild, journal, "G");
    // Disabling a component that was never enabled writes no OnDisable, which the empty journal
    // below confirms.
    disabled->SetEnabled(false);
    AddProbe(*sibling, journal, "S");
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(grandchild->activeInHierarchy());
    // activeSelf is the object's own flag; activeInHierarchy also needs every ancestor to be
    // active, and here the root is not.
    EXPECT_TRUE(grandchild->activeSelf());

    root->SetActive(true);
    // A disabled component is awoken with its object but not enabled.
    EXPECT_EQ(journal, (Journal{"R:Awake", "R:OnEnable", "C:Awake", "C:OnEnable", "G:Awake", "S:Awake",
                                "S:OnEnable"}));

    journal.clear();
    // G gets no OnDisable, since it was never enabled. The root's off and on then reach only R and
    // S, because the child's own flag stays off, and nobody is awoken a second time.
    child->SetActive(false);
    EXPECT_FALSE(grandchild->activeInHierarchy());
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(journal, (Journal{"C:OnDisable", "R:OnDisable", "S:OnDisable", "R:OnEnable", "S:OnEnable"}));

    journal.clear();
    child->SetActive(true);
    // G was awoken with the first activation, so enabling it now brings OnEnable alone.
    disabled->SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"C:OnEnable", "G:OnEnable"}));
}

TEST_F(LifecycleTest, StartWaitsForTheFirstFrameWhileEnabled) {
    SceneObject* object = SceneObject::Create("Object");
    Probe* probe = AddProbe(*object, journal, "P");
    // Disabled before its first frame, the probe passes two frames without Start. Start stays due
    // and comes in the first frame after enabling, ahead of FixedUpdate.
    probe->SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(journal, (Journal{"P:Awake", "P:OnEnable", "P:OnDisable"}));
    journal.clear();
    probe->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"P:OnEnable", "P:Start", "P:FixedUpdate", "P:Update", "P:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndWeakHandlesThenReadNull) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::Create("Child", &root->transform());
    AddProbe(*root, journal, "R");
    Probe* childProbe = AddProbe(*child, journal, "C");
    Ref<SceneObject> rootRef(root);
    Ref<SceneObject> childRef(child);
    Ref<Probe> probeRef(childProbe);
    // A handle to the base type made from the derived handle follows the same component and must
    // turn null with it.
    Ref<Host::SceneComponent> baseRef(probeRef);
    journal.clear();

    Host::Destroy(root);
    // Asking twice must not run the hooks twice: each probe has a single OnDisable and a single
    // OnDestroy in the journal below.
    Host::Destroy(root);
    // Until the frame ends the handles still resolve and the objects can be used as before.
    EXPECT_EQ(rootRef.get(), root);
    EXPECT_EQ(probeRef->label, "C");
    EXPECT_EQ(engine.lifecycle().pendingDestroyCount(), 2u);

    engine.loop().RunFrame();
    // Still updated in the frame of the request; then every OnDisable before the first OnDestroy.
    EXPECT_EQ(journal, (Journal{"R:Start", "C:Start", "R:FixedUpdate", "C:FixedUpdate", "R:Update",
                                "C:Update", "R:LateUpdate", "C:LateUpdate", "R:OnDisable", "C:OnDisable",
                                "R:OnDestroy", "C:OnDestroy"}));
    EXPECT_EQ(rootRef, nullptr);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(baseRef);
    // Following a handle whose target is gone throws instead of reading freed memory, so callers
    // test the handle first.
    EXPECT_THROW(probeRef->label, std::logic_error);
    EXPECT_EQ(engine.scenes().activeScene()->rootCount(), 0u);
}

TEST_F(LifecycleTest, DestroyImmediateOfAComponentLeavesTheObjectAndItsOtherComponents) {
    SceneObject* object = SceneObject::Create("Object");
    Probe* first = AddProbe(*object, journal, "A");
    Probe* second = AddProbe(*object, journal, "B");
    Ref<Probe> firstRef(first);
    journal.clear();
    // The hooks run inside this call, without a frame. The raw pointer dangles afterwards, so only
    // the handle is asked about it.
    Host::DestroyImmediate(first);
    EXPECT_EQ(journal, (Journal{"A:OnDisable", "A:OnDestroy"}));
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(object->componentCount(), 1u);
    EXPECT_EQ(object->GetComponent<Probe>(), second);
}

TEST_F(LifecycleTest, NeverAwokenComponentsGetNoDestroyHooks) {
    SceneObject* object = SceneObject::Create("Object");
    // Inactive before the probe is added, so Awake never runs; without it, neither OnDisable nor
    // OnDestroy may follow.
    object->SetActive(false);
    AddProbe(*object, journal, "P");
    Host::DestroyImmediate(object);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    SceneObject* object = SceneObject::Create("Object");
    Probe* failing = AddProbe(*object, journal, "F");
    failing->throwIn = "Update";
    AddProbe(*object, journal, "P");
    journal.clear();
    RunFrames(2);
    // The throw ends only F's own Update: P's Update still runs in both frames and F still reaches
    // LateUpdate. F throws once per frame, which makes two logged exceptions.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "P:Update"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "F:LateUpdate"), 2);
    const auto exceptions = Logs(Host::LogKind::Exception);
    ASSERT_EQ(exceptions.size(), 2u);
    EXPECT_EQ(exceptions[0].message, "F failed in Update");
    EXPECT_NE(exceptions[0].stackText.find("object 'Object'"), std::string::npos);
}

// Notes its Updates and, in them, does to the others what the test asks; idle when told, as a component
// with nothing to do says so.
class Idler : public Host::SceneComponent {
public:
    Journal* journal = nullptr;
    std::string label;
    std::function<void()> inUpdate;
    void Idle(bool idle) { SetUpdateIdle(idle); }

protected:
    void Update() override {
        // Written before the callback runs, so the journal keeps the true order of calls whatever
        // the callback changes.
        journal->push_back(label);
        if (inUpdate) inUpdate();
    }
};

// An idle component's Update is passed over in place: the others keep their order, one woken or made idle by
// an earlier one during the walk is called or not in that same frame, one woken by a later one is called from
// the next frame at its old place, one destroyed while idle is simply gone, and one made idle while switched
// off comes back idle.
TEST_F(LifecycleTest, IdleComponentsArePassedOverInTheirPlaces) {
    // Other components may already be registered for Update, so the final count is taken relative
    // to this one.
    const std::size_t others = engine.lifecycle().phaseCount(Host::Lifecycle::Phase::Update);
    std::vector<Idler*> idlers;
    for (const char* label : {"A", "B", "C", "D", "E"}) {
        auto idler = std::make_unique<Idler>();
        idler->journal = &journal;
        idler->label = label;
        // The object takes over ownership; the pointer that comes back is kept only for reaching
        // the idler later.
        idlers.push_back(static_cast<Idler*>(SceneObject::Create(label)->AddComponent(std::move(idler))));
    }
    Idler& a = *idlers[0];
    Idler& b = *idlers[1];
    Idler& c = *idlers[2];
    Idler& d = *idlers[3];
    Idler& e = *idlers[4];
    RunFrames(1);
    // Runs one frame and compares it, then drops the callbacks, so that an action set for one
    // frame does not repeat in the next.
    const auto frame = [&](const Journal& expected, const char* what) {
        journal.clear();
        RunFrames(1);
        EXPECT_EQ(journal, expected) << what;
        a.inUpdate = nullptr;
        e.inUpdate = nullptr;
    };
    b.Idle(true);
    frame({"A", "C", "D", "E"}, "B idle");
    // A runs first. B, further on, is therefore still called in this frame, while D is skipped,
    // which gives A, B, C, E.
    a.inUpdate = [&] {
        b.Idle(false);
        d.Idle(true);
    };
    frame({"A", "B", "C", "E"}, "A wakes B and sends D idle");
    // D's place lies before E's and has been passed when E wakes it, so D appears only in the
    // following frame.
    e.inUpdate = [&] { d.Idle(false); };
    frame({"A", "B", "C", "E"}, "E wakes D, already passed");
    frame({"A", "B", "C", "D", "E"}, "D back in its place");
    c.Idle(true);
    // Removes a component from the list while the list is being walked; D and E must still be
    // called. The reference c is not used after this.
    a.inUpdate = [&] { Host::DestroyImmediate(&c); };
    frame({"A", "B", "D", "E"}, "A destroys the idle C");
    b.SetEnabled(false);
    b.Idle(true);
    b.SetEnabled(true);
    frame({"A", "D", "E"}, "B enabled again while idle");
    // Enabling B again put it at the end of the order, and waking it does not bring back its
    // former second place.
    b.Idle(false);
    frame({"A", "D", "E", "B"}, "B woken, last as enabled last");
    EXPECT_EQ(engine.lifecycle().phaseCount(Host::Lifecycle::Phase::Update), others + 4);
}

TEST_F(LifecycleTest, LayersLieInZeroToThirtyOne) {
    SceneObject* object = SceneObject::Create("Object");
    object->SetLayer(31);
    EXPECT_EQ(object->layer(), 31);
    // A refused value leaves the layer as it was, so it still reads 31 afterwards.
    EXPECT_THROW(object->SetLayer(32), std::out_of_range);
    EXPECT_THROW(object->SetLayer(-1), std::out_of_range);
    EXPECT_EQ(object->layer(), 31);
}

} // namespace
} // namespace HostTests
