/*
 * Describes the JSON fields of a quest item, finds items by key and registers the item list.
 * Loading fills the list through the record's Fields(), and TryGet then scans it in order.
 */
#include "game/core/definitions/QuestItemsDefines.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core {

// The return type must stay exactly a const reference to RecordFields of this record: the
// DefinitionRecord concept checks it, and only a match selects the record form of FieldTraits.
const RecordFields<QuestItemsDefines::ItemsDefineDesc>& QuestItemsDefines::ItemsDefineDesc::Fields() {
    static const RecordFields<ItemsDefineDesc> fields =
        RecordFields<ItemsDefineDesc>()
            .Field("Name", &ItemsDefineDesc::Name)
            .Field("Id", &ItemsDefineDesc::Id)
            .Field("MapViewTemplate", &ItemsDefineDesc::MapViewTemplate)
            .Field("UIIcon", &ItemsDefineDesc::UIIcon)
            .Field("UIIconColorMask", &ItemsDefineDesc::UIIconColorMask)
            .Field("Color", &ItemsDefineDesc::Color);
    return fields;
}

const QuestItemsDefines::ItemsDefineDesc* QuestItemsDefines::TryGet(const Nodus::GuidEx& id) const {
    for (const ItemsDefineDesc& item : Items)
        if (item.Id == id) return &item;
    return nullptr;
}

void QuestItemsDefines::Declare(ClassTable& table) {
    table.Class<QuestItemsDefines>(std::string(ClassName)).Field("Items", &QuestItemsDefines::Items);
}

} // namespace Assets::Scripts::Core
