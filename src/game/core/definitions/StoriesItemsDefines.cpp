/*
 * Describes the JSON fields of the two record kinds, card types and cards, and registers a list of
 * each. A card holds only its StoryType; the look shared by cards of that type is found by passing
 * the value to GetTypeDefine.
 */
#include "game/core/definitions/StoriesItemsDefines.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core {

const RecordFields<StoriesItemsDefines::TypeDefineDesc>& StoriesItemsDefines::TypeDefineDesc::Fields() {
    // Content that leaves out StoryType gives an entry for Red, the member's default, which can
    // then hide a later Red entry from GetTypeDefine.
    static const RecordFields<TypeDefineDesc> fields =
        RecordFields<TypeDefineDesc>()
            .Field("StoryType", &TypeDefineDesc::StoryType)
            .Field("MapViewTemplate", &TypeDefineDesc::MapViewTemplate)
            .Field("UIIcon", &TypeDefineDesc::UIIcon);
    return fields;
}

const RecordFields<StoriesItemsDefines::ItemsDefineDesc>& StoriesItemsDefines::ItemsDefineDesc::Fields() {
    // Model is read through TemplateReference, which keeps the template's name beside the resolved
    // object; writing gives that name back, or null when the name is empty.
    static const RecordFields<ItemsDefineDesc> fields = RecordFields<ItemsDefineDesc>()
                                                            .Field("Name", &ItemsDefineDesc::Name)
                                                            .Field("Id", &ItemsDefineDesc::Id)
                                                            .Field("StoryType", &ItemsDefineDesc::StoryType)
                                                            .Field("Model", &ItemsDefineDesc::Model)
                                                            .Field("UIMiniIcon", &ItemsDefineDesc::UIMiniIcon)
                                                            .Field("Image", &ItemsDefineDesc::Image);
    return fields;
}

const StoriesItemsDefines::TypeDefineDesc* StoriesItemsDefines::GetTypeDefine(StoryTypes storyType) const {
    // Nothing checks that each StoryTypes value has an entry, so callers must handle null.
    for (const TypeDefineDesc& type : Types)
        if (type.StoryType == storyType) return &type;
    return nullptr;
}

// The pointer refers to an element of Items, so don't keep it across a change to the list or a
// Reset followed by a new load.
const StoriesItemsDefines::ItemsDefineDesc* StoriesItemsDefines::TryGet(const Nodus::GuidEx& id) const {
    for (const ItemsDefineDesc& item : Items)
        if (item.Id == id) return &item;
    return nullptr;
}

void StoriesItemsDefines::Declare(ClassTable& table) {
    table.Class<StoriesItemsDefines>(std::string(ClassName))
        .Field("Types", &StoriesItemsDefines::Types)
        .Field("Items", &StoriesItemsDefines::Items);
}

} // namespace Assets::Scripts::Core
