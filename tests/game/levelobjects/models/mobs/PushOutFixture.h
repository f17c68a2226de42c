#pragma once

#include "support/LevelDriver.h"
#include "support/StrategyFixture.h"

#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/common/ports/PortListener.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PushOutTests {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;
namespace Mobs = Assets::Scripts::LevelObjects::Models::Mobs;
using Nodus::Bounds2f;
using Nodus::Orientation2;
using Nodus::Rotation2;
using Nodus::Vector2f;

// Presses and actuators of the content's templates, on their content machines unless a test gives one, in a
// level without a hero; the machines' values are read through a handle of the test's own, and the out-ports
// heard are journalled by name.
class PushOutTest : public StrategyTests::StrategyTest {
protected:
    ~PushOutTest() override {
        for (auto& [model, handle] : mHandles) handle->Dispose();
        mHandles.clear();
        // The level goes after the fixture's own members.
        for (auto& [port, listener] : mListeners) port->RemovePort(listener.get());
    }

    template <class T>
    T& FromTemplate(const std::string& path, const std::string& name, const Vector2f& at,
                    Orientation2 orientation = {}) {
        T& model = LevelTests::PlaceTemplate<T>(engine, *level, path, name, at.X, at.Y);
        model.SetOrientation(orientation);
        return model;
    }

    Nodus::StateMachine::ISmMachine& Machine(Common::Model& model) {
        auto& handle = mHandles[&model];
        if (!handle) handle = level->SmScene()->GetMachine(mWitness, model);
        return *handle;
    }
    bool Bool(Common::Model& model, const std::string& name) { return Machine(model).GetBool(name).Get(); }
    float Float(Common::Model& model, const std::string& name) { return Machine(model).GetFloat(name).Get(); }
    void SetFloat(Common::Model& model, const std::string& name, float value) {
        Machine(model).GetFloat(name).Set(value);
    }

    void Listen(Common::OutPort* port, const std::string& name) {
        ASSERT_NE(port, nullptr);
        auto listener = std::make_unique<Common::PortListener>(Common::PortListener::HighLabel(
            [this, name](const Common::PortArgument&) { mHeard.push_back(name); }));
        port->AddPort(listener.get());
        mListeners.emplace_back(port, std::move(listener));
    }
    // The ports heard since the last call.
    std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        heard.swap(mHeard);
        return heard;
    }

private:
    struct Witness : Nodus::Object {
    } mWitness;
    std::map<Common::Model*, std::unique_ptr<Nodus::StateMachine::ISmMachine>> mHandles;
    std::vector<std::pair<Common::OutPort*, std::unique_ptr<Common::PortListener>>> mListeners;
    std::vector<std::string> mHeard;
};

} // namespace PushOutTests
