/*
 * Builds a small running level for tests and records what happens to its objects as an ordered
 * list of strings. A test derived from LevelTest places probe objects under the root, calls
 * BringUp, drives fixed steps with Tick and compares the result of TakeTrace with the order it
 * expects. The probes write to one trace shared by the whole process, which the fixture clears on
 * construction and again after start-up. Objects must be in place before BringUp to be found by
 * its search of the root; later ones come in through the level's own object creation, as Spawn
 * does.
 */
#pragma once

#include "game/common/classes/ClassTable.h"
#include "game/core/GameClasses.h"
#include "game/core/GameState.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/IPrimary.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/utils/BoundsRect.h"
#include "support/HostFixture.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/step/Step.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace GameplayTests {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;
using Assets::Scripts::Core::Gameplay::Level;
using Assets::Scripts::LevelObjects::Models::HeroMisc::HeroModel;
using Common::PortArgument;

// What happened, in order, as "<label>:<what>".
inline std::vector<std::string>& Trace() {
    // One list per process, since the static of an inline function is shared by all translation
    // units; notes would run on from test to test if the fixture did not clear it.
    static std::vector<std::string> trace;
    return trace;
}

inline void Note(const std::string& label, const std::string& what) {
    Trace().push_back(label + ":" + what);
}

// Gives the text of an int32 or string argument, and "-" for whatever else the variant holds. An
// argument of 7 on a model labelled "door" is thus traced as "door:High Value 7".
inline std::string ArgumentText(const PortArgument& argument) {
    if (const auto* i = std::get_if<std::int32_t>(&argument)) return std::to_string(*i);
    if (const auto* s = std::get_if<std::string>(&argument)) return *s;
    return "-";
}

// A level object that notes its lifecycle and runs hooks a test gives it. Its label, ports and the name of
// the lifecycle operation that throws are fields, so copies of a template keep them.
class TraceModel : public Common::Primary<Common::PositionedModel>,
                   public virtual Common::ILabel,
                   public virtual Common::IOutPorts,
                   public virtual Common::IInPorts {
public:
    std::string mLabel;
    // Plain pointers to ports that sit on scene objects of their own; this model does not delete
    // them.
    std::vector<Common::OutPort*> OutPorts;
    std::vector<Common::InPort*> InPorts;
    // Compared with the exact text passed to Act: "Initialization", "Register", "Enable",
    // "Disable" or "Binding". Empty matches none of them. "Fixed" and "Frame" have no effect,
    // because those notes bypass Act.
    std::string ThrowIn;
    // Runs a machine that calls MachineTick each update.
    bool Machine = false;
    // Joins the per-step list when enabled.
    bool JoinFixed = false;
    // A template this object queues for creation when it is enabled.
    Host::SceneObject* Spawn = nullptr;

    // The hooks are not among the fields listed in Declare, so set them on the object itself
    // instead of counting on a template's copies to have them.
    std::function<void(TraceModel&)> OnFixed;
    std::function<void(TraceModel&)> OnFrame;
    std::function<void(TraceModel&)> OnEnable;

    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    std::vector<Common::OutPort*> GetOutPorts() override { return OutPorts; }
    std::vector<Common::InPort*> GetInPorts() override { return InPorts; }

    void Initialization(Common::InitializationData& data) override {
        // Act comes before the base call here and in the operations below, so a requested throw
        // leaves the note in the trace but the base part undone.
        Act("Initialization");
        PositionedModel::Initialization(data);
    }
    void Register(Assets::Scripts::Core::Gameplay::Level* level) override {
        Act("Register");
        PositionedModel::Register(level);
    }
    void OnManagedEnable() override {
        Act("Enable");
        PositionedModel::OnManagedEnable();
        // The machine is built in the level's machine scene, so that scene must exist before
        // objects are enabled.
        if (Machine) mMachine = Level()->SmScene()->CreateMachine(*this, "Trace", TickMachine());
        if (JoinFixed) AddFixedUpdateToList();
        if (Spawn != nullptr) {
            // Each enable hands over fresh initialization data, because CreateObject takes
            // ownership of it.
            auto data = std::make_unique<Common::InitializationData>();
            data->SetLevel(Level());
            Level()->CreateObject(Spawn, std::move(data));
        }
        // Runs last, so the hook finds the machine, the list entry and the spawn request already
        // made.
        if (OnEnable) OnEnable(*this);
    }
    void OnManagedDisable() override {
        Act("Disable");
        // The machine is disposed and dropped before the base disable. With ThrowIn set to
        // "Disable", Act throws first and neither happens.
        if (mMachine) mMachine->Dispose();
        mMachine.reset();
        PositionedModel::OnManagedDisable();
    }
    void Binding() override { Act("Binding"); }
    void ManagedFixedUpdate() override {
        Note(mLabel, "Fixed");
        if (OnFixed) OnFixed(*this);
    }
    void ManagedUpdate() override {
        Note(mLabel, "Frame");
        if (OnFrame) OnFrame(*this);
    }

    void MachineTick() { Note(mLabel, "Machine"); }
    void OnHighStartPort() { Note(mLabel, "High Start"); }
    void OnLowStartPort() { Note(mLabel, "Low Start"); }
    void OnHighValuePort(const PortArgument& argument) {
        Note(mLabel, "High Value " + ArgumentText(argument));
    }

    // A machine with a single state whose update evaluates the text "MachineTick()". That name has
    // to match the method registered in Declare.
    static const std::string& TickMachine() {
        static const std::string text =
            R"J({"Layers": [{"Name": "L", "States": {"Any": {"OnUpdate": {"Code": [{"Expression": "MachineTick()"}]}}}}]})J";
        return text;
    }

    static void Declare(Assets::Scripts::ClassTable& table) {
        table.Class<TraceModel, Common::PositionedModel>("TraceModel")
            .Field("mLabel", &TraceModel::mLabel)
            .Field("OutPorts", &TraceModel::OutPorts)
            .Field("InPorts", &TraceModel::InPorts)
            .Field("ThrowIn", &TraceModel::ThrowIn)
            .Field("Machine", &TraceModel::Machine)
            .Field("JoinFixed", &TraceModel::JoinFixed)
            .Field("Spawn", &TraceModel::Spawn)
            .Port("OnHighStartPort", &TraceModel::OnHighStartPort)
            .Port("OnLowStartPort", &TraceModel::OnLowStartPort)
            .Port("OnHighValuePort", &TraceModel::OnHighValuePort)
            .Method("MachineTick", &TraceModel::MachineTick);
    }

private:
    void Act(const std::string& what) {
        // Notes before throwing, so a test can see which operation failed: label "a" with ThrowIn
        // "Enable" leaves "a:Enable" and throws "a failed in Enable".
        Note(mLabel, what);
        if (ThrowIn == what) throw std::runtime_error(mLabel + " failed in " + what);
    }

    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
};

// A component beside or below a level object, noting its enable and disable.
class TraceSecondary : public Host::SceneComponent, public Common::ISecondary {
public:
    std::string Label;
    // Matches "Secondary Enable" or "Secondary Disable", prefix included; Rebuild is noted without
    // this check.
    std::string ThrowIn;

    void OnManagedEnable() override { Act("Secondary Enable"); }
    void OnManagedDisable() override { Act("Secondary Disable"); }
    void Rebuild() override { Note(Label, "Rebuild"); }

    static void Declare(Assets::Scripts::ClassTable& table) {
        table.Class<TraceSecondary>("TraceSecondary")
            .Field("Label", &TraceSecondary::Label)
            .Field("ThrowIn", &TraceSecondary::ThrowIn);
    }

private:
    void Act(const std::string& what) {
        Note(Label, what);
        if (ThrowIn == what) throw std::runtime_error(Label + " failed in " + what);
    }
};

// A trigger that notes every contact of the physics step; it recomputes its contacts every step.
class TriggerProbe : public Common::Primary<Common::PhysicalModel> {
public:
    std::string Label = "Trigger";

    void OnManagedEnable() override {
        PhysicalModel::OnManagedEnable();
        // Needs the body to exist once the base enable returns. This first update finds contacts
        // at enable time, without waiting for a fixed step.
        mBody->Update();
        AddFixedUpdateToList();
    }
    void ManagedFixedUpdate() override { mBody->Update(); }

    static void Declare(Assets::Scripts::ClassTable& table) {
        table.Class<TriggerProbe, Common::PhysicalModel>("TriggerProbe").Field("Label", &TriggerProbe::Label);
    }

protected:
    void CreateBody() override {
        // Keeps an existing body, so a repeated call does not make a second trigger.
        if (mBody != nullptr) return;
        mBody = Level()->PxScene()->CreateTrigger(
            LocalBounds(), Position(), Orientation(),
            [this](Nodus::Physics::PxBody*, Nodus::Physics::PxBody*, Nodus::Physics::PxContact contact) {
                // The label is read when the contact is reported, so a change after creation still
                // shows. The callback holds this probe's address, so the body must not call it
                // once the probe is gone.
                Note(Label, contact == Nodus::Physics::PxContact::Begin ? "Physics Begin" : "Physics");
            },
            this);
    }
};

// A solid body for the trigger to find.
class SolidProbe : public Common::Primary<Common::PhysicalModel> {
public:
    static void Declare(Assets::Scripts::ClassTable& table) {
        table.Class<SolidProbe, Common::PhysicalModel>("SolidProbe");
    }

protected:
    // Combines two layer flags, so the body belongs to both layers at once.
    Nodus::Physics::PxLayer Layer() const override {
        return Nodus::Physics::PxLayer::Body | Nodus::Physics::PxLayer::Npc;
    }
};

// The level with what its start-up and teardown do to objects, without the camera, interface, music and
// progress around them: the step, the physics and machine scenes, the registry, register and enable of
// primaries, enable of secondaries, binding; and back.
class TestLevel : public Level {
public:
    // Root must be set beforehand. The scenes come first because enabling objects creates bodies
    // and machines in them, and the models are collected before EnableObjects works through them.
    void BringUp() {
        MakeScenes();
        Root->GetComponentsInChildren(MutableAllModels());
        Step()->Reset();
        SetHero(sceneObject().GetComponentInChildren<HeroModel>());
        EnableObjects();
        SetAwake(true);
    }

    void TearDown() {
        // Objects go before the scenes, since disabling them still disposes machines that live
        // there.
        DestroyObjects();
        DisposeScenes();
    }

    using Level::CarryOutDestructions;
    using Level::SetUIPart;
    using Level::SetHero;
};

class LevelTest : public HostTests::HostTest {
protected:
    LevelTest() {
        Assets::Scripts::Core::ResetGameState();
        // The game's classes are declared ahead of the probes, which name some of them as bases.
        Assets::Scripts::DeclareGameClasses(engine.classes());
        Assets::Scripts::ClassTable table(engine.classes());
        TraceModel::Declare(table);
        TraceSecondary::Declare(table);
        TriggerProbe::Declare(table);
        SolidProbe::Declare(table);
        Trace().clear();
        Host::SceneObject* levelObject = Host::SceneObject::Create("Level");
        level = levelObject->AddComponent<TestLevel>();
        root = Host::SceneObject::Create("Root", &levelObject->transform());
        level->Root = root;
    }
    ~LevelTest() override {
        // A test that never called BringUp has no scenes to take down. The game state is reset
        // afterwards, so teardown still runs with the state the test used.
        if (mUp) level->TearDown();
        Assets::Scripts::Core::ResetGameState();
    }

    // The start-up's trace is dropped.
    void BringUp() {
        level->BringUp();
        // Set after the level's start-up returns. If that throws, the flag stays false, the
        // destructor skips TearDown and the trace up to the failure is kept.
        mUp = true;
        Trace().clear();
    }

    // Creates a child of parent, or of root when parent is null, and puts a T on it. The bounds
    // are added at compile time just for positioned models, as other types need not have a Rect
    // member.
    template <class T = TraceModel> T& Add(const std::string& name, Host::SceneObject* parent = nullptr) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &(parent ? parent : root)->transform());
        T* model = object->AddComponent<T>();
        if constexpr (std::is_base_of_v<Common::PositionedModel, T>) {
            auto* rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
            model->Rect = rect;
        }
        return *model;
    }

    TraceModel& AddTrace(const std::string& label, Host::SceneObject* parent = nullptr) {
        TraceModel& model = Add<TraceModel>(label, parent);
        model.mLabel = label;
        return model;
    }

    // Puts the port on a child object of the owner. A TraceModel also gets it in its port list;
    // for other owners the caller has to hook it up.
    Common::OutPort& AddOutPort(Common::Model& owner, const std::string& name) {
        auto* port = Host::SceneObject::Create(name, &owner.transform())->AddComponent<Common::OutPort>();
        port->Parent = &owner;
        if (auto* trace = dynamic_cast<TraceModel*>(&owner)) trace->OutPorts.push_back(port);
        return *port;
    }

    // Works like AddOutPort, and also sets the port's label, which is empty unless given.
    Common::InPort& AddInPort(Common::Model& owner, const std::string& name, const std::string& label = {}) {
        auto* port = Host::SceneObject::Create(name, &owner.transform())->AddComponent<Common::InPort>();
        port->Parent = &owner;
        port->SetLabel(label);
        if (auto* trace = dynamic_cast<TraceModel*>(&owner)) trace->InPorts.push_back(port);
        return *port;
    }

    // A template outside any scene holding one trace model.
    std::unique_ptr<Host::SceneObject> MakeTemplate(const std::string& name, const std::string& label) {
        // The caller owns the template. Spawn holds a bare pointer to it, so keep it alive for as
        // long as objects may still be created from it.
        auto object = std::make_unique<Host::SceneObject>(name);
        auto* model = object->AddComponent<TraceModel>();
        model->mLabel = label;
        model->Rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        return object;
    }

    // Runs fixed steps directly on the level and does not call its ManagedUpdate. A count of zero
    // or less does nothing.
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) level->ManagedFixedUpdate();
    }

    std::vector<std::string> TakeTrace() {
        std::vector<std::string> out;
        // Swapping empties the shared trace, so each call returns just the notes made since the
        // last one.
        out.swap(Trace());
        return out;
    }

    TestLevel* level = nullptr;
    Host::SceneObject* root = nullptr;

private:
    bool mUp = false;
};

} // namespace GameplayTests
