#pragma once

#include "support/StartupFixture.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/input/IInputProvider.h"
#include "game/core/input/InputManager.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/content/TextAsset.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/Camera.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace HeroTests {

namespace Core = Assets::Scripts::Core;
namespace HeroMisc = Assets::Scripts::LevelObjects::Models::HeroMisc;
using Core::Input::InputAction;
using HeroMisc::HeroModel;

// The test's player: the action sets it hands the input manager.
class TestInput final : public Core::Input::IInputProvider {
public:
    std::string ToString() const override { return "TestInput"; }
};

// A further user of the hero's machine: a layer the tests add to the hero's definition calls it in every
// machine update in which a button variable is true, so it counts the updates that saw each press.
class MachineWitness : public Host::SceneComponent, public Nodus::Object {
public:
    int Jumps = 0;
    int Shots = 0;
    int Uses = 0;

    void SawJump() { ++Jumps; }
    void SawShot() { ++Shots; }
    void SawUse() { ++Uses; }

    static void Declare(Assets::Scripts::ClassTable& table) {
        table.Class<MachineWitness>("MachineWitness")
            .Method("SawJump", &MachineWitness::SawJump)
            .Method("SawShot", &MachineWitness::SawShot)
            .Method("SawUse", &MachineWitness::SawUse);
    }
};

// The hero room of the project's content, with an input manager of the test's own handed to the level.
class HeroTest : public StartupTests::LevelStartupTest {
protected:
    HeroTest() {
        Assets::Scripts::ClassTable table(engine.classes());
        MachineWitness::Declare(table);
        manager.AddProvider(&input);
    }
    // Before the manager the hero listens to goes.
    ~HeroTest() override { TearDownLevel(); }

    // The witness lets go of the machine, then the level goes; a test may bring up another one after.
    void TearDownLevel() {
        if (mWitnessHandle) mWitnessHandle->Dispose();
        mWitnessHandle.reset();
        if (level != nullptr && level->IsAwake()) level->ManualDestroy();
    }

    // Loads the room; a definition text replaces the hero's machine.
    HeroModel& Load(const std::string& definition = {}) {
        LoadLevel("HeroRoom");
        Core::Gameplay::LevelServices services = Services();
        services.InputManager = &manager;
        level->SetServices(services);
        hero = Find("Root/Hero").GetComponent<HeroModel>();
        if (!definition.empty()) {
            mDefinition = std::make_unique<Host::TextAsset>(definition);
            hero->StateMachine = mDefinition.get();
        }
        return *hero;
    }

    HeroModel& Up(const std::string& definition = {}) {
        Load(definition);
        level->ManualAwake();
        return *hero;
    }

    // Up with the witness layer added to the hero's machine.
    MachineWitness& UpWithWitness() {
        nlohmann::json machine = HeroDefinition();
        machine["Layers"].push_back(
            nlohmann::json::parse(R"J({"Name": "Witness", "States": {"Any": {"OnUpdate":
            {"Code": [{"Expression": "ButtonJump ? SawJump()"}, {"Expression": "ButtonCreateFerma ? SawShot()"},
                      {"Expression": "UseAddsBtn ? SawUse()"}]}}}})J"));
        Up(machine.dump());
        auto* witness =
            Host::SceneObject::Create("Witness", &level->transform())->AddComponent<MachineWitness>();
        mWitnessHandle = level->SmScene()->GetMachine(*witness, *hero);
        return *witness;
    }

    static nlohmann::json HeroDefinition() {
        std::ifstream in(std::string(COGMIRE_SOURCE_DIR) + "/content/machines/hero.json");
        return nlohmann::json::parse(in);
    }

    // The hero's definition without the parameter of that name, and without the layer of that name, if any.
    static std::string DefinitionWithout(const std::string& name, const std::string& layer = {}) {
        nlohmann::json machine = HeroDefinition();
        auto& layers = machine["Layers"];
        for (auto it = layers.begin(); it != layers.end(); ++it)
            if ((*it)["Name"] == layer) {
                layers.erase(it);
                break;
            }
        auto& storage = machine["Storage"];
        for (auto it = storage.begin(); it != storage.end(); ++it)
            if ((*it)["Name"] == name) {
                storage.erase(it);
                break;
            }
        return machine.dump();
    }

    bool Bool(const std::string& name) const { return hero->Machine().GetBool(name).Get(); }
    void SetBool(const std::string& name, bool value) const { hero->Machine().GetBool(name).Set(value); }
    float Float(const std::string& name) const { return hero->Machine().GetFloat(name).Get(); }

    // The set of actions the player holds from now on.
    void Hold(InputAction actions) { manager.SetAction(&input, actions); }
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) level->ManagedFixedUpdate();
    }

    // A camera on the persistent camera controller, where the hero's view finds the game camera.
    Host::Camera& UseCamera(const Host::Vector3& position) {
        Host::SceneObject* object = Host::SceneObject::Create("GameCamera", &cameras->transform());
        object->transform().SetPosition(position);
        cameras->Camera = object->AddComponent<Host::Camera>();
        return *cameras->Camera;
    }

    Core::Input::InputManager manager;
    TestInput input;
    HeroModel* hero = nullptr;

private:
    std::unique_ptr<Host::TextAsset> mDefinition;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mWitnessHandle;
};

} // namespace HeroTests
