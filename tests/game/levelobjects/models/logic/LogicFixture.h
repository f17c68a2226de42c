#pragma once

#include "support/LevelFixture.h"
#include "game/core/GameContext.h"
#include "support/StorageFixture.h"

#include "game/core/GameClasses.h"
#include "game/core/GameState.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/common/ports/PortListener.h"
#include "host/content/Instantiate.h"
#include "host/content/Resources.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Param.h"
#include "nodus/step/Step.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Logic {}

namespace LogicTests {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;
namespace Logic = Assets::Scripts::LevelObjects::Models::Logic;
using Common::PortArgument;

// A signal a test sends into a block's in-port before a step: it is delivered at the end of that step.
struct Send {
    std::string Block;
    std::string Port;
    PortArgument Argument = {};
};

// One step of a case table: what is sent before it, and what the blocks' out-ports deliver in it, in order,
// as "<label>.<port>" with " <argument>" when there is one.
struct Row {
    std::vector<Send> Sends;
    std::vector<std::string> Seen;
};

// A level whose blocks are copies of the templates in content/templates/logic, on the progress store of a
// data folder of the test's own. Every out-port of every block is listened to, so what a block raises or
// fires is seen in the step it reaches its listeners.
class LogicTest : public Assets::Scripts::Core::Storage::Tests::StorageTest {
protected:
    LogicTest() {
        Assets::Scripts::Core::ResetGameState();
        Assets::Scripts::DeclareDefinitionClasses(engine.classes());
        Assets::Scripts::DeclareGameClasses(engine.classes());
        Host::SceneObject* levelObject = Host::SceneObject::Create("Level");
        level = levelObject->AddComponent<GameplayTests::TestLevel>();
        root = Host::SceneObject::Create("Root", &levelObject->transform());
        level->Root = root;
    }
    ~LogicTest() override {
        if (mUp) level->TearDown();
        mListeners.clear();
        mStores.reset();
        Assets::Scripts::Core::ResetGameState();
    }

    // The progress manager on a store of this test's data folder.
    void StartProgress() {
        mStores = StartStores();
        Assets::Scripts::Core::GameContext::Current().Progress().Initialize(mStores->progress);
    }

    // A copy of the block's template under the level's root, with the label.
    template <class T> T& Block(const std::string& label) {
        const std::string& type = engine.classes().Of<T>()->name();
        Host::SceneObject* original = engine.resources().LoadTemplate("logic/" + type);
        if (original == nullptr) throw std::runtime_error("no template logic/" + type);
        Host::SceneObject* copy = Host::Instantiate(*original, &root->transform());
        T* block = copy->GetComponent<T>();
        if (auto* labelled = dynamic_cast<Common::ILabel*>(block)) labelled->SetLabel(label);
        mBlocks[label] = block;
        return *block;
    }

    // The port object of the block named so.
    template <class P = Common::InPort> P& PortOf(Common::Model& block, const std::string& name) {
        Host::Transform* child = block.transform().Find(name);
        P* port = child != nullptr ? child->sceneObject().GetComponent<P>() : nullptr;
        if (port == nullptr) throw std::runtime_error("no port " + name);
        return *port;
    }

    // Brings the level up and, unless told otherwise, listens to every out-port under it.
    void BringUp(bool listen = true) {
        level->BringUp();
        mUp = true;
        if (!listen) return;
        for (Common::OutPort* port : root->GetComponentsInChildren<Common::OutPort>()) Listen(*port);
    }

    void Listen(Common::OutPort& port) {
        const std::string path = Common::Port::PathOf(port);
        auto listener = std::make_unique<Common::PortListener>(
            Common::PortListener::HighLabel([this, path](const PortArgument& argument) {
                const std::string text = Text(argument);
                mSeen.push_back(path + (text.empty() ? "" : " " + text));
                mFrames.push_back(Frame());
            }));
        port.AddPort(listener.get());
        mListeners.push_back(std::move(listener));
    }

    // A block made by Block, known by its label even when it carries none.
    Common::Model& Labelled(const std::string& label) {
        const auto found = mBlocks.find(label);
        if (found == mBlocks.end()) throw std::runtime_error("no block " + label);
        return *found->second;
    }

    void SendNow(const Send& send) { PortOf(Labelled(send.Block), send.Port).Execute(send.Argument); }

    std::int32_t Frame() const { return level->Step()->Frame(); }
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) level->ManagedFixedUpdate();
    }
    // Steps until the step of that number has run.
    void TickTo(std::int32_t frame) {
        while (Frame() < frame) Tick();
    }

    // What was delivered since the last call.
    std::vector<std::string> Seen() {
        mFrames.clear();
        return std::exchange(mSeen, {});
    }
    // The same with the step of each, as "<step> <label>.<port>".
    std::vector<std::string> SeenWithSteps() {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < mSeen.size(); ++i) out.push_back(std::to_string(mFrames[i]) + " " + mSeen[i]);
        mSeen.clear();
        mFrames.clear();
        return out;
    }

    // One step per row: its signals sent, the step run, what it delivered compared.
    void Play(const std::vector<Row>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (const Send& send : rows[i].Sends) SendNow(send);
            Tick();
            EXPECT_EQ(Seen(), rows[i].Seen) << "row " << i;
        }
    }

    // An argument as the tables write it: nothing, an integer, a text or a Param's value.
    static std::string Text(const PortArgument& argument) {
        if (const auto* value = std::get_if<std::int32_t>(&argument)) return std::to_string(*value);
        if (const auto* text = std::get_if<std::string>(&argument)) return *text;
        if (const auto* param = std::get_if<Nodus::Param>(&argument)) return param->ToString();
        if (!Common::IsNone(argument)) return "<other>";
        return {};
    }

    // The names of the ports, in order.
    template <class P> static std::vector<std::string> Names(const std::vector<P*>& ports) {
        std::vector<std::string> names;
        for (const P* port : ports) names.push_back(port != nullptr ? port->GetName() : "<none>");
        return names;
    }

    GameplayTests::TestLevel* level = nullptr;
    Host::SceneObject* root = nullptr;

private:
    bool mUp = false;
    std::unique_ptr<Assets::Scripts::Core::Storage::Tests::Stores> mStores;
    std::vector<std::unique_ptr<Common::PortListener>> mListeners;
    std::map<std::string, Common::Model*> mBlocks;
    std::vector<std::string> mSeen;
    std::vector<std::int32_t> mFrames;
};

} // namespace LogicTests
