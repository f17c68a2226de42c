#pragma once

#include "host/core/Color.h"
#include "nodus/base/Direction2.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Vector2f.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Assets::Scripts::Core {

// Damage grade of one shot; CMDefines::MobsSettings::GetDamageValue gives its worth.
enum class ShotDamage : std::int32_t { OneQuarter = 0, Half = 1, One = 2 };

// A GuidEx from its 32 lower-case hexadecimal digits, read at compile time so that fixed ids are
// constants; a malformed text does not compile.
consteval Nodus::GuidEx FixedGuid(std::string_view digits) {
    if (digits.size() != 32) throw "a fixed id has exactly 32 hexadecimal digits";
    std::array<std::uint32_t, 4> words{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const char digit = digits[i];
        std::uint32_t value = 0;
        if (digit >= '0' && digit <= '9')
            value = static_cast<std::uint32_t>(digit - '0');
        else if (digit >= 'a' && digit <= 'f')
            value = static_cast<std::uint32_t>(digit - 'a' + 10);
        else
            throw "a fixed id has only the digits 0-9 and a-f";
        words[i / 8] = (words[i / 8] << 4) | value;
    }
    return Nodus::GuidEx(words[0], words[1], words[2], words[3]);
}

} // namespace Assets::Scripts::Core

// Global constants of the game. Every fixed id here and in CMDefines::Progress is the MD5 digest of
// its full dotted name ("CMDefines.AdsLevelId", "CMDefines.GetOff[3]",
// "CMDefines.Progress.Loot.BrokenCrest") as Conversion::ToMd5 makes it; tools/gen-progress-keys.py
// computes the same text forms, so content names levels, cards and texts with equal values.
namespace Assets::Scripts::Core::CMDefines {

inline constexpr float GridSize = 1.0f;
inline constexpr std::int32_t UIConfigurationDraggableElementsGridSize = 15;

// Render layer masks (layers 0, 14, 20 and 5).
inline constexpr std::int32_t DefaultLayer = 1;
inline constexpr std::int32_t EffectsLayer = 16384;
inline constexpr std::int32_t NoDynamicLightingLayer = 1048576;
inline constexpr std::int32_t UILayer = 32;

// Layer numbers, not masks.
inline constexpr std::int32_t ScenesForUI = 25;
inline constexpr std::int32_t ScenesForNoFreeze = 26;

inline constexpr Nodus::GuidEx AdsLevelId = FixedGuid("4b41de36f970ad5315b32adda1b1df2d");
inline constexpr Nodus::GuidEx YouNameId = FixedGuid("06bc2b5e22f01cd42eb089c2fdcfa591");
inline constexpr Nodus::GuidEx HeroNameId = FixedGuid("f1c5d2fe76726f376e38e718be73b01b");
inline constexpr Nodus::GuidEx SphereNameId = FixedGuid("39a74c059ec80843892a0544d228eb3f");
inline constexpr Nodus::GuidEx AccessDeniedTextId = FixedGuid("2deae336771a3727136a91c91cea631c");
// Keys of saved GuidEx progress variables that belong to no registry list.
inline constexpr Nodus::GuidEx LastSelectedLevelId = FixedGuid("17ae2963915d9d0cedee79f4a17f506a");
inline constexpr Nodus::GuidEx LastSelectedStoryChipId = FixedGuid("996d54e46fefccf9c1d7352a4fff63e6");

// The lines the fat robot says in turn when something bumps into it.
inline constexpr std::array<Nodus::GuidEx, 7> GetOff{
    FixedGuid("bd25d8ccaddf28f93f0228e295e2e1ab"), FixedGuid("e07cad6d0cb7820f813bf8673e178b36"),
    FixedGuid("2078833f963697269c8a2d938452bcc2"), FixedGuid("cc09944fe429d2921873d98d1f77dbd2"),
    FixedGuid("93bb053be31d9e9cf6914aa6ec235596"), FixedGuid("590f09a75c5a03f4b7c3a975c8da2fee"),
    FixedGuid("eefa2cd18b13ede4bcb38dce34aa4027"),
};

namespace Math {
// Effects turn toward a movement only when it is longer than this.
inline constexpr float LookRotationMagnitudeThreshold = 0.01f;
} // namespace Math

namespace MobsSettings {

namespace Physic {
inline constexpr float Drag = 5.0f;
inline constexpr float GravityValue = 9.8f;
inline constexpr Nodus::Orientation2 GravityOrientation{Nodus::Rotation2::Angle270, Nodus::Flip2::No};
inline constexpr Nodus::Orientation2 GravityOppositeOrientation{Nodus::Rotation2::Angle0, Nodus::Flip2::No};
inline constexpr Nodus::Direction2 GravityLocalDirection = Nodus::Direction2::Right;
inline constexpr Nodus::Direction2 GravityLocalOppositeDirection = Nodus::Direction2::Left;
// Turned through the framework's conversions once, on first use, so gravity always agrees with
// the way bodies are turned.
Nodus::Direction2 GravityDirection();
Nodus::Direction2 GravityOppositeDirection();
const Nodus::Vector2f& Gravity();
inline constexpr float MaxGravitySpeed = 5.0f;
inline constexpr float MaxStepHeight = 0.21f;
inline constexpr float StepSpeedThreshold = 0.30625f;
} // namespace Physic

namespace Gauss {
inline constexpr float ContactDamage = 1.0f;
} // namespace Gauss

namespace GaussBullet {
inline constexpr float MoveSpeed = 3.0f;
inline constexpr float Damage = 1.0f;
inline constexpr float ReducedDamage = 0.5f;
inline constexpr float DamageReductionDistance = 2.0f;
} // namespace GaussBullet

namespace RadiationSubstance {
inline constexpr float Damage = 0.5f;
} // namespace RadiationSubstance

namespace RadiationSteam {
inline constexpr float Damage = 0.25f;
} // namespace RadiationSteam

namespace Acid {
inline constexpr float Damage = 0.5f;
} // namespace Acid

namespace Fire {
inline constexpr float Damage = 1.5f;
} // namespace Fire

namespace Magnet {
inline constexpr float Damage = 0.5f;
} // namespace Magnet

namespace Cable {
inline constexpr Nodus::Vector2f BulletStartOffset{0.4f, 0.0f};
inline constexpr float Damage = 1.0f;
} // namespace Cable

namespace BallLighting {
inline constexpr float ContactDamage = 0.03f;
inline constexpr float DefaultMoveSpeed = 1.5f;
inline constexpr float TracingDuration = 0.15f;
} // namespace BallLighting

namespace AcidDrop {
inline constexpr Core::ShotDamage ShotDamage = Core::ShotDamage::OneQuarter;
} // namespace AcidDrop

namespace Cleaner {
inline constexpr float Damage = 0.5f;
inline constexpr float ContactDamage = 1.0f;
inline constexpr Host::Color DialogBorderColor{0.72f, 0.35f, 0.35f, 1.0f};
} // namespace Cleaner

namespace PlasmaGun {
inline constexpr float ContactDamage = 1.0f;
} // namespace PlasmaGun

// Indexed by the ShotDamage number.
inline constexpr std::array<float, 3> ShotDamageValues{0.25f, 0.5f, 1.0f};

// The worth of one hit; a number outside ShotDamage throws IndexOutOfRangeException.
float GetDamageValue(ShotDamage damage);

} // namespace MobsSettings

} // namespace Assets::Scripts::Core::CMDefines
