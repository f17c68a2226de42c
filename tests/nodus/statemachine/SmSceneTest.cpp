/*
 * Exercises a scene through the handles it gives out: how long a machine lives, which calls are
 * refused, in which order machines run, and what a throwing callback leaves behind. The machines
 * call Tick() on their Actor at each working step, and the fixture's actors write their names into
 * a shared list, so Step returns who ran and in what order. Tests replace OnTick to act or throw
 * from inside an update. The last test uses scenes of its own to look at the cache of parsed
 * definitions.
 */
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/scene/SmManualControl.h"
#include "nodus/statemachine/scene/SmUserMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "support/SmTestMethods.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace SmSceneTests {
namespace {

using namespace Nodus::StateMachine;
using testing::ElementsAre;

// A level object whose machine calls Tick() every step; what Tick does is up
// to the test.
class Actor final : public Nodus::Object {
public:
    explicit Actor(std::string name) : mName(std::move(name)) {}
    void Tick() {
        // An actor without a callback may be ticked; it just leaves no trace.
        if (OnTick) OnTick(*this);
    }
    std::string ToString() const override { return mName; }

    std::function<void(Actor&)> OnTick;

private:
    std::string mName;
};

// Binds the name "Tick" used in the definition text to Actor::Tick.
const TestSupport::SmTestMethods kMethods =
    TestSupport::SmTestMethods().Class<Actor>({{"Tick", &Actor::Tick}});

// Tick() stands before Steps++, so a tick that throws leaves Steps as it was. Several tests read
// Steps to tell finished steps from broken ones.
const std::string kTicking = R"J({"Storage": [{"Name": "Steps", "StartingValue": 0},
    {"Name": "Speed", "StartingValue": 1.0}, {"Name": "Ready", "StartingValue": false}],
    "Layers": [{"Name": "L", "States": {"Any": {"OnUpdate": {"Code": [{"Expression": "Tick()"},
    {"Expression": "Steps++"}]}}}}]})J";

// Turns a failure into its text for comparison. Only types derived from std::exception are caught;
// others go through to the test. The last return is reached when nothing was thrown.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

class SmSceneHandles : public testing::Test {
protected:
    // Installed before a test can create a machine, since the definitions call Tick().
    SmSceneHandles() { kMethods.InstallOn(mScene); }

    // The list is cleared first, so it holds the ticks of this step alone. If Update throws there
    // is no return value, but mTicks keeps the names recorded until then.
    std::vector<std::string> Step(bool work = true) {
        mTicks.clear();
        mScene.Update(work);
        return mTicks;
    }
    Actor& Make(const std::string& name) {
        // The actors are held by pointer, so the references given out stay valid when the vector
        // grows.
        mActors.push_back(std::make_unique<Actor>(name));
        Actor& actor = *mActors.back();
        actor.OnTick = [this](Actor& a) { mTicks.push_back(a.ToString()); };
        return actor;
    }

    // Declared first, so it is destroyed after the actors; the handles are locals of the test body
    // and go before the whole fixture.
    SmScene mScene;
    std::vector<std::unique_ptr<Actor>> mActors;
    std::vector<std::string> mTicks;
};

// The machine lives while any handle on it does, whoever made it.
TEST_F(SmSceneHandles, AMachineLivesUntilItsLastHandleIsDisposed) {
    Actor& owner = Make("Owner-1");
    Actor part("Part");
    Actor other("Other");
    std::unique_ptr<ISmMachine> own = mScene.CreateMachine(owner, "Hero", kTicking);
    std::unique_ptr<ISmMachine> byParent = mScene.GetMachine(part, owner);
    std::unique_ptr<ISmMachine> byName = mScene.GetMachine(other, std::string("Hero"));
    // Three handles on one machine add one reference, not three; the count is back to 1 once the
    // machine is gone.
    EXPECT_EQ(mScene.Ref(), 2);
    EXPECT_EQ(mScene.ToString(), "Machines: 1");
    SmMachine& machine = *mScene.FindMachine("Hero");
    EXPECT_THAT(machine.Targets(), ElementsAre(&owner, &part, &other));
    EXPECT_EQ(machine.Target(), &owner);

    // The second Dispose on the same handle does nothing. Were it counted, these three calls would
    // use up all three handles and the machine would be gone before byParent lets go.
    own->Dispose();
    own->Dispose();
    byName->Dispose();
    // The owner is the only actor here that records its ticks, and its handle is disposed.
    EXPECT_EQ(Step(), std::vector<std::string>{});
    EXPECT_EQ(mScene.Machines().size(), 1u);
    byParent->Dispose();
    EXPECT_TRUE(mScene.Machines().empty());
    EXPECT_EQ(mScene.Ref(), 1);
    // Accepted only with no machine left; otherwise it throws, as the next test shows.
    mScene.CreateScene();
}

TEST_F(SmSceneHandles, LookupsAndSubscriptionsFailWithTheirMessages) {
    Actor& owner = Make("Owner");
    Actor stranger("Stranger");
    std::unique_ptr<ISmMachine> own = mScene.CreateMachine(owner, "M", kTicking);
    EXPECT_EQ(MessageOf([&] { mScene.CreateMachine(stranger, "M", kTicking); }), "already defined: M");
    // The refused name used up no id: the scene still stands at 1.
    EXPECT_EQ(mScene.Id(), 1);
    EXPECT_EQ(MessageOf([&] { mScene.GetMachine(owner, owner); }),
              "this object already has a state machine subscription");
    EXPECT_EQ(MessageOf([&] { mScene.GetMachine(owner, stranger); }),
              "state machine for object: Stranger not found");
    EXPECT_EQ(MessageOf([&] { mScene.GetMachine(stranger, std::string("N")); }), "not found: N");
    // The name is checked before the search, so a malformed one is reported as invalid and not as
    // missing.
    EXPECT_EQ(MessageOf([&] { mScene.GetMachine(stranger, std::string("M-1")); }),
              "invalid name: M-1, may contain only a-Z characters");
    EXPECT_EQ(MessageOf([&] { own->GetFloat("Missing"); }), "parameter not found: Missing");
    EXPECT_EQ(MessageOf([&] { mScene.CreateScene(); }),
              "not all created machines were destroyed from the scene");
    EXPECT_EQ(mScene.FindMachine(1), mScene.FindMachine("M"));
    // None of the refused calls left a trace: the one machine still runs, once.
    EXPECT_EQ(Step(), std::vector<std::string>{"Owner"});
}

TEST_F(SmSceneHandles, HandlesSetTheirFirstValues) {
    Actor& owner = Make("Owner");
    std::unique_ptr<ISmMachine> own = mScene.CreateMachine(owner, "M", kTicking);
    // A second argument is written to the parameter before it is returned, replacing the 1.0 of
    // the definition; without one, as for Steps after the step, the call only reads.
    EXPECT_EQ(own->GetFloat("Speed", 2.5f).Get(), 2.5f);
    EXPECT_TRUE(own->GetBool("Ready", true).Get());
    EXPECT_EQ(own->GetInt("Steps", 40).Get(), 40);
    Step();
    // 40 set above plus one step.
    EXPECT_EQ(own->GetInt("Steps").Get(), 41);
    // SetValue and the index operator are reached through the concrete type, so this relies on the
    // scene's handles being SmUserMachine.
    auto& user = static_cast<SmUserMachine&>(*own);
    user.SetValue("Steps", Nodus::Param(3));
    EXPECT_EQ(static_cast<std::int32_t>(user["Steps"]), 3);
}

// Neither creation nor disposal is accepted while the machines run, and a
// failure out of a callback leaves the scene usable.
TEST_F(SmSceneHandles, StructuralChangesInsideTheUpdateFail) {
    Actor& owner = Make("Owner");
    Actor late("Late");
    std::unique_ptr<ISmMachine> own = mScene.CreateMachine(owner, "M", kTicking);
    std::unique_ptr<ISmMachine> extra = mScene.GetMachine(late, owner);

    owner.OnTick = [&](Actor&) { mScene.CreateMachine(late, "Late", kTicking); };
    EXPECT_EQ(MessageOf([&] { Step(); }), "you cannot create the machine inside the update function");
    // The flag has to be cleared on the way out of a throw too, or the scene would go on refusing
    // to create and dispose.
    EXPECT_FALSE(mScene.InsideUpdate());
    EXPECT_EQ(mScene.Machines().size(), 1u);
    // The action after the failing call did not run.
    EXPECT_EQ(own->GetInt("Steps").Get(), 0);

    owner.OnTick = [&](Actor&) { extra->Dispose(); };
    EXPECT_EQ(MessageOf([&] { Step(); }), "you cannot destroy the machine inside the update function");
    EXPECT_FALSE(mScene.InsideUpdate());
    // The refused Dispose took nothing away: owner and late are both still targets.
    EXPECT_EQ(mScene.FindMachine("M")->Targets().size(), 2u);

    // With no failure handler set, the callback's own exception reaches the caller with its
    // message unchanged.
    owner.OnTick = [](Actor&) { throw std::runtime_error("broken callback"); };
    EXPECT_EQ(MessageOf([&] { Step(); }), "broken callback");
    EXPECT_FALSE(mScene.InsideUpdate());

    owner.OnTick = nullptr;
    // The same handle whose Dispose was refused inside the update can be disposed now, and late is
    // free to own a machine.
    extra->Dispose();
    std::unique_ptr<ISmMachine> made = mScene.CreateMachine(late, "Late", kTicking);
    EXPECT_EQ(mScene.Machines().size(), 2u);
}

TEST_F(SmSceneHandles, MachinesRunInCreationOrder) {
    std::vector<std::unique_ptr<ISmMachine>> handles;
    for (const char* name : {"A", "B", "C"})
        handles.push_back(mScene.CreateMachine(Make(name), name, kTicking));
    EXPECT_THAT(Step(), ElementsAre("A", "B", "C"));
    // Closing the gap keeps the order of the rest, and the new machine goes to the end, not into
    // B's place.
    handles[1]->Dispose();
    handles.push_back(mScene.CreateMachine(Make("D"), "D", kTicking));
    EXPECT_THAT(Step(), ElementsAre("A", "C", "D"));
    EXPECT_THAT(Step(false), ElementsAre());
}

TEST_F(SmSceneHandles, ManualControlDecidesWhenAMachineRuns) {
    // Declared before the handles, so the controls outlive the machines they drive.
    SmManualControl counted;
    SmManualControl open;
    std::unique_ptr<ISmMachine> first = mScene.CreateMachine(Make("Counted"), "Counted", kTicking, counted);
    std::unique_ptr<ISmMachine> second = mScene.CreateMachine(Make("Open"), "Open", kTicking, open);
    std::unique_ptr<ISmMachine> every = mScene.CreateMachine(Make("Every"), "Every", kTicking);
    EXPECT_EQ(counted.Machine(), mScene.FindMachine("Counted"));
    // A machine given a control does not run by itself, only when the control asks.
    EXPECT_THAT(Step(), ElementsAre("Every"));

    counted.Update(3);
    // Asking again while runs are pending changes nothing: the count stays 3, neither 5 nor 8.
    counted.Update(5);
    // Add sets no number of runs; the machine runs at each working step until Remove.
    open.Add();
    EXPECT_EQ(counted.FrameCount(), 3);
    // A held step uses up none of the counted runs, so three are still to come.
    EXPECT_THAT(Step(false), ElementsAre());
    // Controlled machines run after the ordinary ones, although both were created before Every.
    for (int i = 0; i < 3; ++i) EXPECT_THAT(Step(), ElementsAre("Every", "Counted", "Open"));
    EXPECT_EQ(counted.FrameCount(), 0);
    EXPECT_THAT(Step(), ElementsAre("Every", "Open"));
    open.Remove();
    EXPECT_THAT(Step(), ElementsAre("Every"));

    // A control may leave the queue during its own update.
    open.Add();
    // Index 1 is Open, by the order of the Make calls. This callback records no name, so Open is
    // missing from the list even when it ticks.
    mActors[1]->OnTick = [&](Actor&) { open.Remove(); };
    EXPECT_THAT(Step(), ElementsAre("Every"));
    EXPECT_EQ(open.FrameCount(), 0);
    EXPECT_THAT(Step(), ElementsAre("Every"));
}

// One machine whose callback throws costs only its own step: the machines before and after it run, every
// step, handed or not to the failure handler; without one the first failure comes out after the others ran.
TEST_F(SmSceneHandles, AFailingMachineDoesNotStopTheOthers) {
    std::vector<std::unique_ptr<ISmMachine>> handles;
    for (const char* name : {"Before", "Broken", "After"})
        handles.push_back(mScene.CreateMachine(Make(name), name, kTicking));
    SmManualControl manual;
    handles.push_back(mScene.CreateMachine(Make("Manual"), "Manual", kTicking, manual));
    manual.Update(2);
    // Indexes 1 and 3 are Broken and Manual. The name is recorded before the throw, so a failed
    // run still shows in the ticks.
    for (Actor* actor : {mActors[1].get(), mActors[3].get()})
        actor->OnTick = [this](Actor& a) {
            mTicks.push_back(a.ToString());
            throw std::runtime_error(a.ToString() + " broke");
        };

    std::vector<std::string> failures;
    // The error arrives as an exception_ptr and is thrown again inside MessageOf to get at its
    // text. The handler refers to the local list, so it must not be called once that is gone.
    mScene.SetFailureHandler([&](const SmMachine& machine, std::exception_ptr error) {
        failures.push_back(machine.Name() + ": " + MessageOf([&] { std::rethrow_exception(error); }));
    });
    for (int step = 0; step < 2; ++step)
        EXPECT_THAT(Step(), ElementsAre("Before", "Broken", "After", "Manual")) << step;
    // The manual machine's two counted runs are used up although both failed.
    EXPECT_EQ(manual.FrameCount(), 0);
    // Manual has no run left, so the third step adds only Broken's failure: 2 + 2 + 1 = 5 in all.
    EXPECT_THAT(Step(), ElementsAre("Before", "Broken", "After"));
    EXPECT_EQ(failures, (std::vector<std::string>{"Broken: Broken broke", "Manual: Manual broke",
                                                  "Broken: Broken broke", "Manual: Manual broke",
                                                  "Broken: Broken broke"}));
    EXPECT_EQ(handles[0]->GetInt("Steps").Get(), 3);
    EXPECT_EQ(handles[2]->GetInt("Steps").Get(), 3);
    // The failing action was the last one its machine ran in each step.
    EXPECT_EQ(handles[1]->GetInt("Steps").Get(), 0);

    mScene.SetFailureHandler(nullptr);
    EXPECT_EQ(MessageOf([&] { Step(); }), "Broken broke");
    // Step threw before it could return its list, so the ticks are read from the member. After is
    // in it: the exception came out only when the other machines had run.
    EXPECT_EQ(mTicks, (std::vector<std::string>{"Before", "Broken", "After"}));
    EXPECT_FALSE(mScene.InsideUpdate());
    EXPECT_EQ(handles[2]->GetInt("Steps").Get(), 4);
}

// A definition text is read once per process, whatever scene uses it.
TEST(SmSceneCache, ADefinitionIsParsedOnceAcrossScenes) {
    // The added space makes a text no other test here uses, so the entry found below was made by
    // this test's own machine.
    const std::string text = kTicking + " ";
    Actor first("First");
    Actor second("Second");
    SmScene level;
    std::unique_ptr<ISmMachine> one = level.CreateMachine(first, "A", text);
    const Nodus::Variant::Var parsed = SmScene::CachedDefinition(text);
    ASSERT_TRUE(parsed);
    one->Dispose();
    // The first scene is finished before the second starts, so the entry found later cannot depend
    // on it.
    level.Dispose();

    SmScene nextLevel;
    std::unique_ptr<ISmMachine> two = nextLevel.CreateMachine(second, "A", text);
    EXPECT_EQ(SmScene::CachedDefinition(text), parsed);
    // Asking the cache does not parse: an unknown text gives an empty result, even a malformed
    // one. Only creating from it throws, and that failure is not stored either.
    EXPECT_FALSE(SmScene::CachedDefinition("{not json"));
    EXPECT_THROW(nextLevel.CreateMachine(first, "B", "{not json"), Nodus::FormatException);
    EXPECT_FALSE(SmScene::CachedDefinition("{not json"));
    // A took id 1 and the failed B took 2. Bad text is found after the id is given out, unlike the
    // name already in use, which costs none.
    EXPECT_EQ(nextLevel.Id(), 2);
}

} // namespace
} // namespace SmSceneTests
