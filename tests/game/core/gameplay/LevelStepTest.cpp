#include "support/LevelFixture.h"

#include "host/core/Lifecycle.h"
#include "nodus/base/Exceptions.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <gtest/gtest.h>

namespace GameplayTests {
namespace {

using Strings = std::vector<std::string>;

class LevelStep : public LevelTest {};

// One working step: destructions, creations, physics, per-step callbacks, machines, then the low calls of the
// last step's signals before the high calls of this step's.
TEST_F(LevelStep, WorkingStepRunsItsStagesInOrder) {
    TraceModel& doomed = AddTrace("Doomed");
    TraceModel& worker = AddTrace("Worker");
    worker.Machine = true;
    Common::OutPort& out = AddOutPort(worker, "Out");
    TraceModel& listener = AddTrace("Listener");
    Common::InPort& in = AddInPort(listener, "In", "Worker.Out");
    in.HighLabel.Add(
        [](const PortArgument& argument) { Note("Listener", "High " + ArgumentText(argument)); });
    in.Low.AddBinding(listener, "OnLowStartPort");
    Add<TriggerProbe>("Trigger");
    Add<SolidProbe>("Solid");
    BringUp();
    int step = 0;
    worker.OnFixed = [&](TraceModel&) { out.Execute(++step); };
    worker.AddFixedUpdateToList();
    level->OnObjectDestroy.Add([](Common::IModel* model) { Note(model->GetObjectType(), "Destroy"); });
    level->OnObjectCreate.Add([](Common::IModel* model) { Note(model->GetObjectType(), "Create"); });
    Tick();
    TakeTrace();

    auto bullet = MakeTemplate("Bullet", "Bullet");
    level->DestroyObject(&doomed);
    auto data = std::make_unique<Common::InitializationData>();
    data->SetLevel(level);
    level->CreateObject(bullet.get(), std::move(data));
    Tick();

    EXPECT_EQ(TakeTrace(),
              (Strings{"Doomed:Destroy", "Doomed:Disable", "Bullet:Initialization", "Bullet:Register",
                       "Bullet:Enable", "Bullet:Binding", "Bullet:Create", "Trigger:Physics", "Worker:Fixed",
                       "Worker:Machine", "Listener:Low Start", "Listener:High 2"}));
}

// A held step does no work: queues, per-step callbacks and delivery wait, the clock stands, per-frame
// callbacks go on; the signal executed meanwhile is delivered by the next working step.
TEST_F(LevelStep, HeldStepLeavesAllWorkWaiting) {
    TraceModel& doomed = AddTrace("Doomed");
    TraceModel& worker = AddTrace("Worker");
    worker.Machine = true;
    Common::OutPort& out = AddOutPort(worker, "Out");
    TraceModel& listener = AddTrace("Listener");
    AddInPort(listener, "In", "Worker.Out").High.AddBinding(listener, "OnHighStartPort");
    BringUp();
    worker.AddFixedUpdateToList();
    worker.OnFrame = [&](TraceModel&) { out.Execute(); };
    worker.AddUpdateToList();
    Tick();
    TakeTrace();

    level->Step()->SetWork(false);
    const float time = level->Step()->Time();
    auto bullet = MakeTemplate("Bullet", "Bullet");
    auto data = std::make_unique<Common::InitializationData>();
    data->SetLevel(level);
    level->CreateObject(bullet.get(), std::move(data));
    level->DestroyObject(&doomed);
    level->ManagedUpdate();
    Tick(2);
    level->ManagedUpdate();

    EXPECT_EQ(TakeTrace(), (Strings{"Worker:Frame", "Worker:Frame"}));
    EXPECT_EQ(level->Step()->Time(), time);
    EXPECT_EQ(level->PendingHighCount(), 2u);
    EXPECT_TRUE(level->IsDestroyObject(&doomed));

    level->Step()->SetWork(true);
    worker.RemoveUpdateFromList();
    Tick();
    EXPECT_EQ(TakeTrace(), (Strings{"Doomed:Disable", "Bullet:Initialization", "Bullet:Register",
                                    "Bullet:Enable", "Bullet:Binding", "Worker:Fixed", "Worker:Machine",
                                    "Listener:High Start", "Listener:High Start"}));
}

// Removal during a run: a callback may remove itself or the one after it; one appended while a callback
// other than the last runs is called in the same run, one appended by the last waits for the next run.
TEST_F(LevelStep, CallbackListRunSurvivesRemovalAndAppends) {
    BringUp();
    Level::CallbackNode* a = nullptr;
    Level::CallbackNode* b = nullptr;
    Level::CallbackNode* d = nullptr;
    Level::CallbackNode* e = nullptr;
    a = level->AddFixedUpdateToList([&] {
        Note("a", "run");
        level->RemoveFixedUpdateFromList(a);
        level->RemoveFixedUpdateFromList(b);
    });
    b = level->AddFixedUpdateToList([&] { Note("b", "run"); });
    level->AddFixedUpdateToList([&] {
        Note("c", "run");
        if (d == nullptr)
            d = level->AddFixedUpdateToList([&] {
                Note("d", "run");
                if (e == nullptr) e = level->AddFixedUpdateToList([&] { Note("e", "run"); });
            });
    });
    level->AddFixedUpdateToList([&] { Note("x", "run"); });
    Tick();
    EXPECT_EQ(TakeTrace(), (Strings{"a:run", "c:run", "x:run", "d:run"}));
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    Tick();
    EXPECT_EQ(TakeTrace(), (Strings{"c:run", "x:run", "d:run", "e:run"}));
}

TEST_F(LevelStep, ModelJoinsEachListOnceAndRejoinsAtTheEnd) {
    TraceModel& first = AddTrace("First");
    TraceModel& second = AddTrace("Second");
    BringUp();
    first.AddFixedUpdateToList();
    first.AddFixedUpdateToList();
    second.AddFixedUpdateToList();
    Tick();
    EXPECT_EQ(TakeTrace(), (Strings{"First:Fixed", "Second:Fixed"}));

    first.RemoveFixedUpdateFromList();
    first.AddFixedUpdateToList();
    Tick();
    EXPECT_EQ(TakeTrace(), (Strings{"Second:Fixed", "First:Fixed"}));

    first.AddUpdateToList();
    first.AddUpdateToList();
    level->ManagedUpdate();
    EXPECT_EQ(TakeTrace(), (Strings{"First:Frame"}));
    first.OnManagedDisable();
    EXPECT_FALSE(first.InFixedUpdateList());
    EXPECT_FALSE(first.InUpdateList());
}

// An exception ends the step where it is thrown; the next step runs every stage again and the clock stays
// one step behind.
TEST_F(LevelStep, ExceptionEndsOnlyTheCurrentStep) {
    TraceModel& thrower = AddTrace("Thrower");
    TraceModel& after = AddTrace("After");
    after.Machine = true;
    BringUp();
    bool fail = true;
    thrower.OnFixed = [&](TraceModel&) {
        if (fail) throw std::runtime_error("per-step failure");
    };
    thrower.AddFixedUpdateToList();
    after.AddFixedUpdateToList();

    EXPECT_THROW(Tick(), std::runtime_error);
    EXPECT_EQ(TakeTrace(), (Strings{"Thrower:Fixed"}));
    fail = false;
    Tick();
    EXPECT_EQ(TakeTrace(), (Strings{"Thrower:Fixed", "After:Fixed", "After:Machine"}));
    EXPECT_EQ(level->Step()->Time(), Nodus::Step::DeltaTime);
    EXPECT_EQ(level->Step()->Frame(), 2);
}

// A level object whose machine counts its steps and then calls Tick, which throws when the test says so.
class CountingModel : public Common::Primary<Common::PositionedModel> {
public:
    bool Throws = false;

    void OnManagedEnable() override {
        PositionedModel::OnManagedEnable();
        mMachine = Level()->SmScene()->CreateMachine(*this, GetObjectName(), Definition());
    }
    void OnManagedDisable() override {
        if (mMachine) mMachine->Dispose();
        mMachine.reset();
        PositionedModel::OnManagedDisable();
    }
    void Tick() {
        if (Throws) throw Nodus::NotImplementedException("the owner cannot tell");
    }
    std::int32_t Steps() const { return mMachine->GetInt("Steps").Get(); }

    static void Declare(Assets::Scripts::ClassTable& table) {
        table.Class<CountingModel, Common::PositionedModel>("CountingModel").Method("Tick", &CountingModel::Tick);
    }

private:
    static const std::string& Definition() {
        static const std::string text =
            R"J({"Storage": [{"Name": "Steps", "StartingValue": 0}], "Layers": [{"Name": "L", "States": {"Any":
            {"OnUpdate": {"Code": [{"Expression": "Steps++"}, {"Expression": "Tick()"}]}}}}]})J";
        return text;
    }

    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
};

// A machine callback that throws costs that machine's step only: the machines before and after it count every
// step, the step's signals are delivered and the clock advances; each failure is logged with the machine's
// name.
TEST_F(LevelStep, AFailingMachineCostsOnlyItsOwnStep) {
    Assets::Scripts::ClassTable table(engine.classes());
    CountingModel::Declare(table);
    auto& before = Add<CountingModel>("Before");
    auto& broken = Add<CountingModel>("Broken");
    auto& after = Add<CountingModel>("After");
    broken.Throws = true;
    TraceModel& worker = AddTrace("Worker");
    Common::OutPort& out = AddOutPort(worker, "Out");
    TraceModel& listener = AddTrace("Listener");
    AddInPort(listener, "In", "Worker.Out").High.AddBinding(listener, "OnHighStartPort");
    BringUp();
    worker.OnFixed = [&](TraceModel&) { out.Execute(); };
    worker.AddFixedUpdateToList();

    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        Tick();
        EXPECT_EQ(before.Steps(), step);
        EXPECT_EQ(after.Steps(), step);
        EXPECT_EQ(TakeTrace(), (Strings{"Worker:Fixed", "Listener:High Start"}));
        EXPECT_EQ(level->Step()->Time(), static_cast<float>(step) * Nodus::Step::DeltaTime);
    }
    const auto errors = Logs(Host::LogKind::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors.front().message, "State machine " + broken.GetObjectName() + ": the owner cannot tell");
}

} // namespace
} // namespace GameplayTests
