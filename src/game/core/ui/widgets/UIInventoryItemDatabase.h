#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/definitions/RecordFields.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {
class InventoryItem;
}

namespace Assets::Scripts::Core::UI {

// The icons of the inventory, one record per item class, keyed by the class's qualified name.
class UIInventoryItemDatabase : public Host::SceneComponent {
public:
    struct Record {
        std::string TypeDescription;
        Host::Sprite* Icon = nullptr;

        static const RecordFields<Record>& Fields();
    };

    // Content-set.
    std::vector<Record> Database;

    // The qualified name of the class ("Assets::Scripts::...::EquipmentInventoryItem"); none for no class.
    static std::optional<std::string> GetKeyFromItemType(const std::type_info* type);
    // The icon of the item's class; none for no item.
    Host::Sprite* GetSprite(const LevelObjects::Models::HeroMisc::InventoryItem* item) const;
    // None for no key or no record; a key held by two records fails with InvalidOperationException.
    Host::Sprite* GetSprite(const std::optional<std::string>& key) const;
    // The first record of the key takes the sprite; without one a record is appended.
    void SetSprite(const std::string& key, Host::Sprite* sprite);

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
