/*
 * Describes the catalogue's two record types to the content system and searches their lists. The
 * lists are joined by CodeType: TryGet finds a card by its id, and passing that card's CodeType to
 * GetTypeDefine finds its look. Both searches are linear and return pointers into the vectors, so
 * adding or removing entries can invalidate a result.
 */
#include "game/core/definitions/CodeChipsItemsDefines.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core {

const RecordFields<CodeChipsItemsDefines::TypeDefineDesc>& CodeChipsItemsDefines::TypeDefineDesc::Fields() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const RecordFields<TypeDefineDesc> fields =
        RecordFields<TypeDefineDesc>()
            .Field("CodeType", &TypeDefineDesc::CodeType)
            .Field("MapViewTemplate", &TypeDefineDesc::MapViewTemplate)
            .Field("UIIcon", &TypeDefineDesc::UIIcon)
            .Field("UIIconColorMask", &TypeDefineDesc::UIIconColorMask)
            .Field("Color", &TypeDefineDesc::Color);
    return fields;
}

const RecordFields<CodeChipsItemsDefines::ItemsDefineDesc>& CodeChipsItemsDefines::ItemsDefineDesc::Fields() {
    static const RecordFields<ItemsDefineDesc> fields = RecordFields<ItemsDefineDesc>()
                                                            .Field("Name", &ItemsDefineDesc::Name)
                                                            .Field("Id", &ItemsDefineDesc::Id)
                                                            .Field("CodeType", &ItemsDefineDesc::CodeType);
    return fields;
}

const CodeChipsItemsDefines::TypeDefineDesc* CodeChipsItemsDefines::GetTypeDefine(CodeTypes codeType) const {
    for (const TypeDefineDesc& type : Types)
        if (type.CodeType == codeType) return &type;
    return nullptr;
}

const CodeChipsItemsDefines::ItemsDefineDesc* CodeChipsItemsDefines::TryGet(const Nodus::GuidEx& id) const {
    for (const ItemsDefineDesc& item : Items)
        if (item.Id == id) return &item;
    return nullptr;
}

void CodeChipsItemsDefines::Declare(ClassTable& table) {
    table.Class<CodeChipsItemsDefines>(std::string(ClassName))
        .Field("Types", &CodeChipsItemsDefines::Types)
        .Field("Items", &CodeChipsItemsDefines::Items);
}

} // namespace Assets::Scripts::Core
