#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct TurretRoomRun {
    fs::path root;
    AppTests::Result run;

    TurretRoomRun(const std::string& tag, const std::string& options)
        : root(fs::temp_directory_path() / ("cogmire-turret-room-" + tag + "-" + std::to_string(::getpid()))) {
        fs::remove_all(root);
        const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
        run = AppTests::Cogmire("run --content " + AppTests::Quoted(content) + " --data " +
                                AppTests::Quoted(root / "data") + " --level TurretRoom " + options);
    }
    ~TurretRoomRun() { fs::remove_all(root); }

    // The count on the line's entry of the class, 0 when the class is not on it.
    int Count(const std::string& line, const std::string& type) const {
        std::smatch found;
        if (!std::regex_search(run.out, found, std::regex("\n" + line + ": [^\n]*\\b" + type + " x(\\d+)")))
            return 0;
        return std::stoi(found[1]);
    }
};

// Standing, the hero is out of every turret's reach: the pool, the pipe, the plasma gun, the cleaner and the
// discharger fire all the same, and the laser sweeping over the briquette burns it.
TEST(TurretRoomRunTest, StandingTheTurretsFireAndTheLaserBurnsTheBriquette) {
    const TurretRoomRun room("stand", "--seconds 8");
    const std::string& out = room.run.out;
    EXPECT_EQ(room.run.code, 0) << out;
    for (const char* shot : {"AcidBubbleModel", "AcidBulletModel", "MigrationChargeBulletModel",
                             "PlasmaGunBulletModel", "WanderingChargeBulletModel"}) {
        SCOPED_TRACE(shot);
        EXPECT_GE(room.Count("created during play", shot), 2) << out;
    }
    EXPECT_EQ(room.Count("created during play", "CableBulletModel"), 0) << "the hero stayed away: " << out;
    std::smatch charged;
    ASSERT_TRUE(std::regex_search(out, charged, std::regex(R"(\nsignal Discharger\.Charged x(\d+)\n)"))) << out;
    EXPECT_GE(std::stoi(charged[1]), 2) << out;
    std::smatch burnt;
    ASSERT_TRUE(std::regex_search(
        out, burnt,
        std::regex(R"(\nmob Briquette \(GarbageBriquetteModel\): from \(4\.000, 1\.500\) to \(4\.000, 1\.500\), )"
                   R"(turns 0, destroyed at (\d+\.\d{3})\n)")))
        << out;
    EXPECT_LT(std::stof(burnt[1]), 8.0f) << out;
    EXPECT_NE(out.find("\nmob Laser (LaserModel): "), std::string::npos) << out;
    // The barrel stands at the gun's angle, and the ray is drawn with one beam part per segment.
    std::smatch barrel;
    ASSERT_TRUE(std::regex_search(out, barrel,
                                  std::regex(R"(\nview LaserView Level/Root/Laser: gun angle (-?\d+\.\d{3}), )"
                                             R"(rotation z (\d+\.\d{3}), work sound playing\n)")))
        << out;
    const float angle = std::stof(barrel[1]);
    EXPECT_NEAR(std::stof(barrel[2]), angle < 0.0f ? angle + 360.0f : angle, 0.002f) << out;
    std::smatch ray;
    ASSERT_TRUE(std::regex_search(
        out, ray,
        std::regex(R"(\nview LaserRayView Level/Root/Laser: segments (\d+), parts in use (\d+), hiding 0, pooled \d+\n)")))
        << out;
    EXPECT_EQ(ray[1], "1") << out;
    EXPECT_EQ(ray[2], ray[1]) << out;
    EXPECT_EQ(out.find("\nhero died: "), std::string::npos) << out;
    EXPECT_NE(out.find("\n0 warnings and errors in the log\n"), std::string::npos) << out;
}

// Walking right the hero comes in sight of the cable shooter facing it, whose sparks kill it; the death is
// told by the spark's class although the spark ended with its hit, and counts as killed by a cable.
TEST(TurretRoomRunTest, WalkingRightTheHeroDiesOfTheCableShootersSpark) {
    const fs::path input = fs::path(COGMIRE_SOURCE_DIR) / "content" / "scripts" / "WalkRight.txt";
    const TurretRoomRun room("walk", "--seconds 5 --input " + AppTests::Quoted(input));
    const std::string& out = room.run.out;
    EXPECT_EQ(room.run.code, 0) << out;
    EXPECT_TRUE(std::regex_search(
        out, std::regex(R"(\nhero died: level time \d+\.\d{3} s, last hit Electrical 1 from CableBulletModel\n)")))
        << out;
    EXPECT_NE(out.find("\nroute ReloadingLevelWhenHeroDies: next level TurretRoom, "), std::string::npos) << out;
    EXPECT_GE(room.Count("created during play", "CableBulletModel"), 1) << out;
    EXPECT_EQ(room.Count("destroyed during play", "HeroModel"), 1) << out;
    EXPECT_NE(out.find("s KilledCable.\n"), std::string::npos) << out;
    // A spark of damage One takes the last entry of its template's scale and colour lists.
    EXPECT_NE(out.find("\nview CableBulletView Level/Root/CableBulletModel: damage One, scale 1.000, "
                       "colour (0.900, 0.950, 1.000, 1.000)"),
              std::string::npos)
        << out;
}

} // namespace
