#pragma once

#include "game/common/SpriteReference.h"
#include "game/core/definitions/RecordFields.h"
#include "game/core/definitions/StaticLinkerInstance.h"
#include "game/core/gameplay/ColorGroup.h"
#include "host/core/Fwd.h"
#include "nodus/base/GuidEx.h"

#include <string>
#include <string_view>
#include <vector>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core {

// The quest item catalogue: the items the hero carries while their quest is pending.
class QuestItemsDefines : public StaticLinkerInstance<QuestItemsDefines> {
public:
    static constexpr std::string_view ClassName = "QuestItemsDefines";

    struct ItemsDefineDesc {
        std::string Name;
        // The item's quest key.
        Nodus::GuidEx Id;
        // The template of the item's view in a level; may be unset.
        Host::SceneObject* MapViewTemplate = nullptr;
        Common::SpriteReference UIIcon;
        Common::SpriteReference UIIconColorMask;
        Gameplay::ColorGroup Color = Gameplay::ColorGroup::Red;

        static const RecordFields<ItemsDefineDesc>& Fields();
    };

    std::vector<ItemsDefineDesc> Items;

    // The first item with the key (the all-zero id is searched like any other); null when none.
    const ItemsDefineDesc* TryGet(const Nodus::GuidEx& id) const;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core
