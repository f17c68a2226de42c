#pragma once

#include "game/core/definitions/RecordFields.h"
#include "game/core/gameplay/ColorGroup.h"
#include "host/content/Asset.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"

#include <string_view>
#include <vector>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core::Gameplay {

// The lights of one environment group.
struct EnvironmentGroup {
    EnvironmentColorGroup Group = EnvironmentColorGroup::Neutral;
    // The flat ambient light of the level.
    Host::Color AmbientColor = {0.5f, 0.5f, 0.5f, 1.0f};
    // Colour and intensity of the level's main light.
    Host::Color LightColor = Host::Color::white();
    float LightIntensity = 0.4f;

    static const RecordFields<EnvironmentGroup>& Fields();
};

// The light of every lamp of one lamp group; each lamp picks its colour between the two by its seed.
struct LampGroup {
    LampColorGroup Group = LampColorGroup::White;
    Host::Color MinColor = Host::Color::white();
    Host::Color MaxColor = Host::Color::white();
    float Intensity = 1.0f;

    // MinColor at seed 0, MaxColor at seed 1, channel by channel in between; the seed is held to 0..1 (a NaN
    // seed is not).
    Host::Color GetColor(float seed) const;

    static const RecordFields<LampGroup>& Fields();
};

// The colours of every environment and lamp group of the game, so the look of all levels is tuned in one
// place. Lookups take the first entry of the group, in list order.
class MiscColorsSettings : public Host::Asset {
public:
    static constexpr std::string_view ClassName = "MiscColorsSettings";

    std::vector<EnvironmentGroup> EnvironmentGroups;
    std::vector<LampGroup> LampGroups;

    // Null when the list has no entry of the group.
    const EnvironmentGroup* FindEnvironmentGroup(EnvironmentColorGroup group) const;
    const LampGroup* FindLampGroup(LampColorGroup group) const;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::Gameplay
