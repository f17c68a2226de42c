/*
 * Describes the JSON fields of a repair, looks repairs up by id and registers the list of them.
 * Get goes through TryGet, so both pick the same entry when ids repeat.
 */
#include "game/core/definitions/RepairDefines.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

#include <string>

namespace Assets::Scripts::Core {

const RecordFields<RepairDesc>& RepairDesc::Fields() {
    // A bad value is reported with its field name, since RecordFields::FromJson puts "field
    // 'Cost': " before the message of the failed conversion.
    static const RecordFields<RepairDesc> fields = RecordFields<RepairDesc>()
                                                       .Field("Name", &RepairDesc::Name)
                                                       .Field("Id", &RepairDesc::Id)
                                                       .Field("Cost", &RepairDesc::Cost)
                                                       .Field("UIIcon", &RepairDesc::UIIcon);
    return fields;
}

const RepairDesc* RepairDefines::TryGet(const Nodus::GuidEx& id) const {
    for (const RepairDesc& item : Items)
        if (item.Id == id) return &item;
    return nullptr;
}

const RepairDesc& RepairDefines::Get(const Nodus::GuidEx& id) const {
    // Use TryGet where a missing id is an expected case. The reference returned below points into
    // Items and dangles once that vector reallocates.
    const RepairDesc* item = TryGet(id);
    if (!item) throw Nodus::Exception("Id not found: " + id.ToString() + ".");
    return *item;
}

void RepairDefines::Declare(ClassTable& table) {
    table.Class<RepairDefines>(std::string(ClassName)).Field("Items", &RepairDefines::Items);
}

} // namespace Assets::Scripts::Core
