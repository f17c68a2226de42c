/*
 * Supplies the values that CMDefines.h cannot give as plain constants: the gravity directions and
 * vector, which are worked out together on first use, and the damage table lookup, which checks
 * its index.
 */
#include "game/core/CMDefines.h"

#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::CMDefines {

namespace MobsSettings {

namespace Physic {

namespace {

struct DerivedGravity {
    Nodus::Direction2 Direction;
    Nodus::Direction2 OppositeDirection;
    Nodus::Vector2f Vector;
};

const DerivedGravity& Derived() {
    static const DerivedGravity derived = [] {
        DerivedGravity value{};
        value.Direction = Nodus::Conversion::ToDirection(GravityLocalDirection, GravityOrientation);
        value.OppositeDirection =
            Nodus::Conversion::ToDirection(GravityLocalOppositeDirection, GravityOrientation);
        // The unit direction is scaled by GravityValue and then turned by the same
        // GravityOrientation as both directions above, so the three results cannot disagree.
        value.Vector = Nodus::Conversion::ToVector2f(
            Nodus::Conversion::ToVector2f(GravityLocalDirection) * GravityValue, GravityOrientation);
        return value;
    }();
    return derived;
}

} // namespace

Nodus::Direction2 GravityDirection() {
    return Derived().Direction;
}

Nodus::Direction2 GravityOppositeDirection() {
    return Derived().OppositeDirection;
}

const Nodus::Vector2f& Gravity() {
    return Derived().Vector;
}

} // namespace Physic

float GetDamageValue(ShotDamage damage) {
    const auto index = static_cast<std::int32_t>(damage);
    // Compared as a signed number, so a negative value cast to ShotDamage is caught before the
    // conversion to size_t: 2 gives 1.0, while 3 and -1 throw.
    if (index < 0 || index >= static_cast<std::int32_t>(ShotDamageValues.size()))
        throw Nodus::IndexOutOfRangeException();
    return ShotDamageValues[static_cast<std::size_t>(index)];
}

} // namespace MobsSettings

} // namespace Assets::Scripts::Core::CMDefines
