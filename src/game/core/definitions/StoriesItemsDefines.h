#pragma once

#include "game/common/SpriteReference.h"
#include "game/common/TemplateReference.h"
#include "game/core/definitions/RecordFields.h"
#include "game/core/definitions/StaticLinkerInstance.h"
#include "host/core/Fwd.h"
#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core {

enum class StoryTypes : std::int32_t { Red = 0, Green = 1, Yelloy = 2 };

// The story card catalogue: the look of each kind of card and the cards with the level object that tells
// each story.
class StoriesItemsDefines : public StaticLinkerInstance<StoriesItemsDefines> {
public:
    static constexpr std::string_view ClassName = "StoriesItemsDefines";

    struct TypeDefineDesc {
        StoryTypes StoryType = StoryTypes::Red;
        // The template of the card's view in a level; may be unset.
        Host::SceneObject* MapViewTemplate = nullptr;
        Common::SpriteReference UIIcon;

        static const RecordFields<TypeDefineDesc>& Fields();
    };

    struct ItemsDefineDesc {
        std::string Name;
        // The key of the card's state variable.
        Nodus::GuidEx Id;
        StoryTypes StoryType = StoryTypes::Red;
        // The level object that shows the card's story; may be unset.
        Common::TemplateReference Model;
        Common::SpriteReference UIMiniIcon;
        Common::SpriteReference Image;

        static const RecordFields<ItemsDefineDesc>& Fields();
    };

    std::vector<TypeDefineDesc> Types;
    std::vector<ItemsDefineDesc> Items;

    // The first kind entry of the story type; null when none.
    const TypeDefineDesc* GetTypeDefine(StoryTypes storyType) const;
    // The first card with the id (the all-zero id is searched like any other); null when none.
    const ItemsDefineDesc* TryGet(const Nodus::GuidEx& id) const;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core
