#include "game/core/gameplay/Level.h"
#include "AllocCounter.h"
#include "game/common/classes/ClassTable.h"
#include "game/core/GameClasses.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/IPrimary.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/utils/BoundsRect.h"
#include "game/levelobjects/models/logic/gates/OrModel.h"
#include "game/levelobjects/models/logic/timing/CounterModel.h"
#include "game/levelobjects/models/logic/timing/DelayModel.h"
#include "game/levelobjects/models/logic/timing/GeneratorModel.h"
#include "game/levelobjects/models/logic/timing/NodeModel.h"
#include "game/levelobjects/models/logic/timing/SynchronizerModel.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/content/Resources.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/platform/Logger.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/step/Step.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The level's own work per working step: a few hundred objects on the per-step list, a share of them firing
// an out-port every step into in-ports with bound high and low handlers, and, in the churn case, one object
// made from a template and one destroyed every fourth step. In the timers case, circuits of logic blocks
// from the content's templates run beside them: a generator restarting a delay that counts into a node, a
// synchronizer, and an Or passing the counts on to a second counter.
namespace {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;
using Assets::Scripts::Core::Gameplay::Level;

class Ticker : public Common::Primary<Common::PositionedModel>,
               public virtual Common::ILabel,
               public virtual Common::IOutPorts {
public:
    std::string mLabel;
    Common::OutPort* Out = nullptr;
    std::int32_t Count = 0;
    std::int64_t Received = 0;

    std::string GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    std::vector<Common::OutPort*> GetOutPorts() override { return {Out}; }

    void OnManagedEnable() override {
        PositionedModel::OnManagedEnable();
        AddFixedUpdateToList();
    }
    void ManagedFixedUpdate() override {
        ++Count;
        if (Out != nullptr) Out->Execute(Count);
    }
    void OnHighTickPort() { ++Received; }
    void OnLowTickPort() { --Received; }

    static void Declare(Assets::Scripts::ClassTable& table) {
        table.Class<Ticker, Common::PositionedModel>("Ticker")
            .Field("mLabel", &Ticker::mLabel)
            .Field("Out", &Ticker::Out)
            .Port("OnHighTickPort", &Ticker::OnHighTickPort)
            .Port("OnLowTickPort", &Ticker::OnLowTickPort);
    }
};

// What the level's start-up will do, reduced to what the step needs.
class BenchLevel : public Level {
public:
    void BringUp() {
        SetStep(std::make_unique<Nodus::Step>([this](bool work) { OneFrame(work); }));
        SetPxScene(std::make_unique<Nodus::Physics::PxScene>());
        SetSmScene(std::make_unique<Nodus::StateMachine::SmScene>());
        Root->GetComponentsInChildren(MutableAllModels());
        const auto primaries = Root->GetComponentsInChildren<Common::IPrimary>();
        for (Common::IPrimary* primary : primaries) {
            primary->Register(this);
            primary->OnManagedEnable();
        }
        for (Common::ISecondary* secondary : Root->GetComponentsInChildren<Common::ISecondary>())
            secondary->OnManagedEnable();
        for (Common::IPrimary* primary : primaries) primary->Binding();
        // An asleep level takes its fixed ticks without stepping.
        SetAwake(true);
    }

    void TearDown() {
        CarryOutDestructions();
        const std::vector<IModel*> left = AllModels();
        for (IModel* model : left) DestroyModel(*model, false);
        MutableAllModels().clear();
        PxScene()->Dispose();
        SmScene()->Dispose();
    }
};

class World {
public:
    World(int objects, int senders, int circuits = 0) : mEngine(Options()) {
        Assets::Scripts::DeclareGameClasses(mEngine.classes());
        Assets::Scripts::ClassTable table(mEngine.classes());
        Ticker::Declare(table);
        mEngine.log().SetHandler([](const std::string&, const std::string&, Host::LogKind) {});
        Host::SceneObject* levelObject = Host::SceneObject::Create("Level");
        mLevel = levelObject->AddComponent<BenchLevel>();
        mLevel->Root = Host::SceneObject::Create("Root", &levelObject->transform());
        for (int i = 0; i < objects; ++i) {
            Ticker& ticker = AddTicker("T" + std::to_string(i));
            if (i < senders) {
                auto* out =
                    Host::SceneObject::Create("Tick", &ticker.transform())->AddComponent<Common::OutPort>();
                out->Parent = &ticker;
                ticker.Out = out;
            } else if (i < 2 * senders) {
                auto* in =
                    Host::SceneObject::Create("Tick", &ticker.transform())->AddComponent<Common::InPort>();
                in->Parent = &ticker;
                in->SetLabel("T" + std::to_string(i - senders) + ".Tick");
                in->High.AddBinding(ticker, "OnHighTickPort");
                in->Low.AddBinding(ticker, "OnLowTickPort");
            }
        }
        for (int i = 0; i < circuits; ++i) AddCircuit("C" + std::to_string(i));
        mTemplate = std::make_unique<Host::SceneObject>("Bullet");
        auto* bullet = mTemplate->AddComponent<Ticker>();
        bullet->Rect = mTemplate->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        mLevel->BringUp();
        mLevel->OnObjectCreate.Add([this](Common::IModel* model) { mMade.push_back(model); });
        for (const auto& [port, argument] : mStarts) port->Execute(argument);
    }
    ~World() { mLevel->TearDown(); }

    std::int32_t Frame() const { return mLevel->Step()->Frame(); }

    void Step(bool churn) {
        if (churn && mLevel->Step()->Frame() % 4 == 0) {
            auto data = std::make_unique<Common::InitializationData>();
            data->SetLevel(mLevel);
            mLevel->CreateObject(mTemplate.get(), std::move(data));
            if (mMade.size() > 8) {
                mLevel->DestroyObject(mMade.front());
                mMade.pop_front();
            }
        }
        mLevel->ManagedFixedUpdate();
        // The host removes destroyed objects at the end of each frame.
        if (churn) mEngine.lifecycle().FlushDestroyed();
    }

private:
    static Host::EngineOptions Options() {
        Host::EngineOptions options;
        options.contentFolder = std::string(COGMIRE_SOURCE_DIR) + "/content";
        return options;
    }

    template <class T> T& AddBlock(const std::string& label) {
        const Host::SceneObject* original =
            mEngine.resources().LoadTemplate("logic/" + mEngine.classes().Of<T>()->name());
        T* block = Host::Instantiate(*original, &mLevel->Root->transform())->template GetComponent<T>();
        block->SetLabel(label);
        return *block;
    }

    static Common::InPort& In(Common::Model& block, const std::string& port, const std::string& label) {
        auto* in = block.transform().Find(port)->sceneObject().GetComponent<Common::InPort>();
        in->SetLabel(label);
        return *in;
    }

    void AddCircuit(const std::string& name) {
        namespace Logic = Assets::Scripts::LevelObjects::Models::Logic;
        auto& clock = AddBlock<Logic::GeneratorModel>(name + "Clock");
        clock.SetInterval(1.0f / 16.0f);
        mStarts.emplace_back(&In(clock, "Start", ""), Common::PortArgument{});
        auto& delay = AddBlock<Logic::DelayModel>(name + "Delay");
        delay.SetDelay(1.0f / 32.0f);
        In(delay, "Restart", name + "Clock.Signal");
        auto& count = AddBlock<Logic::CounterModel>(name + "Count");
        count.SetQuantity(1 << 30);
        In(count, "In", name + "Delay.Signal");
        In(AddBlock<Logic::NodeModel>(name + "Node"), "In", name + "Count.Success");
        auto& sync = AddBlock<Logic::SynchronizerModel>(name + "Sync");
        sync.SetInterval(0.05f);
        In(sync, "Start", name + "Clock.Signal");
        auto& any = AddBlock<Logic::OrModel>(name + "Or");
        In(any, "In0", name + "Sync.Signal");
        In(any, "In1", name + "Node.Out");
        auto& echo = AddBlock<Logic::CounterModel>(name + "Echo");
        echo.SetQuantity(1 << 30);
        In(echo, "In", name + "Or.Out");
        In(echo, "Set", name + "Count.Success");
    }

    Ticker& AddTicker(const std::string& label) {
        Host::SceneObject* object = Host::SceneObject::Create(label, &mLevel->Root->transform());
        auto* ticker = object->AddComponent<Ticker>();
        ticker->mLabel = label;
        ticker->Rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        return *ticker;
    }

    Host::Engine mEngine;
    BenchLevel* mLevel = nullptr;
    std::unique_ptr<Host::SceneObject> mTemplate;
    std::deque<Common::IModel*> mMade;
    std::vector<std::pair<Common::InPort*, Common::PortArgument>> mStarts;
};

void Run(benchmark::State& state, bool churn, int circuits = 0) {
    World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), circuits);
    for (int i = 0; i < 256; ++i) world.Step(churn);
    if (world.Frame() != 256) state.SkipWithError("the level does not step");
    Bench::AllocationScope allocations;
    for (auto _ : state) world.Step(churn);
    state.counters["allocs/step"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["signals/step"] = static_cast<double>(state.range(1));
}

void LevelStep(benchmark::State& state) {
    Run(state, false);
}

void LevelStepWithChurn(benchmark::State& state) {
    Run(state, true);
}

void LevelStepWithTimers(benchmark::State& state) {
    Run(state, false, static_cast<int>(state.range(2)));
    state.counters["circuits"] = static_cast<double>(state.range(2));
}

} // namespace

BENCHMARK(LevelStep)->Args({300, 50})->Args({600, 150});
BENCHMARK(LevelStepWithChurn)->Args({300, 50})->Args({600, 150});
BENCHMARK(LevelStepWithTimers)->Args({300, 50, 20})->Args({300, 50, 80});

BENCHMARK_MAIN();
