#pragma once

#include "game/core/definitions/LevelDefineDesc.h"
#include "host/content/Asset.h"
#include "host/core/Fwd.h"
#include "nodus/base/GuidEx.h"

#include <string_view>
#include <vector>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core {

// The level catalogue, in authored order; lookups are linear and the first match wins.
class LevelsDefines : public Host::Asset {
public:
    using LevelDefineDesc = Core::LevelDefineDesc;

    static constexpr std::string_view ClassName = "LevelsDefines";

    std::vector<LevelDefineDesc> Levels;

    // Null when no entry has the id; the all-zero id is never found.
    const LevelDefineDesc* TryGet(const Nodus::GuidEx& id) const;
    // Throws Nodus::Exception "Id not found: <id>." when no entry has the id.
    const LevelDefineDesc& Get(const Nodus::GuidEx& id) const;
    // The entry whose Name equals the scene name exactly; null when none.
    const LevelDefineDesc* TryGet(std::string_view sceneName) const;
    // Throws Nodus::Exception "Scene not found: <name>." when none.
    const LevelDefineDesc& Get(std::string_view sceneName) const;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core
