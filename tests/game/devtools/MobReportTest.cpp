#include "../levelobjects/models/mobs/MobFixture.h"
#include "support/StrategyFixture.h"

#include "game/devtools/GameRunner.h"
#include "game/devtools/HurtReport.h"
#include "game/devtools/MobReport.h"
#include "game/devtools/RunSections.h"
#include "game/levelobjects/models/mobs/EyesModel.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteData.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "host/content/Resources.h"
#include "host/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace MobReportTests {
namespace {

using namespace StrategyTests;
using Assets::Scripts::DevTools::HurtReport;
using Assets::Scripts::DevTools::MobReport;
using Assets::Scripts::LevelObjects::Models::HeroMisc::HeroModel;
using MobTests::TestMob;
using Mobs::GarbageBriquetteModel;

class MobReportTest : public StrategyTest {
protected:
    MobReportTest() {
        Assets::Scripts::ClassTable table(engine.classes());
        TestMob::Declare(table);
    }

    std::unique_ptr<Host::TextAsset> mobMachine = Definition(TestMob::Definition());
    std::unique_ptr<Host::TextAsset> eyesMachine =
        Definition(Storage({"EnemyInViewArea"}, {"ActivationStatus", "ElectricStunState"}));
};

// Each mob of the level, placed or made, is told with where it started and where it is, its turns and its
// end; the recorded hit where it records hits, the last look where it has eyes. Other objects are left out,
// and nothing is told while the level is up unless asked.
TEST_F(MobReportTest, EveryMobIsToldAsItFared) {
    Block("Floor", Bounds2f(-10.0f, -1.0f, 10.0f, 0.0f));
    auto& walker = Place<TestMob>("Walker", Vector2f(-3.0f, 0.0f), Bounds2f(-0.3f, 0.0f, 0.3f, 0.9f));
    walker.StateMachine = mobMachine.get();
    auto* eyes = Host::SceneObject::Create("Eyes", &walker.transform())->AddComponent<Mobs::EyesModel>();
    eyes->StateMachine = eyesMachine.get();
    auto& doomed = Place<GarbageBriquetteModel>("Doomed", Vector2f(3.0f, 0.0f), Bounds2f(-0.5f, 0.0f, 0.5f, 1.0f));
    BringUp();
    eyes->OnManagedEnable(walker);

    MobReport report(engine.classes());
    report.Follow(*level);
    Tick();
    walker.TakeDamage({Common::DamageType::Fire, 0.5f, nullptr});
    eyes->LookAngryOnEnter();
    for (const Nodus::Flip2 flip : {Nodus::Flip2::Yes, Nodus::Flip2::No}) {
        walker.SetOrientation(Nodus::Orientation2(Nodus::Rotation2::Angle0, flip));
        Tick(2);
    }
    walker.SetPosition(Vector2f(-2.0f, 0.0f));
    Tick(4);
    doomed.TakeDamage({Common::DamageType::Acid, 1.0f, nullptr});
    Tick();

    Mobs::GarbageBriquetteData data;
    data.SetLevel(level);
    data.SetPosition(Vector2f(6.0f, 2.0f));
    level->CreateObjectNow(engine.resources().LoadTemplate("mobs/GarbageBriquetteModel"), data);
    Tick(64);

    EXPECT_TRUE(report.TakeLinesOfLevelsDown().empty()) << "the level is up";
    const std::vector<std::string> lines = report.TakeAllLines();
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "mob Walker (TestMob): from (-3.000, 0.000) to (-2.000, 0.000), turns 2, alive, last hit Fire "
                  "0.5, look Angry",
                  "mob Doomed (GarbageBriquetteModel): from (3.000, 0.000) to (3.000, 0.000), turns 0, destroyed "
                  "at 0.141",
                  "mob GarbageBriquetteModel (GarbageBriquetteModel): from (6.000, 2.000) to (6.000, 0.500), "
                  "turns 0, alive",
              }));
    EXPECT_TRUE(report.TakeAllLines().empty()) << "each level is told once";
    eyes->OnManagedDisable();
}

// A mob with eyes that never changed its look says so; one without a record of its hits tells none.
TEST_F(MobReportTest, ALookNotChangedYetIsNone) {
    Block("Floor", Bounds2f(-10.0f, -1.0f, 10.0f, 0.0f));
    auto& walker = Place<TestMob>("Walker", Vector2f(0.0f, 0.0f), Bounds2f(-0.3f, 0.0f, 0.3f, 0.9f));
    walker.StateMachine = mobMachine.get();
    Host::SceneObject::Create("Eyes", &walker.transform())->AddComponent<Mobs::EyesModel>();
    BringUp();
    MobReport report(engine.classes());
    report.Follow(*level);
    Tick();
    EXPECT_EQ(report.TakeAllLines(),
              (std::vector<std::string>{"mob Walker (TestMob): from (0.000, 0.000) to (0.000, 0.000), turns 0, "
                                        "alive, look none"}));
}

// The hero's last hit, for a hero still alive at the end of play: the level time of the step that took it,
// its kind and value and the class of its source; a hit the same as the one before changes nothing.
TEST_F(MobReportTest, TheLastHitOfALivingHeroIsTold) {
    auto& source = Place<GarbageBriquetteModel>("Source", Vector2f(3.0f, 0.0f), Bounds2f(-0.5f, 0.0f, 0.5f, 1.0f));
    BringUp();
    auto* hero = Host::SceneObject::Create("Hero", &level->transform())->AddComponent<HeroModel>();
    level->SetHero(hero);
    Assets::Scripts::DevTools::GameOptions options;
    std::ostringstream out;
    std::ostringstream err;
    Assets::Scripts::DevTools::RunSections sections(out);
    Assets::Scripts::DevTools::RunContext run{engine, options, out, err, [](const std::function<bool()>&) {},
                                              sections};
    HurtReport report(engine.classes());
    const Assets::Scripts::DevTools::RunSection& section = sections.Begin(*level, 0.0, true);
    report.SectionStart(run, section);
    Tick(3);
    EXPECT_EQ(report.LastHitLine(), std::nullopt);
    hero->mLastTakenDamage = Common::DamageSourceInfo(Common::DamageType::Physical, 0.5f, &source);
    Tick(2);
    EXPECT_EQ(report.LastHitLine(), "hero last hit: level time 0.031 s, Physical 0.5 from GarbageBriquetteModel");
    hero->mLastTakenDamage = Common::DamageSourceInfo(Common::DamageType::Physical, 0.5f, &source);
    Tick(2);
    EXPECT_EQ(report.LastHitLine(), "hero last hit: level time 0.031 s, Physical 0.5 from GarbageBriquetteModel");
    hero->mLastTakenDamage = Common::DamageSourceInfo(Common::DamageType::Acid, 0.25f, nullptr);
    Tick();
    Assets::Scripts::DevTools::LeftLevel left{section, level};
    report.LevelLeft(run, left);
    Assets::Scripts::DevTools::EndOfPlay end{level};
    report.PlayEnd(run, end);
    EXPECT_NE(out.str().find("hero last hit: level time 0.094 s, Acid 0.25 from no source\n"), std::string::npos)
        << out.str();
    EXPECT_FALSE(end.EndedInPlay);
}

} // namespace
} // namespace MobReportTests
