#pragma once

#include "game/core/CMDefinesProgress.h"
#include "game/core/ui/UIPanel.h"

#include <cstdint>
#include <vector>

namespace Host {
class RectTransform;
}

namespace Assets::Scripts::Core::UI {
class UIButton;
}

namespace Assets::Scripts::DevTools {

class UIDeveloperQuestsPanel_Item;
class UIDeveloperQuestsPanel_BoolItem;
class UIDeveloperQuestsPanel_IntItem;
class UIDeveloperQuestsPanel_DropdownItem;

// The progress variables of the registry lists, a row each, edited straight in the progress store: bools as
// toggles, ints as number fields, the state enumerations as drop-down lists. Each showing reads the values
// again.
class UIDeveloperQuestsPanel : public Core::UI::UIPanel {
public:
    struct RowCounts {
        std::int32_t Bool = 0;
        std::int32_t Int = 0;
        std::int32_t Dropdown = 0;
    };

    // Template-set.
    Core::UI::UIButton* CloseBtn = nullptr;
    Host::RectTransform* ContentPanel = nullptr;
    UIDeveloperQuestsPanel_BoolItem* BoolItemTemplate = nullptr;
    UIDeveloperQuestsPanel_IntItem* IntItemTemplate = nullptr;
    UIDeveloperQuestsPanel_DropdownItem* DropdownItemTemplate = nullptr;

    void Show(Host::Object* sender) override;
    // A row per entry of a bool, int or state-enumeration variable, in list order; none for other types.
    void CreateItems(const std::vector<Core::ProgressRegistryEntry>& entries);

    bool RowsMade() const { return mRowsMade; }
    const std::vector<UIDeveloperQuestsPanel_Item*>& CreatedItems() const { return mCreatedItems; }
    const RowCounts& Counts() const { return mCounts; }

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;

private:
    std::vector<UIDeveloperQuestsPanel_Item*> mCreatedItems;
    RowCounts mCounts;
    bool mRowsMade = false;
};

} // namespace Assets::Scripts::DevTools
