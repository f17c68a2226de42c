/*
 * Runs the blocks that create, destroy, switch and turn scene objects, and checks both what they
 * do and the step or frame in which it happens. Two helper components write into a list owned by
 * the test: one notes its object being switched on and off, the other the start and end of a turn.
 * Signals go in with SendNow, Tick runs the steps that deliver them, and RunFrames resumes the
 * coroutines that wait between frames.
 */
#include "LogicFixture.h"

#include "game/levelobjects/models/actions/SceneModels.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/logic/gates/CycleModel.h"
#include "host/core/Transform.h"

namespace LogicTests {
namespace {

namespace Actions = Assets::Scripts::LevelObjects::Models::Actions;
using Strings = std::vector<std::string>;

// A component that notes every switch of its object, to tell a restart from no change.
class ActivationWitness : public Host::SceneComponent {
public:
    // Null until a test sets it, so switches outside the watched stretch go unrecorded.
    Strings* Notes = nullptr;

protected:
    void OnEnable() override {
        if (Notes != nullptr) Notes->push_back("enable");
    }
    void OnDisable() override {
        if (Notes != nullptr) Notes->push_back("disable");
    }
};

// A reversible actor whose turn takes two frames, noting where it is.
class TurningActor : public Common::Primary<Common::PositionedModel>, public virtual Common::IReversal {
public:
    std::string mLabel;
    Strings* Notes = nullptr;

    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // Writes through Notes without a check, so a test has to set it before the turn starts.
    // "turned" appears only if the routine is resumed in a later frame.
    Host::Routine SetReversal(Nodus::Flip2 flip) override {
        Notes->push_back("turn " + std::to_string(static_cast<int>(flip)));
        co_await Host::NextFrame{};
        Notes->push_back("turned");
    }

    static void Declare(Assets::Scripts::ClassTable& table) {
        table.Class<TurningActor, Common::PositionedModel>("TurningActor").Field("mLabel", &TurningActor::mLabel);
    }
};

class SceneActionsTest : public LogicTest {
protected:
    SceneActionsTest() {
        Assets::Scripts::ClassTable table(engine.classes());
        TurningActor::Declare(table);
    }
};

TEST_F(SceneActionsTest, CreateDestroyModelFollowsTheWatchedLabelThroughDestructionAndCreation) {
    Block<Actions::CreateDestroyModel>("Watch").SetExternalLabel("Crate1");
    Block<Actions::CreateDestroyModel>("Silent");
    // Any labelled object serves as the crate.
    Block<Logic::CycleModel>("Crate1");
    Block<Logic::CycleModel>("Crate2");
    auto& destroy = Block<Actions::DestroyModel>("Destroy");
    destroy.SetExternalLabels({"Crate1"});
    BringUp();
    Tick();
    // Step 1 reports Create because Crate1 already exists when the level starts. Silent, which
    // watches no label, reports nothing.
    EXPECT_EQ(SeenWithSteps(), Strings{"1 Watch.Create"});

    // Execute arrives at the end of step 2 and queues the crate; step 3 destroys it, and Watch
    // reports it in that same step.
    SendNow({"Destroy", "Execute"});
    Tick();
    EXPECT_EQ(Seen(), Strings{}) << "the crate is only queued in the step Execute arrives";
    Tick();
    EXPECT_EQ(SeenWithSteps(), Strings{"3 Watch.Destroy"});

    // A new object of the label, made during play.
    Host::SceneObject* original = engine.resources().LoadTemplate("logic/CycleModel");
    auto data = std::make_unique<Assets::Scripts::LevelObjects::Models::Common::PositionData>();
    data->SetLevel(level);
    Host::SceneObject* labelled = Host::Instantiate(*original);
    labelled->GetComponent<Logic::CycleModel>()->SetLabel("Crate1");
    level->CreateObject(labelled, std::move(data));
    Tick();
    EXPECT_EQ(SeenWithSteps(), Strings{"4 Watch.Create"}) << "in the step it is made";
}

TEST_F(SceneActionsTest, CreateDestroyModelReportsDestroyAtBindingWhenNothingCarriesTheLabel) {
    Block<Actions::CreateDestroyModel>("Watch").SetExternalLabel("Crate1");
    // Differs from the watched label in the case of one letter, so Watch finds no match. It still
    // reports the absence once in the first step instead of staying silent.
    Block<Logic::CycleModel>("crate1");
    BringUp();
    Tick();
    EXPECT_EQ(Seen(), Strings{"Watch.Destroy"}) << "labels compare exactly";
}

TEST_F(SceneActionsTest, DestroyModelRemovesEveryObjectOfItsLabelsAtTheNextStep) {
    for (const char* label : {"A", "B", "C"}) Block<Logic::CycleModel>(label);
    Block<Actions::DestroyModel>("Destroy").SetExternalLabels({"A", "B"});
    Block<Actions::DestroyModel>("None").SetExternalLabels({"Z"});
    BringUp();
    const auto labels = [this] {
        // The live objects: the host removes destroyed ones only after the frame.
        Strings out;
        for (Common::IModel* model : level->AllModels())
            if (auto* l = dynamic_cast<Logic::CycleModel*>(model)) out.push_back(l->GetLabel());
        return out;
    };
    // Z matches nothing. Two steps are the time a real destruction takes, so the unchanged list is
    // meaningful.
    SendNow({"None", "Execute"});
    Tick(2);
    EXPECT_EQ(labels(), (Strings{"A", "B", "C"}));
    SendNow({"Destroy", "Execute"});
    Tick();
    // A and B are queued by the step that delivered Execute; the next one removes them.
    EXPECT_EQ(level->PendingDestructionCount(), 2u);
    Tick();
    EXPECT_EQ(labels(), Strings{"C"});
}

TEST_F(SceneActionsTest, ActivatorModelRestartsAnActiveTargetAndLeavesAnInactiveOneOff) {
    Strings notes;
    Host::SceneObject* target = Host::SceneObject::Create("Target");
    auto* witness = target->AddComponent<ActivationWitness>();
    witness->Notes = &notes;
    notes.clear();
    Block<Actions::ActivatorModel>("Activator").SetTarget(target);
    Block<Actions::ActivatorModel>("Empty");
    BringUp();
    struct Case {
        const char* Port;
        Strings Notes;
        bool Active;
    };
    // The target starts active, so Activate switches it off and on again. Deactivate acts once and
    // has no effect on a target already off; Activate then enables it without a disable before it.
    for (const Case& c : std::vector<Case>{{"Activate", {"disable", "enable"}, true},
                                           {"Deactivate", {"disable"}, false},
                                           {"Deactivate", {}, false},
                                           {"Activate", {"enable"}, true}}) {
        SendNow({"Activator", c.Port});
        SendNow({"Empty", c.Port});
        Tick();
        EXPECT_EQ(notes, c.Notes) << c.Port;
        EXPECT_EQ(target->activeSelf(), c.Active) << c.Port;
        notes.clear();
    }
    // The list dies with this body while the target lives on, so the witness must let go of it.
    witness->Notes = nullptr;
}

TEST_F(SceneActionsTest, EffectModelRestartsItsEffectOnEveryOnAndMovesItsRootAtEnable) {
    Strings notes;
    auto& effect = Block<Actions::EffectModel>("Effect");
    Host::SceneObject* spark = Host::SceneObject::Create("Spark", &effect.transform());
    auto* witness = spark->AddComponent<ActivationWitness>();
    witness->Notes = &notes;
    // One object serves as effect and as model root, so the witness sees the restarts and the
    // transform shows the offset.
    effect.mEffect = spark;
    effect.mModelRoot = spark;
    effect.SetOffset({1.0f, 2.0f, 3.0f});
    notes.clear();
    BringUp();
    EXPECT_EQ(spark->transform().localPosition().y, 2.0f);
    SendNow({"Effect", "On"});
    SendNow({"Effect", "On"});
    Tick();
    // Both signals arrive in one step and are not merged: each restarts the effect, off then on.
    EXPECT_EQ(notes, (Strings{"disable", "enable", "disable", "enable"}));
    SendNow({"Effect", "Off"});
    Tick();
    EXPECT_FALSE(effect.GetActive());
    witness->Notes = nullptr;
}

} // namespace
} // namespace LogicTests

namespace LogicTests {
namespace {

TEST_F(SceneActionsTest, ReversalModelTurnsTheActorOfItsLabelOnceItIsMadeAndStopsWithTheBlock) {
    Strings notes;
    auto& reversal = Block<Actions::ReversalModel>("Reversal");
    reversal.SetExternalLabel("Actor");
    reversal.SetFlip(Nodus::Flip2::Yes);
    BringUp();
    SendNow({"Reversal", "Execute"});
    Tick();
    EXPECT_EQ(notes, Strings{}) << "no actor yet";

    Host::SceneObject* actorTemplate = Host::SceneObject::Create("ActorTemplate");
    auto* shape = actorTemplate->AddComponent<TurningActor>();
    shape->mLabel = "Actor";
    auto data = std::make_unique<Common::InitializationData>();
    data->SetLevel(level);
    level->CreateObject(actorTemplate, std::move(data));
    Tick();
    // The block has picked up the new actor by itself. Notes goes on the actor it holds, not on
    // the template's component, and before the next Execute.
    ASSERT_NE(reversal.Actor(), nullptr);
    dynamic_cast<TurningActor*>(reversal.Actor())->Notes = &notes;

    SendNow({"Reversal", "Execute"});
    Tick();
    // The step starts the turn and the frame after it ends it; Yes is noted as 1.
    EXPECT_EQ(notes, Strings{"turn 1"});
    RunFrames(1);
    EXPECT_EQ(notes, (Strings{"turn 1", "turned"}));

    // Destroyed mid-turn, the block's routine goes with it.
    notes.clear();
    SendNow({"Reversal", "Execute"});
    Tick();
    // The actor stays, but the routine belongs to the block: two more frames pass and "turned" is
    // not noted.
    level->DestroyObject(&reversal);
    Tick();
    RunFrames(2);
    EXPECT_EQ(notes, Strings{"turn 1"});
}

} // namespace
} // namespace LogicTests
