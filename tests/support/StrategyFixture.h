#pragma once

#include "game/devtools/TestBlockModel.h"
#include "support/LevelFixture.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/strategies/ICustomVelocityAffector.h"
#include "game/levelobjects/models/strategies/LandingStandardStrategy.h"
#include "host/content/TextAsset.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Vector2f.h"
#include "nodus/physics/PxBody.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace StrategyTests {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;
namespace Strategies = Assets::Scripts::LevelObjects::Models::Strategies;
namespace Mobs = Assets::Scripts::LevelObjects::Models::Mobs;
using Assets::Scripts::DevTools::TestBlockModel;
using Nodus::Bounds2f;
using Nodus::Vector2f;
using Nodus::Physics::PxLayer;

// A block whose surface holds a magnet.
class MetalBlock : public TestBlockModel, public Mobs::IMetal {};

// A still support that carries what stands on it at the static speed a test gives its body.
class Platform : public Common::Primary<Common::PhysicalModel>, public Strategies::ICustomVelocityAffector {
public:
    Strategies::BehaviourType Type = Strategies::BehaviourType::Elevator;

    Strategies::BehaviourType BehaviourType() const override { return Type; }
    void Carry(const Vector2f& speed) { mBody->LocalStaticSpeed = speed; }

protected:
    PxLayer Layer() const override { return PxLayer::Elevators; }
};

// Something that takes pressure damage, noting every hit.
class Squeezable : public Common::Primary<Common::PhysicalModel>,
                   public virtual Common::IPressureDamageTaker {
public:
    std::vector<Common::DamageSourceInfo> Hits;

    void TakeDamage(const Common::DamageSourceInfo& info) override { Hits.push_back(info); }

protected:
    PxLayer Layer() const override { return PxLayer::Npc; }
};

// An object without a will, moved by a landing strategy from its per-step callback; the events are counted.
class Crate : public Common::Primary<Common::PhysicalModel> {
public:
    PxLayer mLayer = PxLayer::Cargo;
    int Landed = 0;
    int StartedFalling = 0;
    int Pushed = 0;
    // The speed of the step before, as the landed event sees it.
    Vector2f ImpactSpeed;

    Strategies::LandingStandardStrategy& Strategy() { return *mStrategy; }

    void OnManagedEnable() override {
        PhysicalModel::OnManagedEnable();
        mStrategy = std::make_unique<Strategies::LandingStandardStrategy>(*this);
        mStrategy->OnLanded.Add([this] {
            ++Landed;
            ImpactSpeed = mStrategy->PreviousStepSpeed();
        });
        mStrategy->OnStartFalling.Add([this] { ++StartedFalling; });
        mStrategy->OnPushing.Add([this] { ++Pushed; });
        mStrategy->OnManagedEnable();
        AddFixedUpdateToList();
    }
    void OnManagedDisable() override {
        if (mStrategy) mStrategy->OnManagedDisable();
        mStrategy.reset();
        PhysicalModel::OnManagedDisable();
    }
    void ManagedFixedUpdate() override { mStrategy->ManagedFixedUpdate(); }

protected:
    PxLayer Layer() const override { return mLayer; }

private:
    std::unique_ptr<Strategies::LandingStandardStrategy> mStrategy;
};

// A crate that presses what it stands on.
class Press : public Crate, public virtual Common::IPressureDamageSource {
public:
    Nodus::Direction2 PressureDirection() const override { return Nodus::Direction2::Bottom; }
};

// A level with helpers that place objects by their local box around a position.
class StrategyTest : public GameplayTests::LevelTest {
protected:
    template <class T> T& Place(const std::string& name, const Vector2f& position, const Bounds2f& local) {
        T& model = Add<T>(name);
        model.transform().SetPosition({position.X, position.Y, 0.0f});
        model.Rect->SetMinX(local.MinX);
        model.Rect->SetMinY(local.MinY);
        model.Rect->SetMaxX(local.MaxX);
        model.Rect->SetMaxY(local.MaxY);
        return model;
    }

    // A block by its world box; the layer is for blocks that take one.
    template <class T = TestBlockModel>
    T& Block(const std::string& name, const Bounds2f& world, PxLayer layer = PxLayer::Walls) {
        T& block = Place<T>(name, Vector2f(world.MinX, world.MinY),
                            Bounds2f(0.0f, 0.0f, world.Width(), world.Height()));
        if constexpr (requires { block.mLayer; }) block.mLayer = layer;
        return block;
    }

    // Makes an object live in a level that is up already.
    template <class T> T& Enable(T& model) {
        model.Register(level);
        model.OnManagedEnable();
        return model;
    }

    static std::unique_ptr<Host::TextAsset> Definition(const std::string& text) {
        return std::make_unique<Host::TextAsset>(text);
    }

    // A machine definition that only stores the variables, so tests set and read them directly.
    static std::string Storage(const std::vector<std::string>& bools,
                               const std::vector<std::string>& floats = {}) {
        std::string text = R"({"Storage": [)";
        bool first = true;
        for (const std::string& name : bools) {
            text += std::string(first ? "" : ", ") + R"({"Name": ")" + name + R"(", "StartingValue": false})";
            first = false;
        }
        for (const std::string& name : floats) {
            text += std::string(first ? "" : ", ") + R"({"Name": ")" + name + R"(", "StartingValue": 0.0})";
            first = false;
        }
        return text + R"(], "Layers": []})";
    }
};

inline void ExpectVector(const Vector2f& actual, float x, float y, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.X, x, tolerance);
    EXPECT_NEAR(actual.Y, y, tolerance);
}

} // namespace StrategyTests
