/*
 * Follows objects through a level from the request to make them until the host removes them.
 * Requests are queued and carried out by a later Tick, except for CreateObjectNow, which works
 * within the call. The trace models and secondaries note each stage they go through, and the tests
 * compare that trace with the expected order. Destruction has two stages: Tick disables the object
 * and takes it out of play, and the host's flush deletes it afterwards. Because of this, a test
 * flushes before it checks that something is really gone.
 */
#include "support/LevelFixture.h"

#include "game/core/levelslogic/LevelLogicExtension.h"
#include "host/core/Lifecycle.h"
#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

namespace GameplayTests {
namespace {

using Strings = std::vector<std::string>;

class CreationDestruction : public LevelTest {
protected:
    // Builds new data for each request, because CreateObject takes ownership of what it is given.
    // For CreateObjectNow, the temporary lives until the end of the calling statement.
    std::unique_ptr<Common::InitializationData> Data() {
        auto data = std::make_unique<Common::InitializationData>();
        data->SetLevel(level);
        return data;
    }

    // Carries out the host's pending removals, which Tick alone leaves undone. Plain pointers and
    // references to destroyed objects are invalid after it.
    void Flush() { engine.lifecycle().FlushDestroyed(); }
};

TEST_F(CreationDestruction, CreationQueuedInAStepIsMadeAtTheStartOfTheNext) {
    TraceModel& turret = AddTrace("Turret");
    BringUp();
    auto bullet = MakeTemplate("Bullet", "Bullet");
    // Lets the bullet take part in fixed updates, so the trace can show whether it already runs in
    // the step that makes it.
    bullet->GetComponent<TraceModel>()->JoinFixed = true;
    bullet->AddComponent<TraceSecondary>()->Label = "Bullet View";
    std::shared_ptr<Level::Operation> operation;
    turret.OnFixed = [&](TraceModel&) {
        // The turret's callback runs in each step, and this keeps it to a single request.
        if (operation) return;
        auto data = std::make_unique<Common::PositionData>();
        data->SetLevel(level);
        data->SetPosition({3.0f, 4.0f});
        operation = level->CreateObject(bullet.get(), std::move(data));
        // A listener can still be added after CreateObject has returned, because the creation is
        // only queued at that point.
        operation->OnExecute.Add([&](Level::Operation* handle, Common::Model* model) {
            EXPECT_EQ(handle, operation.get());
            Note(model->GetObjectType(), "Execute");
        });
    };
    turret.AddFixedUpdateToList();
    level->OnObjectCreate.Add([](Common::IModel* model) { Note(model->GetObjectType(), "Create"); });

    Tick();
    // The first step only queues the bullet: no stage of it has run, and the turret is still the
    // only model.
    EXPECT_EQ(TakeTrace(), (Strings{"Turret:Fixed"}));
    EXPECT_EQ(level->AllModels().size(), 1u);
    Tick();
    // The bullet is complete before any fixed update of the step, and the operation's own listener
    // hears of it before the level's. Its first fixed update comes in the same step, after that of
    // the turret, which joined the list earlier.
    EXPECT_EQ(TakeTrace(), (Strings{"Bullet:Initialization", "Bullet:Register", "Bullet:Enable",
                                    "Bullet View:Secondary Enable", "Bullet:Binding", "Bullet:Execute",
                                    "Bullet:Create", "Turret:Fixed", "Bullet:Fixed"}));
    ASSERT_EQ(level->AllModels().size(), 2u);
    auto* made = dynamic_cast<TraceModel*>(level->AllModels().back());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Level(), level);
    // A made object is placed under the level's root, at the position carried by its data.
    EXPECT_EQ(made->transform().parent(), &root->transform());
    EXPECT_EQ(made->Position(), Nodus::Vector2f(3.0f, 4.0f));
}

// The child is made in the same Tick as its parent, but only after the parent's Binding. The two
// makings follow each other and are never nested, so a parent cannot count on its child while it
// is itself being set up.
TEST_F(CreationDestruction, CreationQueuedWhileMakingJoinsThePass) {
    BringUp();
    auto child = MakeTemplate("Child", "Child");
    auto parent = MakeTemplate("Parent", "Parent");
    parent->GetComponent<TraceModel>()->Spawn = child.get();
    level->CreateObject(parent.get(), Data());
    Tick();
    EXPECT_EQ(TakeTrace(),
              (Strings{"Parent:Initialization", "Parent:Register", "Parent:Enable", "Parent:Binding",
                       "Child:Initialization", "Child:Register", "Child:Enable", "Child:Binding"}));
    EXPECT_EQ(level->AllModels().size(), 2u);
}

// A failure inside enable, a secondary's enable, binding or OnObjectCreate is logged and the making goes on.
TEST_F(CreationDestruction, FailuresWhileBringingUpAreLoggedPerCall) {
    BringUp();
    level->OnObjectCreate.Add([](Common::IModel* model) {
        if (dynamic_cast<TraceModel*>(model)->mLabel == "OnCreate")
            throw std::runtime_error("listener failed");
    });
    struct Case {
        const char* label;
        const char* modelThrows;
        const char* secondaryThrows;
    };
    // Each case makes exactly one call fail: the model's enable, its binding, the secondary's
    // enable or the level's listener, which picks its case by label.
    for (const Case c : {Case{"Enable", "Enable", ""}, Case{"Binding", "Binding", ""},
                         Case{"Secondary", "", "Secondary Enable"}, Case{"OnCreate", "", ""}}) {
        mLogs.clear();
        auto shell = MakeTemplate("Shell", c.label);
        shell->GetComponent<TraceModel>()->ThrowIn = c.modelThrows;
        auto* secondary = shell->AddComponent<TraceSecondary>();
        secondary->Label = c.label;
        secondary->ThrowIn = c.secondaryThrows;
        // Makes the object within the call, so no Tick is needed and the caller gets the model
        // even though a call failed on the way.
        Common::Model* made = level->CreateObjectNow(shell.get(), *Data());
        EXPECT_EQ(Logs(Host::LogKind::Exception).size(), 1u) << c.label;
        // The model stays in the level after the failure, so a logged exception does not mean that
        // the object is missing.
        EXPECT_EQ(level->AllModels().back(), made) << c.label;
        const Strings trace = TakeTrace();
        // Binding is the last stage noted in all four cases, which shows that a failed enable does
        // not keep it from running.
        EXPECT_EQ(trace.back(), std::string(c.label) + ":Binding") << c.label;
    }
}

// The making's own failures leave nothing behind: the copy goes to the host's destruction, the record is
// gone, and the records after it are made by the next working step.
TEST_F(CreationDestruction, FailedMakingLeavesNoCopyUnderRoot) {
    BringUp();
    // The templates fail at different points: no model at all, a model without a primary, a model
    // that throws in Initialization, and finally no template.
    auto noModel = std::make_unique<Host::SceneObject>("NoModel");
    noModel->AddComponent<TraceSecondary>();
    auto noPrimary = std::make_unique<Host::SceneObject>("NoPrimary");
    noPrimary->AddComponent<Common::PositionedModel>();
    auto failing = MakeTemplate("Failing", "Failing");
    failing->GetComponent<TraceModel>()->ThrowIn = "Initialization";
    auto good = MakeTemplate("Good", "Good");

    struct Case {
        const Host::SceneObject* objectTemplate;
        const char* message;
    };
    for (const Case c : {Case{noModel.get(), "instance does not contain IModel"},
                         Case{noPrimary.get(), "instance does not contain IPrimary"},
                         Case{failing.get(), "Failing failed in Initialization"},
                         Case{nullptr, "instance is not a scene object"}}) {
        level->CreateObject(c.objectTemplate, Data());
        // A good request is queued behind the bad one. The exception ends the step before its turn
        // comes, so it has to survive in the queue.
        level->CreateObject(good.get(), Data());
        try {
            Tick();
            ADD_FAILURE() << c.message;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // The failed copy goes only when the host removes it, so the children of the root are
        // counted after the flush.
        Flush();
        EXPECT_EQ(root->transform().childCount(), 0u) << c.message;
        EXPECT_TRUE(level->AllModels().empty()) << c.message;
        TakeTrace();
        Tick();
        // One model means that the good request was carried out once and the failed one was not
        // tried again.
        ASSERT_EQ(level->AllModels().size(), 1u) << c.message;
        // Empties the level, since the next case again expects to find no models after its
        // failure.
        level->DestroyObject(level->AllModels().front());
        Tick();
        Flush();
    }
}

// Destruction: signals cancelled, the hero cleared before anybody is told, OnObjectDestroy, the secondaries
// in scene order, then the object; the host removes it after the frame.
TEST_F(CreationDestruction, DestructionDisablesSecondariesBeforeThePrimary) {
    HeroModel& hero = Add<HeroModel>("Hero");
    TraceModel& doomed = AddTrace("Doomed");
    doomed.sceneObject().AddComponent<TraceSecondary>()->Label = "Side";
    // This secondary sits on a child object, so the test also shows that the whole tree below the
    // model is reached, after the model's own object.
    Add<TraceSecondary>("ChildObject", &doomed.sceneObject()).Label = "Child";
    Common::OutPort& out = AddOutPort(doomed, "Out");
    BringUp();
    EXPECT_EQ(level->Hero(), &hero);
    level->OnObjectDestroy.Add([this](Common::IModel* model) {
        Note(model->GetObjectType(), level->Hero() == nullptr ? "Destroy without hero" : "Destroy");
    });
    out.Execute();
    level->DestroyObject(&doomed);
    level->DestroyObject(&hero);
    // The list of models shrinks as soon as destruction is requested, while FindObject still finds
    // the object. Code that needs to know must ask IsDestroyObject.
    EXPECT_EQ(level->AllModels().size(), 0u);
    EXPECT_TRUE(level->IsDestroyObject(&doomed));
    EXPECT_EQ(level->FindObject<TraceModel>("Doomed"), &doomed);

    Tick();
    // Requests are carried out in the order they were made. Doomed goes first, while the hero is
    // still set; when the hero's own turn comes, listeners already see none.
    EXPECT_EQ(TakeTrace(), (Strings{"Doomed:Destroy", "Side:Secondary Disable", "Child:Secondary Disable",
                                    "Doomed:Disable", "Hero:Destroy without hero"}));
    EXPECT_EQ(level->Hero(), nullptr);
    // The reference does not keep its object alive. It reads as null once the host has deleted the
    // object, which makes it the right thing to hold across the flush.
    Host::Ref<TraceModel> watched(&doomed);
    Flush();
    EXPECT_EQ(watched.get(), nullptr);
    EXPECT_EQ(level->FindObject<TraceModel>("Doomed"), nullptr);
}

// An object is disabled once, however often it is handed to DestroyObject: while queued, after its
// destruction in the same frame, after the host removed it, or when it is no live component at all.
TEST_F(CreationDestruction, DestroyObjectDisablesAnObjectOnce) {
    TraceModel& doomed = AddTrace("Doomed");
    BringUp();
    Host::Ref<TraceModel> watched(&doomed);
    level->DestroyObject(&doomed);
    level->DestroyObject(&doomed);
    Tick();
    // The object has been disabled but not flushed, so the reference still gives a live pointer
    // here. At the later call, after the flush, it gives null.
    level->DestroyObject(watched.get());
    Tick();
    Flush();
    level->DestroyObject(watched.get());
    // A model on the stack, attached to no scene object and unknown to the level. The request for
    // it has no effect, and neither has the one for null.
    TraceModel loose;
    level->DestroyObject(&loose);
    level->DestroyObject(static_cast<Common::IModel*>(nullptr));
    Tick();
    EXPECT_EQ(TakeTrace(), (Strings{"Doomed:Disable"}));
}

// Makes the inherited DestroyObject public, so that the test can call it from outside the class.
class Script : public Assets::Scripts::Core::LevelsLogic::LevelLogicExtension {
public:
    using LevelLogicExtension::DestroyObject;
};

TEST_F(CreationDestruction, LevelScriptQueuesTheDestructionAndForgetsTheObject) {
    TraceModel& doomed = AddTrace("Doomed");
    BringUp();
    auto* script = Host::SceneObject::Create("Script")->AddComponent<Script>();
    script->SetLevel(level);
    Host::Ref<TraceModel> reference(&doomed);
    // The script takes the reference itself and clears it. It reads as null at once, although the
    // object is only queued and still exists until a later step and flush.
    script->DestroyObject(reference);
    EXPECT_EQ(reference.get(), nullptr);
    EXPECT_TRUE(level->IsDestroyObject(&doomed));
}

} // namespace
} // namespace GameplayTests
