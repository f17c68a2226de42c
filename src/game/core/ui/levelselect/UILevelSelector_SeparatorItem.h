#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/definitions/RecordFields.h"
#include "game/core/ui/levelselect/UIItem.h"
#include "game/core/ui/levelselect/UILevelSelector_SeparatorItem_Item.h"
#include "game/effects/AnimationClipCache.h"
#include "host/core/Color.h"
#include "host/core/Routine.h"
#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Host {
class Animation;
class AnimationClip;
class RectTransform;
class SceneObject;
} // namespace Host

namespace Assets::Scripts::Core {
class UISeparator_HelpersDefines;
}

namespace Assets::Scripts::Core::UI {

class UILevelSelector_SeparatorItem_HelpItem;

// A gate between groups of levels on the map: the quest items, repairs and code cards that open the next
// group, and the help characters that tell what to do next once it is open.
class UILevelSelector_SeparatorItem : public UIItem {
public:
    enum class ItemType : std::int32_t { QuestItem = 0, RepairItem = 1, CodeItem = 2 };

    struct ItemInfo {
        ItemType Type = ItemType::QuestItem;
        // The quest item, the repair or the code card.
        Nodus::GuidEx ItemId;
        // The quest done when the item is delivered, or the repair's state key.
        Nodus::GuidEx ItemConvoyedId;
        Nodus::GuidEx ItemRepairId;

        static const RecordFields<ItemInfo>& Fields();
    };

    struct HelpItemInfo {
        Nodus::GuidEx HelpItemId;
        // After this quest the character has nothing more to say.
        Nodus::GuidEx CompleteId;

        static const RecordFields<HelpItemInfo>& Fields();
    };

    Host::RectTransform* MyRectTransform = nullptr;
    // Empty: the gate opens once every entry is complete.
    Nodus::GuidEx UnlockId;
    // Empty: the entries are always available. Also the gate's key in the map's lists.
    Nodus::GuidEx AvailableId;
    std::vector<ItemInfo> Items;
    UILevelSelector_SeparatorItem_Item* QuestItemTemplate = nullptr;
    UILevelSelector_SeparatorItem_RepairItem* RepairItemTemplate = nullptr;
    UILevelSelector_SeparatorItem_CodeItem* CodeItemTemplate = nullptr;
    std::vector<HelpItemInfo> HelpItems;
    Host::RectTransform* HelpItemPanel = nullptr;
    Host::RectTransform* ItemsRoot = nullptr;
    Host::SceneObject* LockGroup = nullptr;
    Host::SceneObject* UnlockGroup = nullptr;
    Host::Color AvailableColor{1.0f, 1.0f, 1.0f, 1.0f};
    Host::Color NotAvailableColor{1.0f, 1.0f, 1.0f, 1.0f};
    Host::Animation* Animation = nullptr;
    Host::AnimationClip* OpenClip = nullptr;
    UISeparator_HelpersDefines* HelpersDefines = nullptr;

    // Makes the entries and the help characters; an entry whose template is missing is left out.
    void ManualAwake();
    // Whether the gate is open; tints the gate and sets its entries' and help characters' looks on the way.
    bool IsComplete();
    void UpdateSkin(bool isComplete, bool justOpen);

    const std::vector<std::pair<ItemInfo, UILevelSelector_SeparatorItem_Item*>>& ItemInstances() const {
        return mItemInstances;
    }
    const std::vector<std::pair<HelpItemInfo, UILevelSelector_SeparatorItem_HelpItem*>>& HelpItemInstances() const {
        return mHelpItemInstances;
    }
    const Effects::AnimationClipCache& OpenClipCache() const { return mOpenClipCache; }

    static void Declare(ClassTable& table);

private:
    Host::Routine OpeningAnimation();

    std::vector<std::pair<ItemInfo, UILevelSelector_SeparatorItem_Item*>> mItemInstances;
    std::vector<std::pair<HelpItemInfo, UILevelSelector_SeparatorItem_HelpItem*>> mHelpItemInstances;
    Effects::AnimationClipCache mOpenClipCache;
    Host::RoutineHandle mOpeningRoutine;
};

} // namespace Assets::Scripts::Core::UI
