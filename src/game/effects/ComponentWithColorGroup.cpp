/*
 * Maps colour groups to fixed colours and registers the component's colour setter and group as
 * fields. ToColor is static and needs no component.
 */
#include "game/effects/ComponentWithColorGroup.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/materials/ColorSetter.h"
#include "host/content/ClassTableFields.h"

#include <array>
#include <cstdint>

namespace Assets::Scripts::Effects {

Host::Color ComponentWithColorGroup::ToColor(Core::Gameplay::ColorGroup group) {
    // Each row's position is the group's numeric value, so the rows must follow the values of the
    // enum: group 2 gives {1.0, 0.9, 0.2}.
    static constexpr std::array<Host::Color, 10> Colors{{
        {0.92f, 0.16f, 0.08f, 1.0f},
        {1.0f, 0.375f, 0.0f, 1.0f},
        {1.0f, 0.9f, 0.2f, 1.0f},
        {0.34f, 0.4f, 0.27f, 1.0f},
        {0.386f, 0.8f, 0.386f, 1.0f},
        {0.375f, 0.67f, 0.84f, 1.0f},
        {0.23f, 0.4f, 0.7f, 1.0f},
        {0.1f, 0.1f, 0.1f, 1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f},
        {0.85f, 0.65f, 1.0f, 1.0f},
    }};
    const auto value = static_cast<std::int32_t>(group);
    // The check runs on the signed value, so -1 is caught before the cast to an unsigned index;
    // 10, one past the last row, gives white too.
    return value >= 0 && value < static_cast<std::int32_t>(Colors.size())
               ? Colors[static_cast<std::size_t>(value)]
               : Host::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

void ComponentWithColorGroup::Declare(ClassTable& table) {
    table.Class<ComponentWithColorGroup>("ComponentWithColorGroup")
        .Field("ColorSetter", &ComponentWithColorGroup::ColorSetter)
        .Field("mColorGroup", &ComponentWithColorGroup::mColorGroup);
}

} // namespace Assets::Scripts::Effects
