#pragma once

#include "game/common/SpriteReference.h"
#include "game/core/definitions/RecordFields.h"
#include "game/core/gameplay/ColorGroup.h"
#include "host/content/Asset.h"
#include "host/core/Fwd.h"
#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core {

enum class CodeTypes : std::int32_t { Zero = 0 };

// The code card catalogue: the look of each kind of card and the cards themselves.
class CodeChipsItemsDefines : public Host::Asset {
public:
    static constexpr std::string_view ClassName = "CodeChipsItemsDefines";

    struct TypeDefineDesc {
        CodeTypes CodeType = CodeTypes::Zero;
        // The template of the card's view in a level; may be unset.
        Host::SceneObject* MapViewTemplate = nullptr;
        Common::SpriteReference UIIcon;
        Common::SpriteReference UIIconColorMask;
        Gameplay::ColorGroup Color = Gameplay::ColorGroup::Red;

        static const RecordFields<TypeDefineDesc>& Fields();
    };

    struct ItemsDefineDesc {
        std::string Name;
        // The key of the card's state variable.
        Nodus::GuidEx Id;
        CodeTypes CodeType = CodeTypes::Zero;

        static const RecordFields<ItemsDefineDesc>& Fields();
    };

    std::vector<TypeDefineDesc> Types;
    std::vector<ItemsDefineDesc> Items;

    // The first kind entry of the card type; null when none.
    const TypeDefineDesc* GetTypeDefine(CodeTypes codeType) const;
    // The first card with the id (the all-zero id is searched like any other); null when none.
    const ItemsDefineDesc* TryGet(const Nodus::GuidEx& id) const;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core
