#include "AllocCounter.h"
#include "Median.h"
#include "game/common/classes/ClassTable.h"
#include "game/core/GameClasses.h"
#include "game/core/GameState.h"
#include "game/devtools/SimLevel.h"
#include "game/devtools/TestWalkerModel.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/logic/gates/OrModel.h"
#include "game/levelobjects/models/logic/timing/CounterModel.h"
#include "game/levelobjects/models/logic/timing/DelayModel.h"
#include "game/levelobjects/models/logic/timing/GeneratorModel.h"
#include "game/levelobjects/models/logic/timing/NodeModel.h"
#include "game/levelobjects/models/logic/timing/SynchronizerModel.h"
#include "game/utils/BoundsRect.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/content/Resources.h"
#include "host/content/TextAsset.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/engine/Loop.h"
#include "host/platform/Logger.h"
#include "nodus/physics/PxScene.h"
#include "nodus/physics/PxServer.h"
#include "nodus/physics/PxViewer.h"
#include "nodus/statemachine/SmViewer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/scene/SmServer.h"
#include "nodus/step/Step.h"
#include "nodus/step/StepServer.h"
#include "nodus/step/StepViewer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// The level's own work per working step, on a level brought up as the game brings one up (the dev SimLevel:
// step driver, physics and machine scenes, registry, the three passes of start-up), stepped through the
// host's fixed tick:
// - LevelStep: objects on the per-step list, a share of them firing an out-port every step into in-ports
//   with bound high and low handlers;
// - LevelStepWithStepServer: the same, with the step driver's debug server open and no viewer, which must
//   allocate nothing and cost about what LevelStep does (the summary prints the difference);
// - LevelStepWithChurn: the same, with one object made from a template and one destroyed every fourth step;
// - LevelStepWithTimers: the same, with circuits of logic blocks from the content's templates beside them: a
//   generator restarting a delay that counts into a node, a synchronizer, and an Or passing the counts on to
//   a second counter, whose successes a listener counts;
// - LevelRooms: rooms as the content has them, five objects each, every one with a body and a per-step
//   callback: a floor, a walker under its walking machine that turns at the floor's ends, and two walls and
//   a crate; one wall fires an out-port every step into an in-port of the other;
// - LevelRoomsWithPhysicsServer: the rooms with the physics scene's debug server open and no viewer, which
//   must allocate nothing and cost about what LevelRooms does (the summary prints the difference);
// - LevelRoomsWithPhysicsViewer: the same with a physics viewer in this process that applies the stream
//   every step, which must allocate nothing once warm, game and viewer together;
// - LevelRoomsWithAllServers: the rooms with the step, physics and machine servers open and no viewer,
//   which must allocate nothing and cost about what LevelRooms does;
// - LevelRoomsWithAllViewers: the same with a viewer of each kind in this process, the machine viewer
//   watching a walker's machine (the figure only: its reports may allocate);
// - CreateDestroyPair: one object made from a warm template and one destroyed per step, on a level with no
//   other work.
// Each run fails when it did not do its work: no step ran, a per-step callback was skipped, a signal was not
// delivered, an object was not made or destroyed.
namespace {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;
using Assets::Scripts::DevTools::SimLevel;
using Assets::Scripts::DevTools::TestWalkerModel;
using Nodus::Physics::PxLayer;

// What every ticker of the process did; the runs compare it before and after.
struct Work {
    std::int64_t Callbacks = 0;
    std::int64_t Highs = 0;
    std::int64_t Lows = 0;
    // Signals of the circuits' last counters.
    std::int64_t Echoes = 0;
};

Work& Done() {
    static Work work;
    return work;
}

class Ticker : public Common::Primary<Common::PhysicalModel>,
               public virtual Common::ILabel,
               public virtual Common::IOutPorts {
public:
    std::string mLabel;
    Common::OutPort* Out = nullptr;
    // With a body on this layer; none without.
    PxLayer mLayer = PxLayer::None;
    std::int32_t Count = 0;

    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    std::vector<Common::OutPort*> GetOutPorts() override { return {Out}; }

    void OnManagedEnable() override {
        mDelayedBodyCreation = mLayer == PxLayer::None;
        Primary::OnManagedEnable();
        AddFixedUpdateToList();
    }
    void ManagedFixedUpdate() override {
        ++Count;
        ++Done().Callbacks;
        if (Out != nullptr) Out->Execute(Count);
    }
    void OnHighTickPort() { ++Done().Highs; }
    void OnLowTickPort() { ++Done().Lows; }
    void OnHighEchoPort() { ++Done().Echoes; }

    static void Declare(Assets::Scripts::ClassTable& table) {
        table.Class<Ticker, Common::PhysicalModel>("Ticker")
            .Field("mLabel", &Ticker::mLabel)
            .Field("Out", &Ticker::Out)
            .Field("mLayer", &Ticker::mLayer)
            .Port("OnHighTickPort", &Ticker::OnHighTickPort)
            .Port("OnLowTickPort", &Ticker::OnLowTickPort)
            .Port("OnHighEchoPort", &Ticker::OnHighEchoPort);
    }

protected:
    PxLayer Layer() const override { return mLayer; }
};

Host::EngineOptions Options() {
    Host::EngineOptions options;
    options.contentFolder = COGMIRE_SOURCE_DIR "/content";
    options.frameLength = Nodus::Step::DeltaTime;
    return options;
}

class World {
public:
    World() : mEngine(Options()) {
        Assets::Scripts::DeclareGameClasses(mEngine.classes());
        Assets::Scripts::ClassTable table(mEngine.classes());
        Ticker::Declare(table);
        mEngine.log().SetHandler([](const std::string&, const std::string&, Host::LogKind) {});
        Host::SceneObject* levelObject = Host::SceneObject::Create("Level");
        mLevel = levelObject->AddComponent<SimLevel>();
        mLevel->Root = Host::SceneObject::Create("Root", &levelObject->transform());
        mTemplate = std::make_unique<Host::SceneObject>("Bullet");
        auto* bullet = mTemplate->AddComponent<Ticker>();
        bullet->mLayer = PxLayer::Effects;
        bullet->Rect = Box(*mTemplate, 0.0f, 0.0f, 0.25f, 0.25f);
        mLevel->OnObjectCreate.Add([this](Common::IModel* model) {
            mMade.push_back(model);
            ++mCreated;
        });
        mLevel->OnObjectDestroy.Add([this](Common::IModel*) { ++mDestroyed; });
    }
    ~World() { mLevel->TearDown(); }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects on the per-step list, the first senders with an out-port, the next senders with an in-port
    // listening to one of them.
    void AddTickers(int objects, int senders) {
        for (int i = 0; i < objects; ++i) {
            Ticker& ticker = AddTicker(Name("T", i), PxLayer::None, 0.0f, 0.0f, 1.0f, 1.0f);
            if (i < senders)
                AddOut(ticker);
            else if (i < 2 * senders)
                AddIn(ticker, Name("T", i - senders));
        }
    }

    // Rooms of five objects side by side: a floor whose ends the walker turns at, and under it two walls and
    // a crate out of its way; signalling rooms fire from their left wall into their right one.
    void AddRooms(int rooms, int signalling) {
        auto* walkerMachine = mEngine.resources().Load<Host::TextAsset>("machines/walker.json");
        if (walkerMachine == nullptr) throw std::runtime_error("machines/walker.json not found");
        for (int room = 0; room < rooms; ++room) {
            const float x = static_cast<float>(room) * 20.0f;
            const std::string name = Name("R", room);
            AddTicker(name + "Floor", PxLayer::Walls, x, -1.0f, 12.0f, 1.0f);
            Ticker& left = AddTicker(name + "Left", PxLayer::Walls, x, -6.0f, 1.0f, 4.0f);
            Ticker& right = AddTicker(name + "Right", PxLayer::Walls, x + 11.0f, -6.0f, 1.0f, 4.0f);
            AddTicker(name + "Crate", PxLayer::Cargo, x + 5.0f, -3.0f, 1.0f, 1.0f);
            if (room < signalling) {
                AddOut(left);
                AddIn(right, left.mLabel);
            }
            Host::SceneObject* object =
                Host::SceneObject::Create(name + "Walker", &mLevel->Root->transform());
            object->transform().SetLocalPosition(
                {x + 2.0f + 0.1f * static_cast<float>(room % 7), 0.0f, 0.0f});
            auto* walker = object->AddComponent<TestWalkerModel>();
            walker->StateMachine = walkerMachine;
            walker->TurnAround = true;
            walker->Rect = Box(*object, -0.3f, 0.0f, 0.3f, 0.9f);
            mWalkers.push_back(walker);
        }
    }

    // Circuits of logic blocks, each with a listener to its last counter; their generators start once the
    // level is up.
    void AddCircuits(int circuits) {
        for (int i = 0; i < circuits; ++i) AddCircuit(Name("C", i));
    }

    void BringUp() {
        mLevel->BringUp();
        for (Common::InPort* start : mStarts) start->Execute();
    }

    // One host frame of one fixed tick: one level step, then the host's per-frame work, which removes the
    // destroyed objects at its end.
    void Tick() { mEngine.loop().RunFrame(Nodus::Step::DeltaTime); }

    void Create() {
        auto data = std::make_unique<Common::InitializationData>();
        data->SetLevel(mLevel);
        mLevel->CreateObject(mTemplate.get(), std::move(data));
    }
    // The oldest object made, once more than the given number are up.
    void DestroyOldest(std::size_t keep) {
        if (mMade.size() <= keep) return;
        mLevel->DestroyObject(mMade.front());
        mMade.erase(mMade.begin());
    }

    SimLevel& Level() { return *mLevel; }
    std::int32_t Steps() const { return mLevel->Step()->Frame(); }
    std::int64_t Created() const { return mCreated; }
    std::int64_t Destroyed() const { return mDestroyed; }
    // Summed walked distance of the walkers, which their machines and the physics step move.
    float WalkerTravel() {
        float sum = 0.0f;
        for (TestWalkerModel* walker : mWalkers) sum += walker->Position().X;
        return sum;
    }
    std::int64_t WalkerTurns() const {
        std::int64_t turns = 0;
        for (const TestWalkerModel* walker : mWalkers) turns += walker->Events().Turns;
        return turns;
    }

private:
    static std::string Name(const char* prefix, int number) {
        return std::string(prefix).append(std::to_string(number));
    }

    template <class T> T& AddBlock(const std::string& label) {
        const Host::SceneObject* original =
            mEngine.resources().LoadTemplate("logic/" + mEngine.classes().Of<T>()->name());
        if (original == nullptr) throw std::runtime_error("no template of " + label);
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
        mStarts.push_back(&In(clock, "Start", ""));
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
        Ticker& listener = AddTicker(name + "Listener", PxLayer::None, 0.0f, 0.0f, 1.0f, 1.0f);
        auto* heard =
            Host::SceneObject::Create("Echo", &listener.transform())->AddComponent<Common::InPort>();
        heard->Parent = &listener;
        heard->SetLabel(name + "Echo.Success");
        heard->High.AddBinding(listener, "OnHighEchoPort");
    }

    static Assets::Scripts::Utils::BoundsRect* Box(Host::SceneObject& object, float minX, float minY,
                                                   float maxX, float maxY) {
        auto* rect = object.AddComponent<Assets::Scripts::Utils::BoundsRect>();
        rect->SetMinX(minX);
        rect->SetMinY(minY);
        rect->SetMaxX(maxX);
        rect->SetMaxY(maxY);
        return rect;
    }

    Ticker& AddTicker(const std::string& label, PxLayer layer, float x, float y, float width, float height) {
        Host::SceneObject* object = Host::SceneObject::Create(label, &mLevel->Root->transform());
        object->transform().SetLocalPosition({x, y, 0.0f});
        auto* ticker = object->AddComponent<Ticker>();
        ticker->mLabel = label;
        ticker->mLayer = layer;
        ticker->Rect = Box(*object, 0.0f, 0.0f, width, height);
        return *ticker;
    }

    static void AddOut(Ticker& ticker) {
        auto* out = Host::SceneObject::Create("Tick", &ticker.transform())->AddComponent<Common::OutPort>();
        out->Parent = &ticker;
        ticker.Out = out;
    }

    static void AddIn(Ticker& ticker, const std::string& sender) {
        auto* in = Host::SceneObject::Create("Tick", &ticker.transform())->AddComponent<Common::InPort>();
        in->Parent = &ticker;
        in->SetLabel(sender + ".Tick");
        in->High.AddBinding(ticker, "OnHighTickPort");
        in->Low.AddBinding(ticker, "OnLowTickPort");
    }

    Assets::Scripts::Core::GameStateScope mGameState;
    Host::Engine mEngine;
    SimLevel* mLevel = nullptr;
    std::unique_ptr<Host::SceneObject> mTemplate;
    // Oldest first; a few at a time.
    std::vector<Common::IModel*> mMade;
    std::vector<TestWalkerModel*> mWalkers;
    std::vector<Common::InPort*> mStarts;
    std::int64_t mCreated = 0;
    std::int64_t mDestroyed = 0;
};

// Per case, of each repetition: processor nanoseconds per iteration (a step or a pair) and its counters; the
// summary takes the median of each.
struct Figures {
    std::vector<double> Ns;
    std::map<std::string, std::vector<double>> Counters;

    double MedianNs() const { return Bench::Median(Ns); }
    double Median(const std::string& counter) const { return Bench::Median(Counters.at(counter)); }
};

std::map<std::string, Figures>& Results() {
    static std::map<std::string, Figures> results;
    return results;
}

// Fails the run unless every step ran, every per-step callback was called in each step and, with senders,
// every signal got its high call and, but for those of the last step, its low call.
bool CheckSteps(benchmark::State& state, const World& world, std::int32_t stepsBefore, const Work& before,
                std::int64_t callbacksPerStep, std::int64_t signalsPerStep) {
    const auto steps = static_cast<std::int64_t>(state.iterations());
    const Work& now = Done();
    if (world.Steps() - stepsBefore != steps) {
        state.SkipWithError("a tick ran no level step");
        return false;
    }
    if (now.Callbacks - before.Callbacks != callbacksPerStep * steps) {
        state.SkipWithError("a per-step callback was not called");
        return false;
    }
    if (now.Highs - before.Highs != signalsPerStep * steps ||
        now.Lows - before.Lows != signalsPerStep * steps) {
        state.SkipWithError("a signal was not delivered");
        return false;
    }
    return true;
}

void Report(benchmark::State& state, std::uint64_t allocations, std::int64_t objects, std::int64_t signals) {
    const auto steps = static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["signals/step"] = static_cast<double>(signals);
    state.counters["allocs/step"] = static_cast<double>(allocations) / steps;
}

// The steps of LevelStep, with the step driver's debug server open on loopback and no viewer or without it.
// With it a step must allocate nothing.
void StepTickers(benchmark::State& state, bool stepServer) {
    const int objects = static_cast<int>(state.range(0));
    const int senders = static_cast<int>(state.range(1));
    World world;
    world.AddTickers(objects, senders);
    world.BringUp();
    std::optional<Nodus::StepServer> server;
    if (stepServer) {
        server.emplace(*world.Level().Step(), "127.0.0.1", 0);
        world.Level().Step()->SetDebug(true);
        if (!server->Listening()) {
            state.SkipWithError(("the step server did not open: " + server->Problem()).c_str());
            return;
        }
    }
    for (int i = 0; i < 256; ++i) world.Tick();
    const std::int32_t steps = world.Steps();
    const Work before = Done();
    const Bench::AllocationScope allocations;
    for (auto _ : state) world.Tick();
    const std::uint64_t made = allocations.Count();
    if (!CheckSteps(state, world, steps, before, objects, senders)) return;
    if (stepServer && made != 0) {
        state.SkipWithError("a step with the step server open allocated");
        return;
    }
    Report(state, made, objects, senders);
}

void LevelStep(benchmark::State& state) {
    StepTickers(state, false);
}

// Served before each step, the open server costs about what a step without it does.
void LevelStepWithStepServer(benchmark::State& state) {
    StepTickers(state, true);
}

// The tickers as in LevelStep, each circuit's listener a per-step object too.
void LevelStepWithTimers(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const int senders = static_cast<int>(state.range(1));
    const int circuits = static_cast<int>(state.range(2));
    World world;
    world.AddTickers(objects, senders);
    world.AddCircuits(circuits);
    world.BringUp();
    for (int i = 0; i < 256; ++i) world.Tick();
    const std::int32_t steps = world.Steps();
    const Work before = Done();
    const Bench::AllocationScope allocations;
    for (auto _ : state) world.Tick();
    const std::uint64_t made = allocations.Count();
    if (!CheckSteps(state, world, steps, before, objects + circuits, senders)) return;
    // A circuit's last counter signals a few times a second of level time.
    if (state.iterations() >= 64 && Done().Echoes - before.Echoes < circuits) {
        state.SkipWithError("a circuit did not signal");
        return;
    }
    Report(state, made, objects + 8 * circuits, senders);
    state.counters["circuits"] = static_cast<double>(circuits);
}

void LevelStepWithChurn(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const int senders = static_cast<int>(state.range(1));
    World world;
    world.AddTickers(objects, senders);
    world.BringUp();
    const auto churn = [&] {
        if (world.Steps() % 4 == 0) {
            world.Create();
            world.DestroyOldest(8);
        }
        world.Tick();
    };
    for (int i = 0; i < 256; ++i) churn();
    const std::int64_t created = world.Created();
    const std::int64_t destroyed = world.Destroyed();
    const std::int32_t steps = world.Steps();
    const Bench::AllocationScope allocations;
    for (auto _ : state) churn();
    const std::uint64_t made = allocations.Count();
    if (world.Steps() - steps != static_cast<std::int64_t>(state.iterations())) {
        state.SkipWithError("a tick ran no level step");
        return;
    }
    const std::int64_t expected = static_cast<std::int64_t>(state.iterations()) / 4;
    if (world.Created() - created < expected || world.Destroyed() - destroyed < expected) {
        state.SkipWithError("an object was not made or destroyed");
        return;
    }
    if (world.Level().PendingCreationCount() != 0) {
        state.SkipWithError("the creation queue grows");
        return;
    }
    Report(state, made, objects, senders);
    state.counters["made/step"] =
        static_cast<double>(world.Created() - created) / static_cast<double>(state.iterations());
}

void LevelRooms(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0)) / 5;
    const int signalling = static_cast<int>(state.range(1));
    World world;
    world.AddRooms(rooms, signalling);
    world.BringUp();
    // Long enough for the walkers to have walked to both ends of their floors several times: the cells
    // their casts look at are made and the physics pools have grown to what the rooms need.
    for (int i = 0; i < 4096; ++i) world.Tick();
    const std::int32_t steps = world.Steps();
    const Work before = Done();
    const float travel = world.WalkerTravel();
    const std::int64_t turns = world.WalkerTurns();
    const Bench::AllocationScope allocations;
    for (auto _ : state) world.Tick();
    const std::uint64_t made = allocations.Count();
    // Tickers: four a room; the walkers are counted by their moves.
    if (!CheckSteps(state, world, steps, before, 4 * rooms, signalling)) return;
    if (world.WalkerTravel() == travel) {
        state.SkipWithError("no walker moved");
        return;
    }
    Report(state, made, 5 * rooms, signalling);
    state.counters["machines"] = static_cast<double>(world.Level().SmScene()->Machines().size());
    state.counters["bodies"] = static_cast<double>(world.Level().PxScene()->Bodies().Count());
    state.counters["turns"] = static_cast<double>(world.WalkerTurns() - turns);
}

// The steps of LevelRooms with the physics scene's debug server open on loopback, or with all three of the
// level's servers (the step driver's, the physics scene's, the machine scene's), with a viewer of each in
// this process or without any. Without viewers a warm step allocates nothing; the physics viewer alone must
// not make it allocate either. The viewers must have seen the game: the physics viewer applied steps, the
// step viewer heard the game, the machine viewer got the copy of a walker's machine.
void RoomsServed(benchmark::State& state, bool allServers, bool withViewers) {
    const int rooms = static_cast<int>(state.range(0)) / 5;
    const int signalling = static_cast<int>(state.range(1));
    World world;
    world.AddRooms(rooms, signalling);
    world.BringUp();
    Nodus::Physics::PxServer server(*world.Level().PxScene(), "127.0.0.1", 0);
    std::optional<Nodus::StepServer> stepServer;
    std::optional<Nodus::StateMachine::SmServer> machineServer;
    if (allServers) {
        stepServer.emplace(*world.Level().Step(), "127.0.0.1", 0);
        machineServer.emplace(*world.Level().SmScene(), "127.0.0.1", 0);
        world.Level().Step()->SetDebug(true);
        world.Level().SmScene()->SetDebug(true);
    }
    world.Level().PxScene()->SetDebug(true);
    std::string closed;
    if (!server.Listening()) closed = "the physics server did not open: " + server.Problem();
    if (stepServer && !stepServer->Listening()) closed = "the step server did not open: " + stepServer->Problem();
    if (machineServer && !machineServer->Listening())
        closed = "the machine server did not open: " + machineServer->Problem();
    if (!closed.empty()) {
        state.SkipWithError(closed.c_str());
        return;
    }
    std::int64_t frames = 0;
    std::optional<Nodus::Physics::PxViewer> viewer;
    std::optional<Nodus::StepViewer> stepViewer;
    std::optional<Nodus::StateMachine::SmViewer> machineViewer;
    const auto tick = [&] {
        world.Tick();
        if (viewer) viewer->Update();
        if (stepViewer) stepViewer->Update();
        if (machineViewer) machineViewer->Update();
    };
    if (withViewers) {
        viewer.emplace("127.0.0.1", server.Port(), nullptr, [&] { ++frames; });
        if (allServers) {
            stepViewer.emplace("127.0.0.1", stepServer->Port());
            machineViewer.emplace("127.0.0.1", machineServer->Port(), nullptr, nullptr);
            machineViewer->SetSelectedName(world.Level().SmScene()->Machines().front()->Name());
        }
        const auto seen = [&] {
            return frames != 0 && (!stepViewer || stepServer->ViewersSeen() == 1) &&
                   (!machineViewer || machineViewer->SelectedMachine() != nullptr);
        };
        for (int i = 0; i < 20000 && !seen(); ++i) tick();
        if (!seen()) {
            state.SkipWithError("a viewer got nothing from the game");
            return;
        }
    }
    for (int i = 0; i < 4096; ++i) tick();
    const std::int32_t steps = world.Steps();
    const Work before = Done();
    const float travel = world.WalkerTravel();
    const std::int64_t framesBefore = frames;
    const Bench::AllocationScope allocations;
    for (auto _ : state) tick();
    const std::uint64_t made = allocations.Count();
    if (!CheckSteps(state, world, steps, before, 4 * rooms, signalling)) return;
    if (world.WalkerTravel() == travel) {
        state.SkipWithError("no walker moved");
        return;
    }
    // The stream runs a little behind: the last steps reach the viewer after the loop.
    for (int i = 0; i < 2000 && withViewers && frames == framesBefore; ++i) {
        viewer->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (withViewers && frames == framesBefore) {
        state.SkipWithError("the viewer applied no step");
        return;
    }
    // A machine viewer's reports are built as lists of values, which a watched step may allocate.
    if (made != 0 && !(withViewers && allServers)) {
        state.SkipWithError("a step with the servers open allocated");
        return;
    }
    Report(state, made, 5 * rooms, signalling);
    state.counters["bodies"] = static_cast<double>(world.Level().PxScene()->Bodies().Count());
    if (withViewers) state.counters["viewer steps"] = static_cast<double>(frames - framesBefore);
}

void LevelRoomsWithPhysicsServer(benchmark::State& state) {
    RoomsServed(state, false, false);
}

void LevelRoomsWithPhysicsViewer(benchmark::State& state) {
    RoomsServed(state, false, true);
}

// All three servers open and no viewer: about the cost of LevelRooms, nothing allocated.
void LevelRoomsWithAllServers(benchmark::State& state) {
    RoomsServed(state, true, false);
}

// One viewer of each kind, the machine viewer watching a walker's machine.
void LevelRoomsWithAllViewers(benchmark::State& state) {
    RoomsServed(state, true, true);
}

void CreateDestroyPair(benchmark::State& state) {
    World world;
    world.BringUp();
    const auto pair = [&] {
        world.Create();
        world.DestroyOldest(0);
        world.Tick();
    };
    // Warm: the template's copy, the pools, the queues and the lists have grown to what a pair needs.
    for (int i = 0; i < 64; ++i) pair();
    const std::int64_t created = world.Created();
    const std::int64_t destroyed = world.Destroyed();
    const Bench::AllocationScope allocations;
    for (auto _ : state) pair();
    const std::uint64_t made = allocations.Count();
    const auto pairs = static_cast<std::int64_t>(state.iterations());
    if (world.Created() - created != pairs || world.Destroyed() - destroyed != pairs) {
        state.SkipWithError("an iteration did not make and destroy one object");
        return;
    }
    if (world.Level().AllModels().size() != 1) {
        state.SkipWithError("the objects made do not go away");
        return;
    }
    state.counters["allocs/pair"] = static_cast<double>(made) / static_cast<double>(pairs);
}

// Prints the runs as usual, then per case the time per step and per object (or per pair) and the
// allocations, and the cost of one signal: the difference between the rooms with and without signals.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                mFailed = true;
                continue;
            }
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            const double ns = run.cpu_accumulated_time * 1e9 / static_cast<double>(run.iterations);
            const std::string name = run.run_name.args.empty()
                                         ? run.run_name.function_name
                                         : run.run_name.function_name + "/" + run.run_name.args;
            Figures& figures = Results()[name];
            figures.Ns.push_back(ns);
            for (const auto& [counter, value] : run.counters) figures.Counters[counter].push_back(value.value);
        }
    }
    bool Failed() const { return mFailed; }

private:
    bool mFailed = false;
};

void PrintSummary() {
    const std::map<std::string, Figures>& results = Results();
    std::printf("\n%-28s %12s %12s %12s\n", "case", "ns/step", "ns/object", "allocs/step");
    for (const auto& [name, figures] : results) {
        if (!figures.Counters.contains("objects") || !figures.Counters.contains("allocs/step")) continue;
        const double ns = figures.MedianNs();
        std::printf("%-28s %12.0f %12.1f %12.3f\n", name.c_str(), ns, ns / figures.Median("objects"),
                    figures.Median("allocs/step"));
    }
    // A signal's cost: the step of 500 objects with 100 signals less the same step without, over the signals.
    for (const char* group : {"LevelStep", "LevelRooms"}) {
        const auto with = results.find(std::string(group) + "/500/100");
        const auto without = results.find(std::string(group) + "/500/0");
        if (with != results.end() && without != results.end())
            std::printf("signal in %s/500: %.1f ns each\n", group,
                        (with->second.MedianNs() - without->second.MedianNs()) / 100.0);
    }
    // What an open debug server adds to a step: the step server to LevelStep, the physics server to the rooms.
    struct Served {
        const char* With;
        const char* Without;
        const char* Server;
    };
    for (const Served& served : {Served{"LevelStepWithStepServer", "LevelStep", "step server"},
                                 Served{"LevelRoomsWithPhysicsServer", "LevelRooms", "physics server"},
                                 Served{"LevelRoomsWithAllServers", "LevelRooms", "all three servers"},
                                 Served{"LevelRoomsWithAllViewers", "LevelRooms", "a viewer of each kind"}}) {
        for (const char* args : {"500/0", "500/100"}) {
            const auto with = results.find(std::string(served.With) + "/" + args);
            const auto without = results.find(std::string(served.Without) + "/" + args);
            if (with == results.end() || without == results.end()) continue;
            const double added = with->second.MedianNs() - without->second.MedianNs();
            std::printf("%s open in %s/%s: %+.1f ns per step (%+.1f%%)\n", served.Server, served.Without, args,
                        added, 100.0 * added / without->second.MedianNs());
        }
    }
    const auto pair = results.find("CreateDestroyPair");
    if (pair != results.end() && pair->second.Counters.contains("allocs/pair"))
        std::printf("create and destroy pair: %.0f ns, %.2f allocations\n", pair->second.MedianNs(),
                    pair->second.Median("allocs/pair"));
}

} // namespace

BENCHMARK(LevelStep)->Args({300, 50})->Args({600, 150})->Args({500, 0})->Args({500, 100})->Repetitions(5);
BENCHMARK(LevelStepWithStepServer)->Args({500, 0})->Args({500, 100})->Repetitions(5);
BENCHMARK(LevelStepWithTimers)->Args({300, 50, 20})->Args({300, 50, 80})->Repetitions(3);
BENCHMARK(LevelStepWithChurn)->Args({300, 50})->Args({600, 150})->Repetitions(3);
BENCHMARK(LevelRooms)->Args({500, 0})->Args({500, 100})->Repetitions(5);
BENCHMARK(LevelRoomsWithPhysicsServer)->Args({500, 0})->Args({500, 100})->Repetitions(5);
BENCHMARK(LevelRoomsWithPhysicsViewer)->Args({500, 0})->Repetitions(3);
BENCHMARK(LevelRoomsWithAllServers)->Args({500, 0})->Args({500, 100})->Repetitions(5);
BENCHMARK(LevelRoomsWithAllViewers)->Args({500, 0})->Repetitions(3);
BENCHMARK(CreateDestroyPair)->Repetitions(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintSummary();
    return reporter.Failed() ? 1 : 0;
}
