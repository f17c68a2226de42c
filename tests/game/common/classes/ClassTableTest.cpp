#include "game/common/classes/ClassTable.h"

#include "AllocCounter.h"
#include "game/common/classes/ClassTableMethods.h"
#include "game/levelobjects/models/common/ports/PortEvent.h"
#include "support/HostFixture.h"
#include "host/content/ClassTable.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/SmNetCommands.h"
#include "nodus/statemachine/model/SmAction.h"
#include "nodus/statemachine/model/SmExpression.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/model/SmState.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/variant/Var.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts {
namespace {

using LevelObjects::Models::Common::LabelEvent;
using LevelObjects::Models::Common::PortArgument;
using LevelObjects::Models::Common::PortEvent;
using testing::ElementsAre;

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Mob : public Host::SceneComponent, public Nodus::Object {
public:
    void Hit() { Calls().push_back("Mob.Hit"); }
    void Die() { Calls().push_back("Mob.Die"); }
    void OnHighGoPort() { Calls().push_back("Mob.Go"); }
    void OnHighValuePort(const PortArgument& argument) {
        Calls().push_back("Mob.Value " + std::to_string(std::get<std::int32_t>(argument)));
    }

    static void Declare(ClassTable& table) {
        table.Class<Mob>("Mob")
            .Method("Hit", &Mob::Hit)
            .Method("Die", &Mob::Die)
            .Port("OnHighGoPort", &Mob::OnHighGoPort)
            .Port("OnHighValuePort", &Mob::OnHighValuePort);
    }
};

class Crusher : public Mob {
public:
    void Hit() { Calls().push_back("Crusher.Hit"); }
    // Only the parameterless one of an overloaded name converts to a machine method.
    void Ping() { Calls().push_back("Crusher.Ping"); }
    void Ping(int) { Calls().push_back("Crusher.Ping(int)"); }
    void Count() const { Calls().push_back("Crusher.Count"); }
    void OnHighGoPort() { Calls().push_back("Crusher.Go"); }

    static void Declare(ClassTable& table) {
        table.Class<Crusher, Mob>("Crusher")
            .Method("Hit", &Crusher::Hit)
            .Method("Ping", &Crusher::Ping)
            .Method("Count", &Crusher::Count)
            .Port("OnHighGoPort", &Crusher::OnHighGoPort)
            // A port handler and a machine method may share a name: they are kinds of their own.
            .Port("Hit", &Crusher::Hit);
    }
};

// Declares nothing of its own.
class BigCrusher final : public Crusher {};

// A component of no declared class but the host's root.
class Stranger final : public Host::SceneComponent, public Nodus::Object {
public:
    void Hit() { Calls().push_back("Stranger.Hit"); }
};

const char* kCaller = R"J({"Layers": [{"Name": "L", "States": {"Any": {"OnUpdate": {"Code": [
    {"Expression": "Hit()"}, {"Expression": "Die()"}, {"Expression": "Ping()"}, {"Expression": "Count()"},
    {"Expression": "Missing()"}]}}}}]})J";

void DeclareMobs(Host::ClassTable& classes) {
    ClassTable table(classes);
    Mob::Declare(table);
    Crusher::Declare(table);
}

// The message of what the action throws, or none.
std::optional<std::string> Failure(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return std::nullopt;
}

class GameClassTable : public HostTests::HostTest {
protected:
    GameClassTable() {
        Calls().clear();
        DeclareMobs(engine.classes());
        mScene.SetMethodResolver(std::make_unique<ClassTableMethods>(engine.classes()));
        Host::SceneObject* holder = Host::SceneObject::Create("Holder");
        mob = holder->AddComponent<Mob>();
        crusher = holder->AddComponent<Crusher>();
        big = holder->AddComponent<BigCrusher>();
        stranger = holder->AddComponent<Stranger>();
    }

    std::vector<std::string> Step() {
        Calls().clear();
        mScene.Update(true);
        return Calls();
    }

    Nodus::StateMachine::SmScene mScene;
    Mob* mob = nullptr;
    Crusher* crusher = nullptr;
    BigCrusher* big = nullptr;
    Stranger* stranger = nullptr;
};

// Every target of a machine is called in the order it joined, with the most derived method of the name its
// class or its nearest declared base offers; a target without one is skipped.
TEST_F(GameClassTable, MachineMethodsComeFromTheTargetsClassesMostDerivedFirst) {
    std::unique_ptr<Nodus::StateMachine::ISmMachine> first = mScene.CreateMachine(*crusher, "M", kCaller);
    std::unique_ptr<Nodus::StateMachine::ISmMachine> second = mScene.GetMachine(*big, *crusher);
    std::unique_ptr<Nodus::StateMachine::ISmMachine> third = mScene.GetMachine(*mob, *crusher);
    std::unique_ptr<Nodus::StateMachine::ISmMachine> fourth = mScene.GetMachine(*stranger, *crusher);
    EXPECT_THAT(Step(), ElementsAre("Crusher.Hit", "Crusher.Hit", "Mob.Hit", "Mob.Die", "Mob.Die", "Mob.Die",
                                    "Crusher.Ping", "Crusher.Ping", "Crusher.Count", "Crusher.Count"));
    for (auto* handle : {&first, &second, &third, &fourth}) (*handle)->Dispose();
}

// An expression edited over the debug link binds through the class table as a loaded one does: a name the
// target's class declares only as a port handler, or not at all, calls nothing; a machine method it declares
// is called.
TEST_F(GameClassTable, AnEditedExpressionCallsOnlyTheClassTablesMachineMethods) {
    using Nodus::Variant::Var;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> handle = mScene.CreateMachine(*crusher, "M", kCaller);
    Nodus::StateMachine::SmMachine& machine = *mScene.FindMachine("M");
    // The Any state's update, whose last expression calls a name nobody declares.
    const Nodus::StateMachine::SmExpression& edited =
        *machine.FindLayer("L")->AnyState().Actions()[1]->Expressions()[4];
    const std::vector<std::string> loaded = {"Crusher.Hit", "Mob.Die", "Crusher.Ping", "Crusher.Count"};
    ASSERT_EQ(Step(), loaded);
    struct Case {
        const char* text;
        std::optional<std::string> called;
    };
    const Case cases[] = {
        {"OnHighGoPort()", std::nullopt},
        {"Ping()", "Crusher.Ping"},
        {"Stranger()", std::nullopt},
        {"Die()", "Mob.Die"},
    };
    for (const Case& c : cases) {
        const Var packet = Var::CreateList(
            {Var(0), Var(static_cast<std::int32_t>(Nodus::StateMachine::SmNetCommands::ChangeExpression)),
             Var(machine.Id()), Var(edited.Id()), Var::CreateList({Var(std::string(c.text))})});
        EXPECT_EQ(mScene.ParsingBasicCommands(packet), &machine) << c.text;
        EXPECT_EQ(edited.Expression(), c.text);
        std::vector<std::string> expected = loaded;
        if (c.called) expected.push_back(*c.called);
        EXPECT_EQ(Step(), expected) << c.text;
    }
    handle->Dispose();
}

// Once their classes are known, the targets' methods bind again without allocating: the look-ups are cached
// per class, and a call runs the bound list.
TEST_F(GameClassTable, BindingWarmClassesAllocatesNothing) {
    std::unique_ptr<Nodus::StateMachine::ISmMachine> first = mScene.CreateMachine(*crusher, "M", kCaller);
    std::unique_ptr<Nodus::StateMachine::ISmMachine> second = mScene.GetMachine(*big, *crusher);
    const std::vector<std::string> before = Step();
    Nodus::StateMachine::SmMachine& machine = *mScene.FindMachine("M");
    FindPortHandler(engine.classes(), *big, "OnHighGoPort");

    const Bench::AllocationScope probe;
    machine.TargetsChanged();
    const PortMember* handler = FindPortHandler(engine.classes(), *big, "OnHighGoPort");
    const std::uint64_t allocations = probe.Count();
    EXPECT_EQ(allocations, 0u);
    EXPECT_NE(handler, nullptr);
    EXPECT_EQ(Step(), before);
    first->Dispose();
    second->Dispose();
}

// An in-port event binds a handler of the target's class by name; a plain event refuses one that takes the
// signal's argument, and a name that is no handler is refused with the name.
TEST_F(GameClassTable, PortHandlersComeFromTheTargetsClassesMostDerivedFirst) {
    PortEvent go;
    go.AddBinding(*big, "OnHighGoPort");
    go.AddBinding(*mob, "OnHighGoPort");
    go.AddBinding(*crusher, "Hit");
    go.Invoke();
    LabelEvent value;
    value.AddBinding(*big, "OnHighValuePort");
    value.Invoke(7);
    EXPECT_THAT(Calls(), ElementsAre("Crusher.Go", "Mob.Go", "Crusher.Hit", "Mob.Value 7"));

    struct Case {
        Host::SceneComponent* target;
        const char* name;
        const char* message;
    };
    const Case refused[] = {
        {mob, "OnHighValuePort", "'Holder' offers no port handler OnHighValuePort without argument"},
        {mob, "Hit", "'Holder' offers no port handler Hit"},
        {big, "Die", "'Holder' offers no port handler Die"},
        {stranger, "OnHighGoPort", "'Holder' offers no port handler OnHighGoPort"},
    };
    for (const Case& c : refused) {
        PortEvent event;
        EXPECT_EQ(Failure([&] { event.AddBinding(*c.target, c.name); }), c.message) << c.name;
        EXPECT_TRUE(event.Empty()) << c.name;
    }
}

// A name twice in one table, or a class declared twice, fails; the first declaration stays.
TEST_F(GameClassTable, ANameOrAClassDeclaredTwiceFails) {
    class Twice final : public Host::SceneComponent, public Nodus::Object {
    public:
        void Go() { Calls().push_back("Go"); }
        void Stay() { Calls().push_back("Stay"); }
    };
    ClassTable table(engine.classes());
    table.Class<Twice>("Twice").Method("Go", &Twice::Go).Port("Go", &Twice::Go);
    EXPECT_THROW(table.Class<Twice>("TwiceAgain").Method("Stay", &Twice::Stay), std::invalid_argument);
    EXPECT_EQ(
        Failure([&] {
            table.Class<Stranger>("Stranger").Method("Hit", &Stranger::Hit).Method("Hit", &Stranger::Hit);
        }),
        "machine callback declared twice: Hit");
    class Handler final : public Host::SceneComponent {
    public:
        void OnHighGoPort() {}
    };
    EXPECT_EQ(Failure([&] {
                  table.Class<Handler>("Handler")
                      .Port("OnHighGoPort", &Handler::OnHighGoPort)
                      .Port("OnHighGoPort", &Handler::OnHighGoPort);
              }),
              "port handler declared twice: OnHighGoPort");

    const Host::ClassInfo& twice = *engine.classes().Find("Twice");
    EXPECT_NE(twice.Find<MethodMember>("Go"), nullptr);
    EXPECT_EQ(twice.Find<MethodMember>("Stay"), nullptr);
    EXPECT_EQ(engine.classes().Find("TwiceAgain"), nullptr);
}

// A class table belongs to its engine: what one engine's game declared is unknown to the next engine's.
TEST(GameClassTables, EachEngineHasItsOwnTable) {
    Calls().clear();
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("cogmire-class-tables-" + std::to_string(::getpid()));
    for (const bool declare : {true, false}) {
        Host::EngineOptions options;
        options.contentFolder = std::filesystem::path(COGMIRE_SOURCE_DIR) / "content";
        options.dataFolder = data;
        Host::Engine engine(options);
        if (declare) DeclareMobs(engine.classes());
        EXPECT_EQ(engine.classes().Find("Crusher") != nullptr, declare);

        Nodus::StateMachine::SmScene scene;
        scene.SetMethodResolver(std::make_unique<ClassTableMethods>(engine.classes()));
        Crusher* crusher = Host::SceneObject::Create("Crusher")->AddComponent<Crusher>();
        std::unique_ptr<Nodus::StateMachine::ISmMachine> machine =
            scene.CreateMachine(*crusher, "M", kCaller);
        scene.Update(true);
        machine->Dispose();

        PortEvent event;
        EXPECT_EQ(Failure([&] { event.AddBinding(*crusher, "OnHighGoPort"); }).has_value(), !declare);
    }
    EXPECT_THAT(Calls(), ElementsAre("Crusher.Hit", "Mob.Die", "Crusher.Ping", "Crusher.Count"));
    std::error_code error;
    std::filesystem::remove_all(data, error);
}

} // namespace
} // namespace Assets::Scripts
