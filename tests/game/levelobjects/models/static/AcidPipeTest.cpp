#include "HazardFixture.h"

#include "game/levelobjects/models/bullets/AcidBulletData.h"
#include "game/levelobjects/models/bullets/MigrationChargeData.h"
#include "game/levelobjects/models/static/turrets/AcidTubeModel.h"
#include "game/levelobjects/models/static/turrets/PlasmaCleaningModel.h"
#include "game/levelobjects/models/static/turrets/TeslaModel.h"
#include "game/levelobjects/models/strategies/ISpeedControl.h"
#include "game/utils/BoundsRect.h"
#include "host/content/TextAsset.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace AcidPipeTests {
namespace {

using namespace HazardTests;
namespace Static = Assets::Scripts::LevelObjects::Models::Static;
namespace Bullets = Assets::Scripts::LevelObjects::Models::Bullets;
using Assets::Scripts::Core::ShotDamage;
using Nodus::Flip2;
using Nodus::Orientation2;
using Nodus::Rotation2;
using Nodus::Vector2f;

// The parameters the models bind, with machines that do nothing by themselves: the tests call the callbacks.
constexpr const char* PipeMachine =
    R"({"Storage": [{"Name": "Start", "StartingValue": false}], "Layers": []})";
constexpr const char* CleanerMachine = R"({"Storage": [{"Name": "PhysicalDamage", "StartingValue": 0.0},
    {"Name": "AttackTime", "StartingValue": 1.0}, {"Name": "ReloadTime", "StartingValue": 0.0},
    {"Name": "Start", "StartingValue": false}], "Layers": []})";

// Something on the pipe that keeps every one-step speed it is given.
class Slider : public Common::Primary<Common::PhysicalModel>,
               public virtual Assets::Scripts::LevelObjects::Models::Strategies::ISpeedControl {
public:
    std::vector<Vector2f> Pushes;

    Vector2f Speed() const override { return {}; }
    void AddSpeedOneFrame(const Vector2f& speed) override { Pushes.push_back(speed); }
    void AddSpeed(const Vector2f&) override {}

protected:
    Nodus::Physics::PxLayer Layer() const override {
        return Nodus::Physics::PxLayer::Body | Nodus::Physics::PxLayer::Npc;
    }
};

// What a projectile made from a creation record would read from it.
class ShotProbe : public Common::Primary<Common::PositionedModel> {
public:
    ShotDamage Damage = ShotDamage::One;
    float Speed = -1.0f;
    float Lifetime = -1.0f;
    float Distance = -1.0f;
    float Transition = -1.0f;
    Common::Model* From = nullptr;
    bool HasSpeed = false;

    void Initialization(Common::InitializationData& data) override {
        PositionedModel::Initialization(data);
        if (auto* damage = dynamic_cast<Bullets::IInitShotDamage*>(&data)) Damage = damage->GetShotDamage();
        if (auto* speed = dynamic_cast<Bullets::IInitMoveSpeed*>(&data)) {
            HasSpeed = true;
            Speed = speed->GetMoveSpeed();
        }
        if (auto* lifetime = dynamic_cast<Bullets::IInitLifetime*>(&data)) Lifetime = lifetime->GetLifetime();
        if (auto* distance = dynamic_cast<Bullets::IInitDistance*>(&data)) Distance = distance->GetDistance();
        if (auto* time = dynamic_cast<Bullets::IInitTransitionTime*>(&data))
            Transition = time->GetTransitionTime();
        if (auto* model = dynamic_cast<Bullets::IInitModel*>(&data)) From = model->GetModel();
    }
};

class AcidPipeTest : public HazardTest {
protected:
    AcidPipeTest() {
        Assets::Scripts::ClassTable(engine.classes())
            .Class<ShotProbe, Common::PositionedModel>("TurretShotProbe");
        shotTemplate->AddComponent<ShotProbe>()->Rect =
            shotTemplate->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        level->OnObjectCreate.Add(
            [this](Common::IModel* model) { made.push_back(dynamic_cast<ShotProbe*>(model)); });
    }

    Static::AcidTubeModel& Pipe(const std::string& name, const Vector2f& at,
                                const Orientation2& orientation) {
        auto& pipe = AddAt<Static::AcidTubeModel>(name, at, {-1.0f, -0.25f, 1.0f, 0.25f});
        pipe.SetOrientation(orientation);
        pipe.StateMachine = pipeMachine.get();
        pipe.BulletTemplate = shotTemplate.get();
        return pipe;
    }

    // The one object the queued creations made in the next step.
    ShotProbe& NextMade() {
        made.clear();
        Tick();
        if (made.size() != 1 || made.front() == nullptr) throw std::runtime_error("not one shot made");
        return *made.front();
    }

    std::unique_ptr<Host::TextAsset> pipeMachine = std::make_unique<Host::TextAsset>(PipeMachine);
    std::unique_ptr<Host::TextAsset> cleanerMachine = std::make_unique<Host::TextAsset>(CleanerMachine);
    std::unique_ptr<Host::SceneObject> shotTemplate = std::make_unique<Host::SceneObject>("Shot");
    std::vector<ShotProbe*> made;
};

// Whatever lies in the strip over the pipe's top is pushed along world X by 2.5 in every step it stays there,
// towards the nearer end; one exactly over the middle goes left; turning the pipe upside down does not turn
// the push.
TEST_F(AcidPipeTest, ThingsOnThePipeSlideOffTowardsTheNearerEnd) {
    struct Case {
        Orientation2 orientation;
        float offset;
        float push;
    };
    const Orientation2 upright(Rotation2::Angle0, Flip2::No);
    const Orientation2 upsideDown(Rotation2::Angle180, Flip2::No);
    const Case cases[] = {
        {upright, -0.5f, -2.5f},    {upright, 0.5f, 2.5f},    {upright, 0.0f, -2.5f},
        {upsideDown, -0.5f, -2.5f}, {upsideDown, 0.5f, 2.5f}, {upsideDown, 0.0f, -2.5f},
    };
    std::vector<Slider*> sliders;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const float x = 10.0f * static_cast<float>(i);
        Pipe("Pipe" + std::to_string(i), {x, 0.0f}, cases[i].orientation);
        // Inside the strip, clear of the pipe's own box.
        const float y = cases[i].orientation == upright ? 0.32f : -0.32f;
        sliders.push_back(&AddAt<Slider>("Slider" + std::to_string(i), {x + cases[i].offset, y},
                                         {-0.1f, -0.04f, 0.1f, 0.04f}));
    }
    BringUp();
    // Each slider moves in every step, as anything under gravity does, so the strip sees it in every step.
    for (int step = 0; step < 8; ++step) {
        for (Slider* slider : sliders) slider->Body()->Update();
        Tick();
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(sliders[i]->Pushes.size(), 8u);
        for (const Vector2f& push : sliders[i]->Pushes) {
            EXPECT_FLOAT_EQ(push.X, cases[i].push);
            EXPECT_FLOAT_EQ(push.Y, 0.0f);
        }
    }
}

// A drop is queued from 0.3 below the pipe's middle, turned with the pipe, with the pipe's orientation and
// strength; the pipe lists its drop template for the warm-up.
TEST_F(AcidPipeTest, TheDropLeavesTheMouthWithThePipesPoseAndStrength) {
    struct Case {
        Orientation2 orientation;
        ShotDamage damage;
        Vector2f start;
    };
    const Case cases[] = {
        {Orientation2(Rotation2::Angle0, Flip2::No), ShotDamage::OneQuarter, {5.0f, 1.7f}},
        {Orientation2(Rotation2::Angle90, Flip2::No), ShotDamage::Half, {5.3f, 2.0f}},
        {Orientation2(Rotation2::Angle180, Flip2::Yes), ShotDamage::One, {5.0f, 2.3f}},
    };
    std::vector<Static::AcidTubeModel*> pipes;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        pipes.push_back(&Pipe("Pipe" + std::to_string(i), {5.0f, 2.0f}, cases[i].orientation));
        pipes.back()->mShotDamage = cases[i].damage;
    }
    BringUp();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        pipes[i]->Shot();
        EXPECT_EQ(level->PendingCreationCount(), 1u);
        ShotProbe& drop = NextMade();
        EXPECT_NEAR(drop.Position().X, cases[i].start.X, 1e-5f);
        EXPECT_NEAR(drop.Position().Y, cases[i].start.Y, 1e-5f);
        EXPECT_EQ(drop.Orientation(), cases[i].orientation);
        EXPECT_EQ(drop.Damage, cases[i].damage);
        EXPECT_FALSE(drop.HasSpeed) << "a drop's record carries no speed";
    }
    ASSERT_EQ(pipes[0]->Templates()->size(), 1u);
    EXPECT_EQ(pipes[0]->Templates()->front(), shotTemplate.get());
}

// The cleaner's charge starts at its start offset turned with it, carries every setting of the cleaner and
// has the cleaner as its first target.
TEST_F(AcidPipeTest, TheCleanersChargeStartsFromTheCleanerItself) {
    auto& cleaner = AddAt<Static::PlasmaCleaningModel>("Cleaner", {3.0f, 4.0f}, {-0.5f, -0.5f, 0.5f, 0.5f});
    cleaner.StateMachine = cleanerMachine.get();
    cleaner.BulletTemplate = shotTemplate.get();
    cleaner.SetOrientation(Orientation2(Rotation2::Angle90, Flip2::No));
    cleaner.mBulletStart = {0.5f, 0.0f};
    cleaner.SetMoveSpeed(4.0f);
    cleaner.SetShotDamage(ShotDamage::Half);
    cleaner.SetDistance(2.5f);
    cleaner.SetLifetime(7.0f);
    cleaner.SetTransitionTime(1.5f);
    BringUp();
    cleaner.AttackOnEnter();
    ShotProbe& charge = NextMade();
    EXPECT_NEAR(charge.Position().X, 3.0f, 1e-5f);
    EXPECT_NEAR(charge.Position().Y, 4.5f, 1e-5f);
    EXPECT_EQ(charge.Orientation(), Orientation2(Rotation2::Angle90, Flip2::No));
    EXPECT_FLOAT_EQ(charge.Speed, 4.0f);
    EXPECT_EQ(charge.Damage, ShotDamage::Half);
    EXPECT_FLOAT_EQ(charge.Distance, 2.5f);
    EXPECT_FLOAT_EQ(charge.Lifetime, 7.0f);
    EXPECT_FLOAT_EQ(charge.Transition, 1.5f);
    EXPECT_EQ(charge.From, &cleaner);
    // The body is the box less 0.2 on every side.
    ASSERT_NE(cleaner.Ball(), nullptr);
    EXPECT_NEAR(cleaner.Ball()->GlobalBounds.MinX, 2.7f, 1e-5f);
    EXPECT_NEAR(cleaner.Ball()->GlobalBounds.MaxY, 4.3f, 1e-5f);
}

// Touching the cleaner burns a plasma taker with Virus at its shot strength, and nothing else; the machine
// starts with the cleaner's reload time and keeps the strongest hit the cleaner took.
TEST_F(AcidPipeTest, TheCleanerBurnsPlasmaTakersThatTouchItAndFeedsItsMachine) {
    auto& cleaner = AddAt<Static::PlasmaCleaningModel>("Cleaner", {3.0f, 4.0f}, {-0.5f, -0.5f, 0.5f, 0.5f});
    cleaner.StateMachine = cleanerMachine.get();
    cleaner.SetReloadTime(3.5f);
    auto& plasma = AddVictim<Common::IPlasmaDamageTaker>("Plasma", {10.0f, 0.0f});
    auto& virus = AddVictim<Common::IVirusDamageTaker>("Virus", {12.0f, 0.0f});
    BringUp();
    struct Case {
        ShotDamage damage;
        float value;
    };
    for (const Case& c : {Case{ShotDamage::OneQuarter, 0.25f}, Case{ShotDamage::One, 1.0f}}) {
        cleaner.SetShotDamage(c.damage);
        plasma.Hits.clear();
        cleaner.ExternalContact(plasma);
        cleaner.ExternalContact(virus);
        ASSERT_EQ(plasma.Hits.size(), 1u);
        EXPECT_EQ(plasma.Hits[0].DamageType, DamageType::Virus);
        EXPECT_FLOAT_EQ(plasma.Hits[0].Value, c.value);
        EXPECT_EQ(plasma.Hits[0].Source, static_cast<Common::IDamageSource*>(&cleaner));
    }
    EXPECT_TRUE(virus.Hits.empty());

    struct Reader : Nodus::Object {
    } reader;
    const auto parameters = level->SmScene()->GetMachine(reader, cleaner);
    EXPECT_FLOAT_EQ(parameters->GetFloat("ReloadTime").Get(), 3.5f);
    cleaner.TakeDamage(DamageSourceInfo(DamageType::Fire, 0.75f, nullptr));
    cleaner.TakeDamage(DamageSourceInfo(DamageType::Physical, 0.5f, nullptr));
    EXPECT_FLOAT_EQ(parameters->GetFloat("PhysicalDamage").Get(), 0.75f);
    cleaner.OnHighStartPort();
    EXPECT_TRUE(parameters->GetBool("Start").Get());
    cleaner.OnLowStartPort();
    EXPECT_FALSE(parameters->GetBool("Start").Get());
    parameters->Dispose();
}

// A content machine of the project, as its text.
std::unique_ptr<Host::TextAsset> ContentMachine(const std::string& name) {
    std::ifstream in(std::string(COGMIRE_SOURCE_DIR) + "/content/machines/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return std::make_unique<Host::TextAsset>(text.str());
}

// Started once, the pipe's content machine drips at once and then every "Interval" (2 s); the cleaner's
// charges for its reload time, launches one charge and attacks for "AttackTime" (1 s) before charging again;
// damage of 1 destroys the cleaner.
TEST_F(AcidPipeTest, TheContentMachinesDripAndLaunchInTheirRhythm) {
    const auto pipeContent = ContentMachine("acidpipe.json");
    const auto cleanerContent = ContentMachine("cleaner.json");
    auto& pipe = Pipe("Pipe", {0.0f, 5.0f}, Orientation2(Rotation2::Angle0, Flip2::No));
    pipe.StateMachine = pipeContent.get();
    auto pipeTemplate = std::make_unique<Host::SceneObject>("Drop");
    pipeTemplate->AddComponent<ShotProbe>()->Rect =
        pipeTemplate->AddComponent<Assets::Scripts::Utils::BoundsRect>();
    pipe.BulletTemplate = pipeTemplate.get();
    auto& cleaner = AddAt<Static::PlasmaCleaningModel>("Cleaner", {10.0f, 5.0f}, {-0.5f, -0.5f, 0.5f, 0.5f});
    cleaner.StateMachine = cleanerContent.get();
    cleaner.BulletTemplate = shotTemplate.get();
    cleaner.SetReloadTime(1.0f);
    BringUp();
    std::vector<float> drops;
    std::vector<float> charges;
    level->OnObjectCreate.Add([&](Common::IModel* model) {
        const float now = level->Step()->Time();
        auto* probe = dynamic_cast<ShotProbe*>(model);
        if (probe == nullptr) return;
        (probe->HasSpeed ? charges : drops).push_back(now);
    });
    Tick(64);
    EXPECT_TRUE(drops.empty() && charges.empty()) << "idle until started";
    const float started = level->Step()->Time();
    pipe.OnHighStartPort();
    cleaner.OnHighStartPort();
    Tick(1);
    pipe.OnLowStartPort();
    cleaner.OnLowStartPort();
    Tick(64 * 4 + 32 - 1);
    constexpr float Slack = 4.0f / 64.0f;
    ASSERT_EQ(drops.size(), 3u);
    EXPECT_NEAR(drops[0] - started, 0.0f, Slack);
    EXPECT_NEAR(drops[1] - drops[0], 2.0f, Slack);
    EXPECT_NEAR(drops[2] - drops[1], 2.0f, Slack);
    ASSERT_EQ(charges.size(), 2u);
    EXPECT_NEAR(charges[0] - started, 1.0f, Slack);
    EXPECT_NEAR(charges[1] - charges[0], 2.0f, Slack);

    std::vector<Common::IModel*> destroyed;
    level->OnObjectDestroy.Add([&](Common::IModel* model) { destroyed.push_back(model); });
    Common::IModel* const cleanerModel = &cleaner;
    cleaner.TakeDamage(DamageSourceInfo(DamageType::Physical, 1.0f, nullptr));
    Tick(3);
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0], cleanerModel);
}

// Each model binds its machine's names: a definition without one of them stops the enable with the machine's
// message naming it.
TEST_F(AcidPipeTest, AMachineWithoutABoundNameStopsTheEnable) {
    struct Case {
        std::function<Common::Model&(AcidPipeTest&)> add;
        std::vector<std::string> floats;
        std::vector<std::string> bools;
    };
    const Case cases[] = {
        {[](AcidPipeTest& test) -> Common::Model& {
             return test.AddAt<Static::AcidTubeModel>("Pipe", {0.0f, 0.0f}, {-1.0f, -0.25f, 1.0f, 0.25f});
         },
         {},
         {"Start"}},
        {[](AcidPipeTest& test) -> Common::Model& {
             return test.AddAt<Static::PlasmaCleaningModel>("Cleaner", {0.0f, 0.0f},
                                                            {-0.5f, -0.5f, 0.5f, 0.5f});
         },
         {"PhysicalDamage", "AttackTime", "ReloadTime"},
         {"Start"}},
        {[](AcidPipeTest& test) -> Common::Model& {
             return test.AddAt<Static::TeslaModel>("Coil", {0.0f, 0.0f}, {-0.5f, -0.5f, 0.5f, 0.5f});
         },
         {"PhysicalDamage", "AttackTime", "ReloadTime"},
         {"Start"}},
    };
    BringUp();
    for (const Case& c : cases) {
        std::vector<std::string> names = c.floats;
        names.insert(names.end(), c.bools.begin(), c.bools.end());
        for (const std::string& missing : names) {
            SCOPED_TRACE(missing);
            std::string storage;
            for (const std::string& name : names) {
                if (name == missing) continue;
                const bool isBool = std::find(c.bools.begin(), c.bools.end(), name) != c.bools.end();
                storage += std::string(storage.empty() ? "" : ", ") + R"({"Name": ")" + name +
                           R"(", "StartingValue": )" + (isBool ? "false" : "0.0") + "}";
            }
            const auto definition =
                std::make_unique<Host::TextAsset>(R"({"Storage": [)" + storage + R"(], "Layers": []})");
            Common::Model& model = c.add(*this);
            if (auto* pipe = dynamic_cast<Static::AcidTubeModel*>(&model))
                pipe->StateMachine = definition.get();
            if (auto* cleaner = dynamic_cast<Static::PlasmaCleaningModel*>(&model))
                cleaner->StateMachine = definition.get();
            if (auto* coil = dynamic_cast<Static::TeslaModel*>(&model)) coil->StateMachine = definition.get();
            model.Register(level);
            try {
                model.OnManagedEnable();
                ADD_FAILURE() << "the enable went through";
            } catch (const Nodus::StateMachine::SmException& error) {
                EXPECT_EQ(std::string(error.what()), "parameter not found: " + missing);
            }
            model.OnManagedDisable();
            level->DestroyObject(&model.sceneObject());
            Tick();
        }
    }
}

} // namespace
} // namespace AcidPipeTests
