#pragma once

#include "support/LevelFixture.h"

#include "game/levelobjects/models/common/DamageContracts.h"
#include "nodus/physics/PxBody.h"

#include <cstddef>
#include <vector>

namespace HazardTests {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;
using Common::DamageSourceInfo;
using Common::DamageType;

constexpr float StepTime = 1.0f / 64.0f;

// A small body that takes one kind of damage and keeps its hits; room for them is made up front, so that
// taking them allocates nothing.
template <class Taker> class Victim : public Common::Primary<Common::PhysicalModel>, public virtual Taker {
public:
    Victim() { Hits.reserve(4096); }

    std::vector<DamageSourceInfo> Hits;

    void TakeDamage(const DamageSourceInfo& info) override {
        if (Hits.size() < Hits.capacity()) Hits.push_back(info);
    }

    // Moves the body there at once, as a teleport the triggers see in the next step.
    void MoveTo(const Nodus::Vector2f& position) {
        SetPosition(position);
        Body()->Update();
    }

protected:
    Nodus::Physics::PxLayer Layer() const override {
        return Nodus::Physics::PxLayer::Body | Nodus::Physics::PxLayer::Npc;
    }
};

class HazardTest : public GameplayTests::LevelTest {
public:
    template <class T>
    T& AddAt(const std::string& name, const Nodus::Vector2f& at, const Nodus::Bounds2f& box) {
        T& model = Add<T>(name);
        model.Rect->SetMinX(box.MinX);
        model.Rect->SetMaxX(box.MaxX);
        model.Rect->SetMinY(box.MinY);
        model.Rect->SetMaxY(box.MaxY);
        model.transform().SetPosition({at.X, at.Y, 0.0f});
        return model;
    }

    template <class Taker> Victim<Taker>& AddVictim(const std::string& name, const Nodus::Vector2f& at) {
        return AddAt<Victim<Taker>>(name, at, {-0.1f, -0.1f, 0.1f, 0.1f});
    }
};

} // namespace HazardTests
