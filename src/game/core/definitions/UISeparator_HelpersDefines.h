#pragma once

#include "game/core/definitions/RecordFields.h"
#include "host/content/Asset.h"
#include "host/core/Fwd.h"
#include "nodus/base/GuidEx.h"

#include <string>
#include <string_view>
#include <vector>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core {

// The help items shown on the separators of the level selector.
class UISeparator_HelpersDefines : public Host::Asset {
public:
    static constexpr std::string_view ClassName = "UISeparator_HelpersDefines";

    struct HelpItemDefineDesc {
        std::string Name;
        Nodus::GuidEx Id;
        // May be unset.
        Host::SceneObject* UIHelperTemplate = nullptr;

        static const RecordFields<HelpItemDefineDesc>& Fields();
    };

    std::vector<HelpItemDefineDesc> ItemDesc;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core
