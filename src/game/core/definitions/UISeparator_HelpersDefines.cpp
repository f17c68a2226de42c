/*
 * Registers the help item list with the class table and describes one item's fields for reading it
 * as a record.
 */
#include "game/core/definitions/UISeparator_HelpersDefines.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core {

const RecordFields<UISeparator_HelpersDefines::HelpItemDefineDesc>&
UISeparator_HelpersDefines::HelpItemDefineDesc::Fields() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const RecordFields<HelpItemDefineDesc> fields =
        RecordFields<HelpItemDefineDesc>()
            .Field("Name", &HelpItemDefineDesc::Name)
            .Field("Id", &HelpItemDefineDesc::Id)
            .Field("UIHelperTemplate", &HelpItemDefineDesc::UIHelperTemplate);
    return fields;
}

void UISeparator_HelpersDefines::Declare(ClassTable& table) {
    table.Class<UISeparator_HelpersDefines>(std::string(ClassName))
        .Field("ItemDesc", &UISeparator_HelpersDefines::ItemDesc);
}

} // namespace Assets::Scripts::Core
