/*
 * Compares a control's position with a given one, describes a control's JSON fields and registers
 * the control list.
 */
#include "game/core/definitions/ScreenInputDefaults.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

#include <cmath>
#include <string>

namespace Assets::Scripts::Core {

bool ScreenInputDefaults::Control::IsPositionEquals(const Host::Vector2& position, float tolerance) const {
    // Each axis is tested on its own, so the area is a square: from (10, 20) with tolerance 1,
    // (11, 21) matches although it lies about 1.41 away, and (11.5, 20) does not.
    return std::fabs(position.x - Position.x) <= tolerance && std::fabs(position.y - Position.y) <= tolerance;
}

const RecordFields<ScreenInputDefaults::Control>& ScreenInputDefaults::Control::Fields() {
    static const RecordFields<Control> fields =
        RecordFields<Control>().Field("Action", &Control::Action).Field("Position", &Control::Position);
    return fields;
}

void ScreenInputDefaults::Declare(ClassTable& table) {
    table.Class<ScreenInputDefaults>(std::string(ClassName))
        .Field("Controls", &ScreenInputDefaults::Controls);
}

} // namespace Assets::Scripts::Core
