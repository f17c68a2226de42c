#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/levelselect/UIItem.h"

#include <cstdint>

namespace Host {
class Image;
class SceneObject;
class Sprite;
class Text;
} // namespace Host

namespace Assets::Scripts::Core::UI {

enum class SeparatorItem_Item_State : std::int32_t { NotAvailable = 0, NotComplete = 1, Complete = 2 };

// One entry of a gate on the level map: what must be delivered, repaired or read before it opens.
class UILevelSelector_SeparatorItem_Item : public UIItem {
public:
    Host::Image* NotAvailableIconStroke = nullptr;
    Host::Image* NotAvailableIcon = nullptr;
    Host::Image* NotCompleteIcon = nullptr;
    Host::Image* CompleteIcon = nullptr;
    Host::SceneObject* NotAvailableSkin = nullptr;
    Host::SceneObject* NotCompleteSkin = nullptr;
    Host::SceneObject* CompleteSkin = nullptr;

    // The same sprite in all four icons.
    void SetIcon(Host::Sprite* sprite);
    // Shows exactly the skin of the state.
    virtual void SetSkin(SeparatorItem_Item_State state);

    static void Declare(ClassTable& table);
};

// A repair to make; its cost shows once the gate's entries are available.
class UILevelSelector_SeparatorItem_RepairItem : public UILevelSelector_SeparatorItem_Item {
public:
    Host::Text* SpentCost = nullptr;

    void SetRepairCost(std::int32_t cost);
    void SetSkin(SeparatorItem_Item_State state) override;

    static void Declare(ClassTable& table);
};

// A code card to read; its digit of the code is written when the map is made.
class UILevelSelector_SeparatorItem_CodeItem : public UILevelSelector_SeparatorItem_Item {
public:
    Host::Image* MaskImg = nullptr;
    Host::Text* Code = nullptr;

    void SetCodeValue(std::int32_t value);

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
