#pragma once

#include "game/common/SpriteReference.h"
#include "game/core/definitions/RecordFields.h"
#include "host/content/Asset.h"
#include "host/core/Fwd.h"
#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core {

// One repair: its price in loot.
struct RepairDesc {
    std::string Name;
    // The repair key.
    Nodus::GuidEx Id;
    std::int32_t Cost = 0;
    Common::SpriteReference UIIcon;

    static const RecordFields<RepairDesc>& Fields();
};

// The repair catalogue. Unlike the level catalogue, the all-zero id is searched like any other.
class RepairDefines : public Host::Asset {
public:
    static constexpr std::string_view ClassName = "RepairDefines";

    std::vector<RepairDesc> Items;

    // The first entry with the id; null when none.
    const RepairDesc* TryGet(const Nodus::GuidEx& id) const;
    // Throws Nodus::Exception "Id not found: <id>." when none.
    const RepairDesc& Get(const Nodus::GuidEx& id) const;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core
