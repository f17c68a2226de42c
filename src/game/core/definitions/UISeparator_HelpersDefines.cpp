#include "game/core/definitions/UISeparator_HelpersDefines.h"

#include "host/content/TypeRegistry.h"

namespace Assets::Scripts::Core {

const RecordFields<UISeparator_HelpersDefines::HelpItemDefineDesc>&
UISeparator_HelpersDefines::HelpItemDefineDesc::Fields() {
    static const RecordFields<HelpItemDefineDesc> fields =
        RecordFields<HelpItemDefineDesc>()
            .Field("Name", &HelpItemDefineDesc::Name)
            .Field("Id", &HelpItemDefineDesc::Id)
            .Field("UIHelperTemplate", &HelpItemDefineDesc::UIHelperTemplate);
    return fields;
}

void UISeparator_HelpersDefines::Register(Host::TypeRegistry& types) {
    types.Register<UISeparator_HelpersDefines>(std::string(ClassName))
        .Field("ItemDesc", &UISeparator_HelpersDefines::ItemDesc);
}

} // namespace Assets::Scripts::Core
