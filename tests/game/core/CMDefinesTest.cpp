/*
 * Pins the gameplay constants of CMDefines to literal values, so that a changed number fails here
 * by name. Float and integer constants go through tables of name, actual and expected value, with
 * one comparing loop per table. Gravity is checked as orientation, direction and vector, and the
 * vector must also agree with the direction scaled by the gravity value. The shot damage lookup is
 * checked for its values and for throwing outside its range.
 */
#include "game/core/CMDefines.h"

#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Assets::Scripts::Core {
namespace {

namespace Mobs = CMDefines::MobsSettings;
namespace Physic = CMDefines::MobsSettings::Physic;

TEST(CMDefines, FloatConstants) {
    struct Case {
        const char* name;
        float actual;
        float expected;
    };
    const Case cases[] = {
        {"GridSize", CMDefines::GridSize, 1.0f},
        {"Math.LookRotationMagnitudeThreshold", CMDefines::Math::LookRotationMagnitudeThreshold, 0.01f},
        {"Physic.Drag", Physic::Drag, 5.0f},
        {"Physic.GravityValue", Physic::GravityValue, 9.8f},
        {"Physic.MaxGravitySpeed", Physic::MaxGravitySpeed, 5.0f},
        {"Physic.MaxStepHeight", Physic::MaxStepHeight, 0.21f},
        {"Physic.StepSpeedThreshold", Physic::StepSpeedThreshold, 0.30625f},
        {"Gauss.ContactDamage", Mobs::Gauss::ContactDamage, 1.0f},
        {"GaussBullet.MoveSpeed", Mobs::GaussBullet::MoveSpeed, 3.0f},
        {"GaussBullet.Damage", Mobs::GaussBullet::Damage, 1.0f},
        {"GaussBullet.ReducedDamage", Mobs::GaussBullet::ReducedDamage, 0.5f},
        {"GaussBullet.DamageReductionDistance", Mobs::GaussBullet::DamageReductionDistance, 2.0f},
        {"RadiationSubstance.Damage", Mobs::RadiationSubstance::Damage, 0.5f},
        {"RadiationSteam.Damage", Mobs::RadiationSteam::Damage, 0.25f},
        {"Acid.Damage", Mobs::Acid::Damage, 0.5f},
        {"Fire.Damage", Mobs::Fire::Damage, 1.5f},
        {"Magnet.Damage", Mobs::Magnet::Damage, 0.5f},
        {"Cable.BulletStartOffset.X", Mobs::Cable::BulletStartOffset.X, 0.4f},
        {"Cable.BulletStartOffset.Y", Mobs::Cable::BulletStartOffset.Y, 0.0f},
        {"Cable.Damage", Mobs::Cable::Damage, 1.0f},
        {"BallLighting.ContactDamage", Mobs::BallLighting::ContactDamage, 0.03f},
        {"BallLighting.DefaultMoveSpeed", Mobs::BallLighting::DefaultMoveSpeed, 1.5f},
        {"BallLighting.TracingDuration", Mobs::BallLighting::TracingDuration, 0.15f},
        {"Cleaner.Damage", Mobs::Cleaner::Damage, 0.5f},
        {"Cleaner.ContactDamage", Mobs::Cleaner::ContactDamage, 1.0f},
        {"Cleaner.DialogBorderColor.r", Mobs::Cleaner::DialogBorderColor.r, 0.72f},
        {"Cleaner.DialogBorderColor.g", Mobs::Cleaner::DialogBorderColor.g, 0.35f},
        {"Cleaner.DialogBorderColor.b", Mobs::Cleaner::DialogBorderColor.b, 0.35f},
        {"Cleaner.DialogBorderColor.a", Mobs::Cleaner::DialogBorderColor.a, 1.0f},
        {"PlasmaGun.ContactDamage", Mobs::PlasmaGun::ContactDamage, 1.0f},
    };
    // The comparison is exact, so a constant has to be the very float its literal rounds to.
    // EXPECT_EQ goes on after a mismatch, and since the rows share this line, the streamed name is
    // what tells them apart.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(CMDefines, IntConstants) {
    struct Case {
        const char* name;
        std::int32_t actual;
        std::int32_t expected;
    };
    // The layer rows expect masks with a single bit set, not layer numbers: 1 << 14 is 16384 and 1
    // << 5 is 32. Writing the bare 14 or 5 would select several other bits.
    const Case cases[] = {
        {"UIConfigurationDraggableElementsGridSize", CMDefines::UIConfigurationDraggableElementsGridSize, 15},
        {"DefaultLayer", CMDefines::DefaultLayer, 1 << 0},
        {"EffectsLayer", CMDefines::EffectsLayer, 1 << 14},
        {"NoDynamicLightingLayer", CMDefines::NoDynamicLightingLayer, 1 << 20},
        {"UILayer", CMDefines::UILayer, 1 << 5},
        {"ScenesForUI", CMDefines::ScenesForUI, 25},
        {"ScenesForNoFreeze", CMDefines::ScenesForNoFreeze, 26},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(CMDefines, GravityPointsDownTheWorld) {
    EXPECT_EQ(Physic::GravityOrientation, Nodus::Orientation2(Nodus::Rotation2::Angle270, Nodus::Flip2::No));
    EXPECT_EQ(Physic::GravityOppositeOrientation,
              Nodus::Orientation2(Nodus::Rotation2::Angle0, Nodus::Flip2::No));
    EXPECT_EQ(Physic::GravityDirection(), Nodus::Direction2::Bottom);
    EXPECT_EQ(Physic::GravityOppositeDirection(), Nodus::Direction2::Top);

    // Y points up, so falling is negative Y. The components get a small tolerance, because a
    // vector worked out from an angle or a direction may miss 0 or -9.8 by rounding.
    const Nodus::Vector2f gravity = Physic::Gravity();
    EXPECT_NEAR(gravity.X, 0.0f, 1e-5f);
    EXPECT_NEAR(gravity.Y, -9.8f, 1e-5f);
    // Bodies fall along the gravity direction, whatever way it is looked up.
    const Nodus::Vector2f along =
        Nodus::Conversion::ToVector2f(Physic::GravityDirection()) * Physic::GravityValue;
    EXPECT_NEAR(gravity.X, along.X, 1e-5f);
    EXPECT_NEAR(gravity.Y, along.Y, 1e-5f);
}

TEST(CMDefines, ShotDamageValues) {
    EXPECT_EQ(Mobs::GetDamageValue(ShotDamage::OneQuarter), 0.25f);
    EXPECT_EQ(Mobs::GetDamageValue(ShotDamage::Half), 0.5f);
    EXPECT_EQ(Mobs::GetDamageValue(ShotDamage::One), 1.0f);
    // AcidDrop holds an enumerator instead of a number, so its damage has to go through the
    // lookup, which gives the 0.25 of OneQuarter.
    EXPECT_EQ(Mobs::GetDamageValue(Mobs::AcidDrop::ShotDamage), 0.25f);
    // A number that names no damage must throw and not be used as an index. The list takes a small
    // value on either side as well as both ends of the 32-bit range, where careless arithmetic on
    // the value would overflow.
    for (std::int32_t outside : {-1, 3, INT32_MIN, INT32_MAX})
        EXPECT_THROW(Mobs::GetDamageValue(static_cast<ShotDamage>(outside)), Nodus::IndexOutOfRangeException)
            << outside;
}

} // namespace
} // namespace Assets::Scripts::Core
