#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The machine room: walking right the hero passes the trigger that starts the tesla coil ahead, which charges
// for a second and strikes the hero in reach with 0.5 in every step of its attack; the hero dies of it and
// the level takes its death route. A run that ends so is no failure. Meanwhile the spawner under the crane
// makes a crate each second and drops it off its tape until the crates pile up into its drop area, and the
// acid pipe drips.
TEST(MachineRoomRunTest, WalkingRightTheHeroDiesAtTheTeslaCoilWhileTheSpawnerDropsCrates) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-machine-room-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run =
        AppTests::Cogmire("run --content " + AppTests::Quoted(content) + " --data " +
                          AppTests::Quoted(root / "data") + " --level MachineRoom --seconds 6 --input " +
                          AppTests::Quoted(content / "scripts" / "WalkRight.txt"));
    EXPECT_EQ(run.code, 0) << run.out;
    std::smatch death;
    ASSERT_TRUE(std::regex_search(
        run.out, death,
        std::regex(R"(\nhero died: level time (\d+\.\d{3}) s, last hit Electrical 0\.5 from TeslaModel\n)")))
        << run.out;
    // The walk to the trigger, the second of charging and the strike.
    const float diedAt = std::stof(death[1]);
    EXPECT_GT(diedAt, 1.5f) << run.out;
    EXPECT_LT(diedAt, 5.0f) << run.out;
    EXPECT_NE(run.out.find("\nroute ReloadingLevelWhenHeroDies: next level MachineRoom, "), std::string::npos)
        << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\nsignal NearCoil\.StartOfContact x\d+\n)")))
        << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\nsignal Coil\.Charged x\d+\n)"))) << run.out;
    EXPECT_TRUE(std::regex_search(
        run.out, std::regex(R"(\ndestroyed during play: AcidBulletModel x\d+, HeroModel x1\n)")))
        << run.out;
    std::smatch crates;
    ASSERT_TRUE(std::regex_search(
        run.out, crates,
        std::regex(R"(\ncreated during play: AcidBulletModel x(\d+), GarbageBriquetteModel x(\d+)\n)")))
        << run.out;
    EXPECT_GE(std::stoi(crates[2]), 2) << run.out;
    EXPECT_GE(std::stoi(crates[1]), 1) << "the pipe drips from the start: " << run.out;
    std::smatch drops;
    ASSERT_TRUE(std::regex_search(run.out, drops, std::regex(R"(\nsignal Spawner\.ObjectDrop x(\d+)\n)")))
        << run.out;
    EXPECT_GE(std::stoi(drops[1]), 2) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    // The strike skins the whole figure and lets it fall away as one piece for 2.5 s.
    EXPECT_NE(run.out.find("\neffect ElectricityDestructionEffect Level/Root/Hero/View/Electricity: activations 1, "
                           "length 2.500\n"
                           "effect SkinEffect Level/Root/Hero/View/Electricity/ElectricitySkin: clones 3, shown 3, "
                           "sounds 1\n"
                           "effect FragmentsFromExplosionEffect Level/Root/Hero/View/Electricity/Falling: "
                           "activations 1, state Playing, pieces 1, records 1, lifetime 2.500\n"),
              std::string::npos)
        << run.out;
    // The coil's view strikes once, with one bolt per emitter, all shown within the attack, and sounds; after
    // the strike it reloads, its charging pose following the machine's charge.
    EXPECT_NE(run.out.find("\neffect TeslaLightingEffect Level/Root/Coil/TeslaLighting: bolts 2, attacks 1, shown 2\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\nsound Level/Root/Coil/AttackSound: playing TeslaAttack, "), std::string::npos) << run.out;
    std::smatch coil;
    ASSERT_TRUE(std::regex_search(
        run.out, coil,
        std::regex(R"(\nview TeslaView Level/Root/Coil: strikes 1, emitters 2, charging at (\d+\.\d{3})\n)")))
        << run.out;
    EXPECT_GT(std::stof(coil[1]), 0.0f) << run.out;
    // The acid pipe shows in its colour group, red.
    EXPECT_NE(run.out.find("\nrenderer Level/Root/AcidPipe/Body: _Color (0.920, 0.160, 0.080, 1.000)\n"),
              std::string::npos)
        << run.out;
    EXPECT_LE(std::stof(coil[1]), 1.0f) << run.out;
    fs::remove_all(root);
}

// Played on past two deaths, each life of the room is a section of its own: each holds its one death and its
// own crates as mobs named as their template, the record's deaths are the deaths told, and the digest is the
// report's last line.
TEST(MachineRoomRunTest, EachLifeIsASectionOfItsOwnWithItsDeath) {
    AppTests::RunFolder folder("machine-room-lives");
    const AppTests::Result run =
        folder.Run("run --level MachineRoom --seconds 8 --input " +
                   AppTests::Quoted(AppTests::ProjectContent() / "scripts" / "WalkRight.txt"));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    const std::vector<std::string> sections = AppTests::Sections(run.out);
    // Start-up, three lives, the hub the run ends in and the closing section.
    ASSERT_EQ(sections.size(), 6u) << run.out;
    const std::regex death(
        R"(\nhero died: level time \d+\.\d{3} s, last hit Electrical 0\.5 from TeslaModel\n)");
    int deaths = 0;
    for (int life = 1; life <= 3; ++life) {
        const std::string& section = sections[static_cast<std::size_t>(life)];
        EXPECT_EQ(section.rfind("level MachineRoom (" + std::to_string(life) + "): from ", 0), 0u) << run.out;
        const auto told = std::distance(std::sregex_iterator(section.begin(), section.end(), death), {});
        EXPECT_EQ(told, life < 3 ? 1 : 0) << section;
        deaths += static_cast<int>(told);
        // Each life's own play, hero and objects.
        EXPECT_NE(section.find("\nplayed "), std::string::npos) << section;
        EXPECT_NE(section.find("\nhero at ("), std::string::npos) << section;
        // The acid pipe drips in every life.
        EXPECT_TRUE(std::regex_search(
            section,
            std::regex(R"(\ncreated during play: AcidBulletModel x\d+, GarbageBriquetteModel x\d+\n)")))
            << section;
        EXPECT_NE(
            section.find("\nmob GarbageBriquetteModel (GarbageBriquetteModel): from (18.000, 3.000) to "),
            std::string::npos)
            << section;
        EXPECT_TRUE(std::regex_search(
            section, std::regex(life < 3 ? R"(\ndestroyed during play: AcidBulletModel x\d+, HeroModel x1\n)"
                                         : R"(\ndestroyed during play: AcidBulletModel x\d+\n)")))
            << section;
    }
    EXPECT_EQ(sections[4].rfind("level Workshop (4): from ", 0), 0u) << run.out;
    std::smatch record;
    const std::string& lastLife = sections[3];
    ASSERT_TRUE(std::regex_search(
        lastLife, record, std::regex(R"(\nlevel record after play: played [\d.]+ s, deaths (\d+), )")))
        << run.out;
    EXPECT_EQ(std::stoi(record[1]), deaths) << run.out;
    EXPECT_EQ(deaths, 2) << run.out;
    EXPECT_EQ(sections.back().rfind("run totals: 8.000 s of play, 3 levels played, ", 0), 0u)
        << sections.back();
    EXPECT_NE(sections.back().find(", 2 hero deaths, 3 routes\n"), std::string::npos) << sections.back();
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\nstate digest: [0-9a-f]{16}\n$)"))) << run.out;
    EXPECT_EQ(run.out.find("(Clone)"), std::string::npos) << run.out;
}

// Standing, the spawner's tape texture runs at 1 with its sound while the tape works and stands at 0 once it
// stopped, its sound faded out.
TEST(MachineRoomRunTest, TheSpawnersTapeRunsWithItsSoundWhileItWorks) {
    struct Case {
        const char* seconds;
        const char* line;
    };
    const Case cases[] = {{"1.5", "tape working yes, tape speed 1.000, sound playing"},
                          {"4", "tape working no, tape speed 0.000, sound stopped"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        AppTests::RunFolder folder("machine-room-tape");
        const AppTests::Result run = folder.Run(std::string("run --level MachineRoom --seconds ") + c.seconds);
        ASSERT_EQ(run.code, 0) << run.out << run.err;
        EXPECT_NE(run.out.find(std::string("\nview SpawnerView Level/Root/Spawner: ") + c.line + "\n"),
                  std::string::npos)
            << run.out;
    }
}

} // namespace
