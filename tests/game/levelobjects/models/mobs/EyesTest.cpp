#include "support/StrategyFixture.h"

#include "game/levelobjects/models/mobs/EyesModel.h"
#include "game/levelobjects/models/mobs/IEyesOwner.h"
#include "game/levelobjects/views/EyesView.h"
#include "host/core/Quaternion.h"
#include "host/content/Resources.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "nodus/base/Exceptions.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace EyesTests {
namespace {

using namespace StrategyTests;
using Assets::Scripts::LevelObjects::Models::HeroMisc::HeroModel;
using Mobs::EyesModel;
using Mobs::EyesSearchMode;
using Mobs::LookState;

// A mob with eyes whose answers the test sets; an owner that cannot tell whether it sees its enemy throws.
class Owner : public Common::Primary<Common::PositionedModel>, public virtual Mobs::IEyesOwner {
public:
    EyesModel* Eyes = nullptr;
    float Activation = 1.0f;
    float Stun = 0.0f;
    bool SeesEnemy = false;
    bool CanTell = true;

    float GetActivationStatus() const override { return Activation; }
    bool GetEnemyInViewAreaState() const override {
        if (!CanTell) throw Nodus::NotImplementedException("the owner cannot tell");
        return SeesEnemy;
    }
    float GetStunStatus() const override { return Stun; }

    void OnManagedEnable() override {
        PositionedModel::OnManagedEnable();
        if (Eyes != nullptr) Eyes->OnManagedEnable(*this);
    }
    void OnManagedDisable() override {
        if (Eyes != nullptr) Eyes->OnManagedDisable();
        PositionedModel::OnManagedDisable();
    }
};

class EyesTest : public StrategyTest {
protected:
    // An owner at the origin with its eyes there too, on the machine given.
    EyesModel& AddEyes(const Host::TextAsset* machine) {
        owner = &Place<Owner>("Owner", Vector2f(0.0f, 0.0f), Bounds2f(-0.5f, -0.5f, 0.5f, 0.5f));
        Host::SceneObject* object = Host::SceneObject::Create("Eyes", &owner->transform());
        EyesModel* eyes = object->AddComponent<EyesModel>();
        eyes->StateMachine = const_cast<Host::TextAsset*>(machine);
        owner->Eyes = eyes;
        return *eyes;
    }

    // A hero outside the level's root, which only its place matters to.
    void AddHero() {
        hero = Host::SceneObject::Create("Hero", &level->transform())->AddComponent<HeroModel>();
        level->SetHero(hero);
    }
    void HeroAt(float x, float y) { hero->transform().SetPosition({x, y, 0.0f}); }

    // The search as the eyes' machine runs it, with the value it leaves.
    bool Search(EyesModel& eyes) {
        eyes.Active_OnUpdate();
        return eyes.EnemyInViewArea();
    }

    Owner* owner = nullptr;
    HeroModel* hero = nullptr;
    std::unique_ptr<Host::TextAsset> storage =
        Definition(Storage({"EnemyInViewArea"}, {"ActivationStatus", "ElectricStunState"}));
};

// With the default search the hero is not noticed in the cone above the eyes, but is beside and below them;
// once noticed it stays noticed above while within the minimum distance; beyond the detection distance it is
// lost wherever it is.
TEST_F(EyesTest, TheTopConeHidesTheHeroUntilItIsNoticed) {
    EyesModel& eyes = AddEyes(storage.get());
    BringUp();
    AddHero();
    struct Case {
        const char* name;
        float x;
        float y;
        bool seen;
    };
    const Case cases[] = {
        {"2 above", 0.0f, 2.0f, false},     {"2 beside", 2.0f, 0.0f, true},   {"1.2 above, noticed", 0.0f, 1.2f, true},
        {"2 above, too far", 0.0f, 2.0f, false}, {"1.2 above, not noticed", 0.0f, 1.2f, false},
        {"1 beside", -1.0f, 0.0f, true},     {"1.2 above", 0.0f, 1.2f, true},  {"2 below", 0.0f, -2.0f, true},
        {"3.5 below", 0.0f, -3.5f, false},   {"on the eyes", 0.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroAt(c.x, c.y);
        EXPECT_EQ(Search(eyes), c.seen);
    }
}

// The cone turns with the eyes: a hero opposite their up direction is seen whatever the turn, and one along
// it is not.
TEST_F(EyesTest, TheTopConeTurnsWithTheEyes) {
    EyesModel& eyes = AddEyes(storage.get());
    BringUp();
    AddHero();
    for (const float degrees : {0.0f, 30.0f, 90.0f, 180.0f, 270.0f, 315.0f}) {
        SCOPED_TRACE(degrees);
        owner->transform().SetEulerAngles({0.0f, 0.0f, degrees});
        const Host::Vector3 up = eyes.transform().up();
        HeroAt(-2.0f * up.x, -2.0f * up.y);
        EXPECT_TRUE(Search(eyes)) << "opposite the up direction";
        HeroAt(2.0f * up.x, 2.0f * up.y);
        EXPECT_FALSE(Search(eyes)) << "along it, 2 away";
    }
}

// The other modes: all around within the distance, or whatever the owner says.
TEST_F(EyesTest, TheModesDecideWhoSees) {
    EyesModel& eyes = AddEyes(storage.get());
    BringUp();
    AddHero();
    eyes.SearchMode = EyesSearchMode::Around;
    HeroAt(0.0f, 2.0f);
    EXPECT_TRUE(Search(eyes));
    HeroAt(0.0f, 3.5f);
    EXPECT_FALSE(Search(eyes));
    eyes.SearchMode = EyesSearchMode::Custom;
    owner->SeesEnemy = true;
    EXPECT_TRUE(Search(eyes)) << "the owner decides, however far the hero is";
    owner->CanTell = false;
    EXPECT_THROW(eyes.Active_OnUpdate(), Nodus::NotImplementedException);
}

// Without a hero in the level the search changes nothing.
TEST_F(EyesTest, WithoutAHeroTheValueStays) {
    EyesModel& eyes = AddEyes(storage.get());
    BringUp();
    for (const bool value : {true, false}) {
        SCOPED_TRACE(value);
        eyes.Machine()->GetBool("EnemyInViewArea").Set(value);
        EXPECT_EQ(Search(eyes), value);
        eyes.SearchMode = EyesSearchMode::Custom;
        owner->CanTell = false;
        EXPECT_EQ(Search(eyes), value);
        eyes.SearchMode = EyesSearchMode::AroundExcludeTop;
    }
}

// The eyes' machine is named after the owner and the eyes' object, mirrors the owner's activation while not
// active and its stun in every step; the view hears of the opening only as the machine leaves the opening
// state, and of a stun as the eyes lose and regain control.
TEST_F(EyesTest, TheContentMachineOpensTheEyesAndMirrorsTheOwner) {
    auto* machine = engine.resources().Load<Host::TextAsset>("machines/mobs/eyes.json");
    ASSERT_NE(machine, nullptr);
    EyesModel& eyes = AddEyes(machine);
    owner->Activation = 0.0f;
    BringUp();
    AddHero();
    HeroAt(10.0f, 0.0f);
    const Nodus::StateMachine::SmMachine* named = level->SmScene()->FindMachine(owner->GetObjectName() + "_Eyes");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->Targets().front(), static_cast<const Nodus::Object*>(&eyes));
    using Looks = std::vector<std::pair<int, LookState>>;
    Looks looks;
    int step = 0;
    eyes.OnLookChanged.Add([&](LookState look) { looks.emplace_back(step, look); });
    const auto runUntil = [&](LookState look) {
        for (const int end = step + 128; step < end; ++step) {
            Tick();
            if (!looks.empty() && looks.back().second == look) return;
        }
    };
    for (; step < 10; ++step) Tick();
    EXPECT_EQ(looks, (Looks{{0, LookState::Closed}}));
    EXPECT_EQ(eyes.Machine()->GetFloat("ActivationStatus").Get(), 0.0f);

    owner->Activation = 1.0f;
    const int woken = step;
    looks.clear();
    runUntil(LookState::Idle);
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[0].second, LookState::Opening);
    EXPECT_GE(looks[0].first, woken + 16) << "told as the opening ends, not as it begins";
    EXPECT_EQ(looks[1], (std::pair<int, LookState>{looks[0].first + 1, LookState::Idle}));
    EXPECT_EQ(eyes.Machine()->GetFloat("ActivationStatus").Get(), 1.0f);

    owner->Stun = 0.5f;
    looks.clear();
    runUntil(LookState::LoseControl);
    EXPECT_EQ(eyes.Machine()->GetFloat("ElectricStunState").Get(), 0.5f);
    owner->Stun = 0.0f;
    runUntil(LookState::Idle);
    std::vector<LookState> order;
    for (const auto& [at, look] : looks) order.push_back(look);
    EXPECT_EQ(order, (std::vector<LookState>{LookState::LoseControl, LookState::RegainControl, LookState::Closed,
                                             LookState::Opening, LookState::Idle}));
}

// The eyes' view follows the hero from an angry look to the next idle one: its eyes and balls turn toward
// it, a lost control keeps it, an idle look lets it go and they look back again.
TEST_F(EyesTest, TheViewLooksAtTheHeroFromAnAngryLookToTheNextIdleOne) {
    EyesModel& eyes = AddEyes(storage.get());
    Host::SceneObject& object = eyes.sceneObject();
    auto* view = object.AddComponent<Assets::Scripts::LevelObjects::Views::EyesView>();
    view->Model = &eyes;
    Host::Transform* eye = &Host::SceneObject::Create("Eye", &object.transform())->transform();
    Host::Transform* ball = &Host::SceneObject::Create("Ball", &eye->sceneObject().transform())->transform();
    view->EyeInfos.push_back({eye, ball});
    eyes.ViewPart = view;
    BringUp();
    AddHero();
    // Beside the eyes, along their right: 90 degrees from back.
    HeroAt(2.0f, 0.0f);
    const Host::Vector3 back{0.0f, 0.0f, -1.0f};
    const auto fromBack = [&](const Host::Transform& part) {
        return Host::Vector3::Angle(part.rotation() * Host::Vector3::forward(), back);
    };
    const auto towardHero = [&](const Host::Transform& part) {
        return (part.rotation() * Host::Vector3::forward()).x > 0.0f;
    };
    struct Case {
        LookState look;
        bool target;
    };
    const Case cases[] = {{LookState::Angry, true}, {LookState::LoseControl, true}, {LookState::Searching, true},
                          {LookState::Idle, false}, {LookState::Closed, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.look));
        eyes.OnLookChanged.Raise(c.look);
        RunFrames(1);
        EXPECT_EQ(view->HasTarget(), c.target);
        EXPECT_NEAR(fromBack(*ball), c.target ? 45.0f : 0.0f, 0.01f);
        EXPECT_NEAR(fromBack(*eye), c.target ? 26.565f : 0.0f, 0.01f);
        if (c.target) {
            EXPECT_TRUE(towardHero(*eye));
            EXPECT_TRUE(towardHero(*ball));
        }
    }
}

} // namespace
} // namespace EyesTests
