#pragma once

#include "support/StrategyFixture.h"

#include "game/levelobjects/models/bullets/CableBulletData.h"
#include "game/levelobjects/models/bullets/CableBulletModel.h"
#include "game/levelobjects/models/bullets/GaussBulletModel.h"
#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "host/content/Resources.h"
#include "host/core/SceneObject.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ProjectileTests {

using namespace StrategyTests;
namespace Bullets = Assets::Scripts::LevelObjects::Models::Bullets;
using Assets::Scripts::Core::ShotDamage;
using Bullets::CableBulletModel;
using Bullets::GaussBulletModel;
using Common::DamageType;

// Who was hit, in order, by whom and how hard.
struct HitRecord {
    std::string Taker;
    DamageType Kind;
    float Value;
    const Common::IDamageSource* Source;
};

// A taker of one kind that notes its hits in a shared journal; moved by hand.
template <class Kind> class Taker : public Common::Primary<Common::PhysicalModel>, public virtual Kind {
public:
    std::string Name;
    std::vector<HitRecord>* Journal = nullptr;

    void TakeDamage(const Common::DamageSourceInfo& info) override {
        Journal->push_back({Name, info.DamageType, info.Value, info.Source});
    }
    void MoveTo(const Vector2f& position) {
        SetPosition(position);
        Body()->Update();
    }

protected:
    PxLayer Layer() const override { return PxLayer::Npc; }
};

using ElectricalTaker = Taker<Common::IElectricalDamageTaker>;
using PhysicalTaker = Taker<Common::IPhysicalDamageTaker>;

inline const Bounds2f TakerBox(-0.25f, -0.25f, 0.25f, 0.25f);
inline const Vector2f Away(0.0f, 20.0f);

// What a shot's record offered its projectile.
struct ShotSeen {
    Vector2f Position;
    Nodus::Orientation2 Orientation;
    ShotDamage Damage = ShotDamage::OneQuarter;
    float MoveSpeed = -1.0f;
    float Lifetime = -1.0f;
    float Distance = -1.0f;
    float TransitionTime = -1.0f;
    std::int32_t Reflections = -1;
    const Common::Model* Model = nullptr;
};

// The records the shot probes were made from, in order.
inline std::vector<ShotSeen>& Shots() {
    static std::vector<ShotSeen> shots;
    return shots;
}

// Stands in for a projectile: made from a shot's record, it notes what the record offers (-1 for what it
// lacks) and does nothing else.
class ShotProbe : public Common::Primary<Common::PositionedModel> {
public:
    void Initialization(Common::InitializationData& data) override {
        PositionedModel::Initialization(data);
        ShotSeen shot;
        shot.Position = Position();
        shot.Orientation = Orientation();
        Bullets::CopyOffered(data, &Bullets::IInitShotDamage::GetShotDamage, shot.Damage);
        Bullets::CopyOffered(data, &Bullets::IInitMoveSpeed::GetMoveSpeed, shot.MoveSpeed);
        Bullets::CopyOffered(data, &Bullets::IInitLifetime::GetLifetime, shot.Lifetime);
        Bullets::CopyOffered(data, &Bullets::IInitDistance::GetDistance, shot.Distance);
        Bullets::CopyOffered(data, &Bullets::IInitTransitionTime::GetTransitionTime, shot.TransitionTime);
        Bullets::CopyOffered(data, &Bullets::IInitNumberOfReflections::GetNumberOfReflections, shot.Reflections);
        if (const auto* model = dynamic_cast<const Bullets::IInitModel*>(&data)) shot.Model = model->GetModel();
        Shots().push_back(shot);
    }

    static void Declare(Assets::Scripts::ClassTable& table) {
        table.Class<ShotProbe, Common::PositionedModel>("ShotProbe");
    }
};

class ProjectileTest : public StrategyTest {
protected:
    ProjectileTest() {
        Assets::Scripts::ClassTable table(engine.classes());
        ShotProbe::Declare(table);
        Shots().clear();
    }

    // A template of a shot probe, for a shooter's BulletTemplate.
    std::unique_ptr<Host::SceneObject> ProbeTemplate() {
        auto object = std::make_unique<Host::SceneObject>("ShotProbe");
        object->AddComponent<ShotProbe>()->Rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        return object;
    }

    template <class T> T& AddTaker(const std::string& name, const Vector2f& at) {
        T& taker = Place<T>(name, at, TakerBox);
        taker.Name = name;
        taker.Journal = &journal;
        return taker;
    }

    // A projectile of the content's template, made now from the record, on the machine given (the
    // template's own when none).
    template <class T>
    T& Make(const std::string& path, Common::InitializationData& data, const Host::TextAsset* machine = nullptr) {
        Host::SceneObject* original = engine.resources().LoadTemplate(path);
        if (original == nullptr) throw std::runtime_error("no template " + path);
        T* model = original->GetComponent<T>();
        Host::TextAsset* own = model->StateMachine;
        if (machine != nullptr) model->StateMachine = const_cast<Host::TextAsset*>(machine);
        data.SetLevel(level);
        auto* made = dynamic_cast<T*>(level->CreateObjectNow(original, data));
        model->StateMachine = own;
        if (made == nullptr) throw std::runtime_error(path + " made no such projectile");
        return *made;
    }

    CableBulletModel& Cable(const Vector2f& at, ShotDamage damage = ShotDamage::One) {
        Bullets::CableBulletData data;
        data.SetPosition(at);
        data.SetShotDamage(damage);
        return Make<CableBulletModel>("bullets/CableBulletModel", data, stillCable.get());
    }

    static bool Collided(Common::Model& projectile) {
        struct Reader : Nodus::Object {
        } reader;
        return projectile.Level()->SmScene()->GetMachine(reader, projectile)->GetBool("Collision").Get();
    }

    // The takers hit, in order; by one projectile only when given.
    std::vector<std::string> Names(const Common::Model* by = nullptr) const {
        std::vector<std::string> names;
        for (const HitRecord& hit : journal)
            if (by == nullptr || dynamic_cast<const Common::Model*>(hit.Source) == by) names.push_back(hit.Taker);
        return names;
    }

    std::vector<HitRecord> journal;
    // A machine that only holds the names, so the bullet stands where it was made and lives on.
    std::unique_ptr<Host::TextAsset> stillCable = Definition(Storage({"Collision"}, {"MoveSpeed"}));
};

} // namespace ProjectileTests
