#pragma once

#include "game/core/definitions/RecordFields.h"
#include "game/core/input/InputAction.h"
#include "host/content/Asset.h"
#include "host/core/Fwd.h"
#include "host/core/Vector2.h"

#include <string_view>
#include <vector>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core {

// The default layout of the on-screen controls: where each control sits until the player moves it.
class ScreenInputDefaults : public Host::Asset {
public:
    static constexpr std::string_view ClassName = "ScreenInputDefaults";
    // Interface units within which a control still counts as at its default place.
    static constexpr float DefaultTolerance = 1.0f;

    struct Control {
        Input::InputAction Action = Input::InputAction::None;
        // The anchored position in interface units.
        Host::Vector2 Position;

        // Both coordinates within the tolerance, bounds included; a NaN coordinate is never equal.
        bool IsPositionEquals(const Host::Vector2& position, float tolerance = DefaultTolerance) const;

        static const RecordFields<Control>& Fields();
    };

    std::vector<Control> Controls;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core
