/*
 * Ties the members of the colour settings and their group records to field names, and answers the
 * lookups and the lamp colour blend. The lookups are plain scans that hand out pointers into the
 * settings' own lists.
 */
#include "game/core/gameplay/MiscColorsSettings.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

#include <string>

namespace Assets::Scripts::Core::Gameplay {

const RecordFields<EnvironmentGroup>& EnvironmentGroup::Fields() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const RecordFields<EnvironmentGroup> fields =
        RecordFields<EnvironmentGroup>()
            .Field("Group", &EnvironmentGroup::Group)
            .Field("AmbientColor", &EnvironmentGroup::AmbientColor)
            .Field("LightColor", &EnvironmentGroup::LightColor)
            .Field("LightIntensity", &EnvironmentGroup::LightIntensity);
    return fields;
}

Host::Color LampGroup::GetColor(float seed) const {
    if (seed < 0.0f)
        seed = 0.0f;
    else if (seed > 1.0f)
        seed = 1.0f;
    // For example, a red channel from 0.2 to 0.6 at seed 0.25 gives 0.2 + 0.4 * 0.25 = 0.3. Alpha
    // is blended the same way.
    return {MinColor.r + (MaxColor.r - MinColor.r) * seed, MinColor.g + (MaxColor.g - MinColor.g) * seed,
            MinColor.b + (MaxColor.b - MinColor.b) * seed, MinColor.a + (MaxColor.a - MinColor.a) * seed};
}

const RecordFields<LampGroup>& LampGroup::Fields() {
    static const RecordFields<LampGroup> fields = RecordFields<LampGroup>()
                                                      .Field("Group", &LampGroup::Group)
                                                      .Field("MinColor", &LampGroup::MinColor)
                                                      .Field("MaxColor", &LampGroup::MaxColor)
                                                      .Field("Intensity", &LampGroup::Intensity);
    return fields;
}

// The pointer refers to an element of EnvironmentGroups, so adding or removing entries can leave
// it dangling.
const EnvironmentGroup* MiscColorsSettings::FindEnvironmentGroup(EnvironmentColorGroup group) const {
    for (const EnvironmentGroup& entry : EnvironmentGroups)
        if (entry.Group == group) return &entry;
    return nullptr;
}

const LampGroup* MiscColorsSettings::FindLampGroup(LampColorGroup group) const {
    for (const LampGroup& entry : LampGroups)
        if (entry.Group == group) return &entry;
    return nullptr;
}

void MiscColorsSettings::Declare(ClassTable& table) {
    // The table takes the name as a std::string, hence the copy of the string view.
    table.Class<MiscColorsSettings>(std::string(ClassName))
        .Field("EnvironmentGroups", &MiscColorsSettings::EnvironmentGroups)
        .Field("LampGroups", &MiscColorsSettings::LampGroups);
}

} // namespace Assets::Scripts::Core::Gameplay
