#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/SmMethod.h"
#include "nodus/statemachine/scene/SmManualControl.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/scene/SmUserMachine.h"
#include "nodus/statemachine/storage/SmStorage.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "support/SmTestMethods.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SmMachineTests {
namespace {

using namespace Nodus::StateMachine;
using testing::ElementsAre;
using testing::IsEmpty;

// Targets write what was called into a shared log.
class Logged : public Nodus::Object {
public:
    explicit Logged(std::vector<std::string>& log) : mLog(log) {}

protected:
    void Write(const std::string& entry) { mLog.push_back(entry); }

private:
    std::vector<std::string>& mLog;
};

class Hero : public Logged {
public:
    using Logged::Logged;
    void Hit() { Write("Hero.Hit"); }
    // Only the parameterless one of an overloaded name can be registered.
    void Ping() { Write("Hero.Ping"); }
    void Ping(int) { Write("Hero.Ping(int)"); }
    // A method that is not in the table is never called.
    void Secret() { Write("Hero.Secret"); }
};

class Door : public Logged {
public:
    using Logged::Logged;
    void Hit() { Write("Door.Hit"); }
    void Open() const { mOpened = true; }
    mutable bool mOpened = false;
};

class Mob : public Logged {
public:
    using Logged::Logged;
    void Hit() { Write("Mob.Hit"); }
    void Die() { Write("Mob.Die"); }
};

class Crusher : public Mob {
public:
    using Mob::Mob;
    void Hit() { Write("Crusher.Hit"); }
};

// Declares nothing of its own.
class BigCrusher final : public Crusher {
public:
    using Crusher::Crusher;
};

class Silent final : public Nodus::Object {};

// A target whose callback may change the machine's targets while the slot calls it.
class Rebinder final : public Logged {
public:
    Rebinder(std::vector<std::string>& log, std::string name) : Logged(log), mName(std::move(name)) {}
    void Hit() {
        Write(mName + ".Hit");
        if (Change) std::exchange(Change, nullptr)();
    }
    std::function<void()> Change;

private:
    std::string mName;
};

// Callbacks of members the language reaches in other ways: a virtual one
// overridden below the class that offers it, a class whose first base is not
// Object, so that the target is not where the object starts, and a virtual
// base, which only a dynamic cast crosses.
class Shape : public Logged {
public:
    using Logged::Logged;
    virtual void Draw() { Write("Shape.Draw"); }
};

class Circle final : public Shape {
public:
    using Shape::Shape;
    void Draw() override { Write("Circle.Draw"); }
};

struct Padding {
    virtual ~Padding() = default;
    long Bytes[3] = {1, 2, 3};
};

class Mixed final : public Padding, public Logged {
public:
    using Logged::Logged;
    void Draw() { Write(Bytes[2] == 3 ? "Mixed.Draw" : "Mixed.Draw at the wrong place"); }
};

class Shared : public virtual Logged {
public:
    explicit Shared(std::vector<std::string>& log) : Logged(log) {}
    void Draw() const { mDrawn = true; }
    mutable bool mDrawn = false;
};

class Diamond final : public Shared {
public:
    explicit Diamond(std::vector<std::string>& log) : Logged(log), Shared(log) {}
};

// Callbacks a class takes from a base that is not where the object starts,
// so that the member pointer itself moves the object's address: a plain one,
// and a virtual one overridden below, found in that base's own table.
struct Tally {
    explicit Tally(std::vector<std::string>& log) : TallyLog(log) {}
    virtual ~Tally() = default;
    virtual void Draw() { TallyLog.push_back("Tally.Draw"); }
    void Count() { TallyLog.push_back(Check == 42 ? "Tally.Count" : "Tally.Count at the wrong place"); }
    long Check = 42;
    std::vector<std::string>& TallyLog;
};

class Tallied final : public Logged, public Tally {
public:
    explicit Tallied(std::vector<std::string>& log) : Logged(log), Tally(log) {}
    void Draw() override { Write(Check == 42 ? "Tallied.Draw" : "Tallied.Draw at the wrong place"); }
};

class Counter final : public Logged, public Tally {
public:
    explicit Counter(std::vector<std::string>& log) : Logged(log), Tally(log) {}
};

class Undeclared : public Nodus::Object {};

class Orphan final : public Undeclared {
public:
    void Hit() {}
};

// Derived classes are listed with their nearest listed base.
const TestSupport::SmTestMethods kMethods = TestSupport::SmTestMethods()
                                                .Class<Hero>({{"Hit", &Hero::Hit}, {"Ping", &Hero::Ping}})
                                                .Class<Door>({{"Hit", &Door::Hit}, {"Open", &Door::Open}})
                                                .Class<Mob>({{"Hit", &Mob::Hit}, {"Die", &Mob::Die}})
                                                .Class<Crusher, Mob>({{"Hit", &Crusher::Hit}})
                                                .Class<Orphan, Undeclared>({{"Hit", &Orphan::Hit}})
                                                .Class<Rebinder>({{"Hit", &Rebinder::Hit}})
                                                .Class<Shape>({{"Draw", &Shape::Draw}})
                                                .Class<Mixed>({{"Draw", &Mixed::Draw}})
                                                .Class<Shared>({{"Draw", &Shared::Draw}})
                                                .Class<Tallied>({{"Draw", &Tally::Draw}})
                                                .Class<Counter>({{"Draw", &Tally::Count}});

const char* kCaller = R"J({"Layers": [{"Name": "L", "States": {"Any": {"OnUpdate": {"Code": [
    {"Expression": "Hit()"}, {"Expression": "Ping()"}, {"Expression": "Die()"}, {"Expression": "Open()"},
    {"Expression": "Secret()"}]}}}}]})J";

class SmCalls : public testing::Test {
protected:
    SmCalls() { kMethods.InstallOn(mScene); }

    std::vector<std::string> Step() {
        mLog.clear();
        mScene.Update(true);
        return mLog;
    }

    std::vector<std::string> mLog;
    SmScene mScene;
};

TEST_F(SmCalls, EveryTargetIsCalledInTheOrderItJoined) {
    Hero hero(mLog);
    Door door(mLog);
    std::unique_ptr<ISmMachine> heroHandle = mScene.CreateMachine(hero, "M", kCaller);
    EXPECT_THAT(Step(), ElementsAre("Hero.Hit", "Hero.Ping"));

    std::unique_ptr<ISmMachine> doorHandle = mScene.GetMachine(door, hero);
    EXPECT_THAT(Step(), ElementsAre("Hero.Hit", "Door.Hit", "Hero.Ping"));
    EXPECT_TRUE(door.mOpened);

    heroHandle->Dispose();
    EXPECT_THAT(Step(), ElementsAre("Door.Hit"));
    doorHandle->Dispose();
    EXPECT_TRUE(mScene.Machines().empty());
}

TEST_F(SmCalls, TheMostDerivedDeclarationWins) {
    Crusher crusher(mLog);
    BigCrusher big(mLog);
    std::unique_ptr<ISmMachine> first = mScene.CreateMachine(crusher, "M", kCaller);
    EXPECT_THAT(Step(), ElementsAre("Crusher.Hit", "Mob.Die"));
    std::unique_ptr<ISmMachine> second = mScene.GetMachine(big, crusher);
    EXPECT_THAT(Step(), ElementsAre("Crusher.Hit", "Crusher.Hit", "Mob.Die", "Mob.Die"));
}

TEST_F(SmCalls, ATargetWithoutTheMethodIsSkipped) {
    Silent silent;
    std::unique_ptr<ISmMachine> handle = mScene.CreateMachine(silent, "M", kCaller);
    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_EQ(mScene.Machines().front()->Storage().GetSmMethod("Hit").Ref(), 1);
}

TEST_F(SmCalls, ABaseWithoutATableBreaksTheChain) {
    Orphan orphan;
    EXPECT_THROW(mScene.CreateMachine(orphan, "M", kCaller), Nodus::InvalidOperationException);
    EXPECT_TRUE(mScene.Machines().empty());
}

// A callback that changes the machine's targets rebinds the slot it was
// called through: the rest of that call goes to the targets after the
// change, from the place after the caller's, and so does the next step.
TEST_F(SmCalls, ACallbackThatChangesTheTargetsRebindsTheRestOfTheCall) {
    struct Case {
        const char* name;
        // Whether b joins a before the first step.
        bool pair;
        // The target whose first call makes the change: a or b.
        char changer;
        void (*change)(SmMachine& machine, Rebinder& a, Rebinder& b, Rebinder& c);
        std::vector<std::string> during;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"the only target adds another", false, 'a', [](SmMachine& m, Rebinder&, Rebinder&, Rebinder& c) { m.AddUser(c); },
         {"a.Hit", "c.Hit"}, {"a.Hit", "c.Hit"}},
        {"the first adds a third", true, 'a', [](SmMachine& m, Rebinder&, Rebinder&, Rebinder& c) { m.AddUser(c); },
         {"a.Hit", "b.Hit", "c.Hit"}, {"a.Hit", "b.Hit", "c.Hit"}},
        {"the first removes the second", true, 'a', [](SmMachine& m, Rebinder&, Rebinder& b, Rebinder&) { m.RemoveUser(b); },
         {"a.Hit"}, {"a.Hit"}},
        {"the first removes itself", true, 'a', [](SmMachine& m, Rebinder& a, Rebinder&, Rebinder&) { m.RemoveUser(a); },
         {"a.Hit"}, {"b.Hit"}},
        {"the second removes the first", true, 'b', [](SmMachine& m, Rebinder& a, Rebinder&, Rebinder&) { m.RemoveUser(a); },
         {"a.Hit", "b.Hit"}, {"b.Hit"}},
    };
    for (const Case& c : cases) {
        Rebinder a(mLog, "a");
        Rebinder b(mLog, "b");
        Rebinder third(mLog, "c");
        std::unique_ptr<ISmMachine> aHandle = mScene.CreateMachine(a, "M", kCaller);
        std::unique_ptr<ISmMachine> bHandle = c.pair ? mScene.GetMachine(b, a) : nullptr;
        SmMachine& machine = *mScene.Machines().front();
        Rebinder& changer = c.changer == 'a' ? a : b;
        changer.Change = [&] { c.change(machine, a, b, third); };
        EXPECT_EQ(Step(), c.during) << c.name;
        EXPECT_EQ(Step(), c.after) << c.name;
        machine.Dispose();
        aHandle->Dispose();
        if (bHandle) bHandle->Dispose();
        ASSERT_TRUE(mScene.Machines().empty()) << c.name;
    }
}

// Each kind of member function is called on its target as the language calls
// it, and a machine's later targets reach their own members.
TEST_F(SmCalls, CallbacksReachEveryKindOfMember) {
    const char* drawer = R"J({"Layers": [{"Name": "L", "States": {"Any": {"OnUpdate": {"Code": [
        {"Expression": "Draw()"}]}}}}]})J";
    Shape shape(mLog);
    Circle circle(mLog);
    Mixed mixed(mLog);
    Diamond diamond(mLog);
    Tallied tallied(mLog);
    Counter counter(mLog);
    std::unique_ptr<ISmMachine> handles[] = {
        mScene.CreateMachine(shape, "S", drawer),     mScene.CreateMachine(circle, "C", drawer),
        mScene.CreateMachine(mixed, "M", drawer),     mScene.CreateMachine(diamond, "D", drawer),
        mScene.CreateMachine(tallied, "T", drawer),   mScene.CreateMachine(counter, "N", drawer)};
    EXPECT_THAT(Step(), ElementsAre("Shape.Draw", "Circle.Draw", "Mixed.Draw", "Tallied.Draw", "Tally.Count"));
    EXPECT_TRUE(diamond.mDrawn);

    Circle joined(mLog);
    std::unique_ptr<ISmMachine> joinedHandle = mScene.GetMachine(joined, shape);
    EXPECT_THAT(Step(), ElementsAre("Shape.Draw", "Circle.Draw", "Circle.Draw", "Mixed.Draw", "Tallied.Draw",
                                    "Tally.Count"));
    joinedHandle->Dispose();
    for (auto& handle : handles) handle->Dispose();
}

// A callback that writes a parameter is seen by the texts after it, in the
// same step and in the same text.
TEST(SmMachineCalls, AParameterACallbackWritesIsReadAfterTheCall) {
    class Writer final : public Nodus::Object {
    public:
        void Bump() { Machine->Storage().GetInt("n").Set(Machine->Storage().GetInt("n").Get() + 10); }
        SmMachine* Machine = nullptr;
    };
    const TestSupport::SmTestMethods methods = TestSupport::SmTestMethods().Class<Writer>({{"Bump", &Writer::Bump}});
    SmScene scene;
    methods.InstallOn(scene);
    Writer writer;
    std::unique_ptr<ISmMachine> handle = scene.CreateMachine(writer, "M", R"J({"Storage": [
        {"Name": "n", "StartingValue": 1}, {"Name": "r", "StartingValue": 0}, {"Name": "s", "StartingValue": 0},
        {"Name": "u", "StartingValue": true}], "Layers": [{"Name": "L", "States": {"Any": {"OnUpdate": {"Code": [
        {"Expression": "r = n + 1"}, {"Expression": "Bump()"}, {"Expression": "s = n + 1"},
        {"Expression": "u ? Bump() : r = 0"}, {"Expression": "r = r * 100 + n"}]}}}}]})J");
    writer.Machine = scene.Machines().front().get();
    scene.Update(true);
    EXPECT_EQ(handle->GetInt("s").Get(), 12);
    EXPECT_EQ(handle->GetInt("r").Get(), 221);
    EXPECT_EQ(handle->GetInt("n").Get(), 21);
    handle->Dispose();
}

// Layer 1's writes are seen by layer 2 in the same step; layer 2's by layer 1
// only in the next.
TEST(SmMachineLayers, UpdateInListOrder) {
    SmScene scene;
    Silent owner;
    std::unique_ptr<ISmMachine> handle = scene.CreateMachine(owner, "M", R"({"Storage": [
        {"Name": "One", "StartingValue": 0}, {"Name": "Two", "StartingValue": 0},
        {"Name": "SeenOne", "StartingValue": 0}, {"Name": "SeenTwo", "StartingValue": 0}],
      "Layers": [
        {"Name": "First", "States": {"Any": {"OnUpdate": {"Code": [{"Expression": "SeenTwo = Two"},
            {"Expression": "One++"}]}}}},
        {"Name": "Second", "States": {"Any": {"OnUpdate": {"Code": [{"Expression": "SeenOne = One"},
            {"Expression": "Two++"}]}}}}]})");
    SmInt& seenOne = handle->GetInt("SeenOne");
    SmInt& seenTwo = handle->GetInt("SeenTwo");
    scene.Update(true);
    EXPECT_EQ(seenOne.Get(), 1);
    EXPECT_EQ(seenTwo.Get(), 0);
    scene.Update(true);
    EXPECT_EQ(seenOne.Get(), 2);
    EXPECT_EQ(seenTwo.Get(), 1);
}

// A layer stepped on its own runs only its own step, to its end, whichever
// way that step ends.
TEST(SmMachineLayers, ALayerStepsAlone) {
    SmScene scene;
    Silent owner;
    std::unique_ptr<ISmMachine> handle = scene.CreateMachine(owner, "M", R"({"Storage": [
        {"Name": "One", "StartingValue": 0}, {"Name": "Two", "StartingValue": 0}],
      "Layers": [
        {"Name": "First", "States": {"Any": {"OnUpdate": {"Code": [{"Expression": "One++"}]}}}},
        {"Name": "Second", "States": {"Any": {"OnUpdate": {"Code": [{"Expression": "Two++"}]}}, "A": {},
            "B": {"OnUpdate": {"Code": [{"Expression": "Two += 10"}]}}},
         "Transitions": [{"WhereFrom": "Any", "WhereTo": "A", "Condition": {"Code": [{"Expression": "true"}]}},
            {"WhereFrom": "A", "WhereTo": "B", "Condition": {"Code": [{"Expression": "Two > 1"}]}}]},
        {"Name": "Third", "States": {"Any": {"OnUpdate": {"Code": [{"Expression": "One += 100"}]}}}}]})");
    SmMachine& machine = *scene.Machines().front();
    SmLayer& second = *machine.Layers()[1];
    SmInt& one = handle->GetInt("One");
    SmInt& two = handle->GetInt("Two");
    const std::int32_t twos[] = {1, 2, 13, 24, 35};
    for (const std::int32_t expected : twos) {
        second.Update();
        EXPECT_EQ(two.Get(), expected);
        EXPECT_EQ(one.Get(), 0);
    }
    EXPECT_EQ(second.CurrentState()->Name(), "B");
    machine.Layers()[2]->Update();
    EXPECT_EQ(one.Get(), 100);
    EXPECT_EQ(two.Get(), 35);
}

TEST(SmMachineLifetime, DisposingTwiceDoesNothingTheSecondTime) {
    SmScene scene;
    Silent owner;
    std::unique_ptr<ISmMachine> handle = scene.CreateMachine(owner, "M", "{}");
    EXPECT_EQ(scene.Ref(), 2);
    SmMachine& machine = *scene.Machines().front();
    machine.Dispose();
    machine.Dispose();
    EXPECT_TRUE(machine.IsDisposed());
    EXPECT_EQ(scene.Ref(), 1);
    EXPECT_TRUE(scene.Machines().empty());
    // The handle was let go with the machine.
    EXPECT_THROW(handle->GetInt("N"), Nodus::ObjectDisposedException);
    handle->Dispose();
}

// A target that leaves its machine from inside one of its callbacks.
class Leaver final : public Nodus::Object {
public:
    void Leave() { Machine->RemoveUser(*this); }
    void Later() { ++Calls; }
    SmMachine* Machine = nullptr;
    int Calls = 0;
};

const TestSupport::SmTestMethods kLeaverMethods =
    TestSupport::SmTestMethods().Class<Leaver>({{"Leave", &Leaver::Leave}, {"Later", &Leaver::Later}});

const char* kLeaving = R"J({"Storage": [{"Name": "After", "StartingValue": false}], "Layers": [
    {"Name": "One", "States": {"Any": {"OnUpdate": {"Code": [{"Expression": "Leave()"}, {"Expression": "Later()"},
        {"Expression": "After = true"}]}}}},
    {"Name": "Two", "States": {"A": {"OnUpdate": {"Code": [{"Expression": "Later()"}]}}},
        "Transitions": [{"WhereFrom": "Any", "WhereTo": "A", "Condition": {"Code": [{"Expression": "true"}]}}]}]})J";

// The machine finishes its step without its target, then goes away; the
// machines after it are still updated.
TEST(SmMachineLifetime, AMachineThatDisposesItselfInACallFinishesItsStepFirst) {
    SmScene scene;
    kLeaverMethods.InstallOn(scene);
    Leaver leaver;
    Leaver next;
    std::unique_ptr<ISmMachine> handle = scene.CreateMachine(leaver, "M", kLeaving);
    std::unique_ptr<ISmMachine> nextHandle = scene.CreateMachine(next, "N", kLeaving);
    leaver.Machine = scene.FindMachine("M");
    next.Machine = scene.FindMachine("N");

    scene.Update(true);
    EXPECT_EQ(leaver.Calls, 0);
    EXPECT_EQ(next.Calls, 0);
    EXPECT_EQ(scene.FindMachine("M"), nullptr);
    EXPECT_EQ(scene.FindMachine("N"), nullptr);
    EXPECT_EQ(scene.Ref(), 1);
    EXPECT_TRUE(static_cast<SmUserMachine&>(*handle).IsDisposed());
    handle->Dispose();
    nextHandle->Dispose();
}

TEST(SmMachineLifetime, AManualMachineThatDisposesItselfLeavesTheQueue) {
    SmScene scene;
    kLeaverMethods.InstallOn(scene);
    Leaver leaver;
    SmManualControl control;
    std::unique_ptr<ISmMachine> handle = scene.CreateMachine(leaver, "M", kLeaving, control);
    leaver.Machine = scene.FindMachine("M");
    control.Add();
    scene.Update(true);
    EXPECT_EQ(control.Machine(), nullptr);
    EXPECT_EQ(control.Scene(), nullptr);
    EXPECT_EQ(control.FrameCount(), 0);
    EXPECT_TRUE(scene.Machines().empty());
    scene.Update(true);
}

// Outside the scene's update too, a machine is not torn down under its own
// running update.
TEST(SmMachineLifetime, ADirectUpdateIsFinishedBeforeTheMachineGoes) {
    SmScene scene;
    kLeaverMethods.InstallOn(scene);
    Leaver leaver;
    std::unique_ptr<ISmMachine> handle = scene.CreateMachine(leaver, "M", kLeaving);
    SmMachine& machine = *scene.FindMachine("M");
    leaver.Machine = &machine;
    machine.Update();
    EXPECT_TRUE(machine.IsDisposed());
    EXPECT_EQ(leaver.Calls, 0);
    EXPECT_TRUE(scene.Machines().empty());
    scene.Update(false);
}

} // namespace
} // namespace SmMachineTests
