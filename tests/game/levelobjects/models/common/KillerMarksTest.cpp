/*
 * Checks which of the game's classes carry a mark beginning with "Killer:". The test declares the
 * game's classes in the engine's class table, gathers those marks by class name and compares the
 * result with a fixed map. Because whole maps are compared, a missing mark, a changed mark and an
 * additional marked class all fail it.
 */
#include "support/HostFixture.h"

#include "game/core/GameClasses.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "host/content/ClassTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace KillerMarksTests {
namespace {

namespace KillerMarks = Assets::Scripts::LevelObjects::Models::Common::KillerMarks;

using KillerMarksTest = HostTests::HostTest;

// The game's own killer classes carry their kind's mark, and no other class of the game carries one, so the
// hero's progress tells them apart by their class table alone.
TEST_F(KillerMarksTest, TheGamesKillerClassesDeclareTheirKinds) {
    Assets::Scripts::DeclareGameClasses(engine.classes());
    // Classes may share a kind: SawModel and ChopperModel both expect Chopper, and
    // DamagedWiresModel expects the same mark as CableModel.
    const std::map<std::string, std::string> expected{
        {"SawModel", KillerMarks::Chopper},
        {"ChopperModel", KillerMarks::Chopper},
        {"AcidModel", KillerMarks::Acid},
        {"ArmatureModel", KillerMarks::Armature},
        {"TrapModel", KillerMarks::Trap},
        {"BurnerModel", KillerMarks::Burner},
        {"RadiationSubstanceModel", KillerMarks::RadiationSubstance},
        {"SpikesModel", KillerMarks::Spikes},
        {"TeslaModel", KillerMarks::Tesla},
        {"BallLightingModel", KillerMarks::BallLighting},
        {"DamagedWiresModel", KillerMarks::Cable},
        {"MagnetModel", KillerMarks::Magnet},
        {"CleanerModel", KillerMarks::Cleaner},
        {"CoilModel", KillerMarks::Coil},
        {"CrusherModel", KillerMarks::Crusher},
        {"GaussModel", KillerMarks::Gauss},
        {"GaussBulletModel", KillerMarks::Gauss},
        {"GarbageBriquetteModel", KillerMarks::GarbageBriquette},
        {"AcidBubbleModel", KillerMarks::Acid},
        {"AcidBulletModel", KillerMarks::Acid},
        {"CableModel", KillerMarks::Cable},
        {"CableBulletModel", KillerMarks::Cable},
        {"PlasmaGunModel", KillerMarks::PlasmaGun},
        {"PlasmaGunBulletModel", KillerMarks::PlasmaGun},
        {"PressModel", KillerMarks::Press},
        {"CopterModel", KillerMarks::Copter},
    };
    // An entry appears here once a mark has passed the prefix test, so classes without a killer
    // mark leave no empty entry behind. Marks are appended, not assigned: a class with two of them
    // ends up with the joined text, which differs from the single mark expected.
    std::map<std::string, std::string> marked;
    for (const Host::ClassInfo* type : engine.classes().All())
        for (const std::string& mark : type->marks())
            if (mark.starts_with("Killer:"))
                marked[type->name()] += mark;
    EXPECT_EQ(marked, expected);
}

} // namespace
} // namespace KillerMarksTests
