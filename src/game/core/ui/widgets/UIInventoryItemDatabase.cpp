/*
 * Finds an inventory item's icon by the readable name of its class, compared as text with the
 * records' TypeDescription. An item is first turned into a key, then the key lookup scans the
 * records; SetSprite scans the same list to change or extend it. Renaming an item class or moving
 * it to another namespace changes its key, so records with the old name no longer match.
 */
#include "game/core/ui/widgets/UIInventoryItemDatabase.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/heromisc/InventoryItem.h"
#include "host/content/ClassTableFields.h"
#include "host/render/Sprite.h"
#include "nodus/base/Exceptions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Assets::Scripts::Core::UI {

const RecordFields<UIInventoryItemDatabase::Record>& UIInventoryItemDatabase::Record::Fields() {
    static const RecordFields<Record> fields =
        RecordFields<Record>().Field("TypeDescription", &Record::TypeDescription).Field("Icon", &Record::Icon);
    return fields;
}

std::optional<std::string> UIInventoryItemDatabase::GetKeyFromItemType(const std::type_info* type) {
    if (type == nullptr) return std::nullopt;
    int status = 0;
    // __cxa_demangle returns a buffer obtained with malloc, so it has to be released with
    // std::free and not with delete.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                      std::free);
    // If demangling fails, the raw type name becomes the key, so a non-null type always yields
    // one.
    return status == 0 && name ? std::string(name.get()) : std::string(type->name());
}

Host::Sprite* UIInventoryItemDatabase::GetSprite(const LevelObjects::Models::HeroMisc::InventoryItem* item) const {
    if (item == nullptr) return nullptr;
    // typeid is applied to the object, not the pointer, since the pointer's type would be the same
    // for every item.
    return GetSprite(GetKeyFromItemType(&typeid(*item)));
}

Host::Sprite* UIInventoryItemDatabase::GetSprite(const std::optional<std::string>& key) const {
    if (!key) return nullptr;
    const Record* found = nullptr;
    // The scan goes on after a match so that a second record with the same key is noticed. A
    // record whose Icon is null gives the same result as no record.
    for (const Record& record : Database) {
        if (record.TypeDescription != *key) continue;
        if (found != nullptr) throw Nodus::InvalidOperationException("Sequence contains more than one matching element");
        found = &record;
    }
    return found != nullptr ? found->Icon : nullptr;
}

void UIInventoryItemDatabase::SetSprite(const std::string& key, Host::Sprite* sprite) {
    for (Record& record : Database)
        if (record.TypeDescription == key) {
            record.Icon = sprite;
            return;
        }
    // Appending may reallocate the vector, so pointers and references to records must not be kept
    // across this call.
    Database.push_back({key, sprite});
}

void UIInventoryItemDatabase::Declare(ClassTable& table) {
    table.Class<UIInventoryItemDatabase>("UIInventoryItemDatabase").Field("Database", &UIInventoryItemDatabase::Database);
}

} // namespace Assets::Scripts::Core::UI
