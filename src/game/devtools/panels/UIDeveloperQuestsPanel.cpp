/*
 * Builds an editing row for each supported progress variable and refreshes the rows whenever the
 * panel is shown. OnCreated passes the registry lists to CreateItems, which picks a template by
 * value type and lets Make instantiate it and set it up. The rows land in mCreatedItems, which
 * Show walks to read the values again. Edits are handled by the rows themselves, not here.
 */
#include "game/devtools/panels/UIDeveloperQuestsPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/common/UIButton.h"
#include "game/devtools/panels/UIDeveloperQuestsPanel_Item.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/ui/RectTransform.h"

namespace Assets::Scripts::DevTools {

void UIDeveloperQuestsPanel::OnCreated() {
    UIPanel::OnCreated();
    if (CloseBtn != nullptr)
        CloseBtn->OnClick.Add([this](Core::UI::UIControl*) {
            const Core::UI::UIPart* owner = GetOwner();
            if (owner != nullptr && owner->Controller != nullptr) owner->Controller->ReturnToPreviousPanel(this);
        });
    namespace Progress = Core::CMDefines::Progress;
    // The order of these calls is the order of the rows in mCreatedItems.
    CreateItems(Progress::AvailableLoot());
    CreateItems(Progress::AvailableEvents());
    CreateItems(Progress::AvailableQuests());
    CreateItems(*Progress::GetSecrets());
    CreateItems(*Progress::GetStories());
    CreateItems(*Progress::GetCodes());
    CreateItems(Progress::AvailableAchievements());
    mRowsMade = true;
}

namespace UIDeveloperQuestsPanelRows {

// A row made from the template, set up for the entry; none without a template.
template <class Row, class... Extra>
UIDeveloperQuestsPanel_Item* Make(const Row* rowTemplate, Host::Transform* parent,
                                  const Core::ProgressRegistryEntry& entry, std::int32_t& count, Extra... extra) {
    // A template left unset drops its kind of row without an error; the count stays as it is and
    // CreateItems skips the null.
    if (rowTemplate == nullptr) return nullptr;
    Row* row = Host::Instantiate(*rowTemplate, parent, false);
    // The extra arguments go to the row's own ManagedAwake; the drop-down row uses this to receive
    // its enumeration type.
    row->ManagedAwake(entry.Key, entry.Name, extra...);
    ++count;
    return row;
}

} // namespace UIDeveloperQuestsPanelRows

// Appends to the rows already made, so passing a list twice gives each supported entry two rows.
// Without a ContentPanel the rows hang directly under the panel.
void UIDeveloperQuestsPanel::CreateItems(const std::vector<Core::ProgressRegistryEntry>& entries) {
    using Type = Core::ProgressValueType;
    using UIDeveloperQuestsPanelRows::Make;
    Host::Transform* parent = ContentPanel != nullptr ? &ContentPanel->transform() : &transform();
    for (const Core::ProgressRegistryEntry& entry : entries) {
        UIDeveloperQuestsPanel_Item* made = nullptr;
        switch (entry.Type) {
        case Type::Bool:
            made = Make(BoolItemTemplate, parent, entry, mCounts.Bool);
            break;
        case Type::Int:
            made = Make(IntItemTemplate, parent, entry, mCounts.Int);
            break;
        // The three state enumerations share one template and one counter; entry.Type tells the
        // row which names to offer.
        case Type::CardState:
        case Type::RepairState:
        case Type::Critique:
            made = Make(DropdownItemTemplate, parent, entry, mCounts.Dropdown, entry.Type);
            break;
        case Type::PlaceInHubLevel:
            break;
        }
        if (made != nullptr) mCreatedItems.push_back(made);
    }
}

// Values may have changed elsewhere since the rows were made, so each row reads its own again.
void UIDeveloperQuestsPanel::Show(Host::Object* sender) {
    UIPanel::Show(sender);
    for (UIDeveloperQuestsPanel_Item* row : mCreatedItems) row->UpdateValueView();
}

void UIDeveloperQuestsPanel::Declare(ClassTable& table) {
    table.Class<UIDeveloperQuestsPanel, Core::UI::UIPanel>("UIDeveloperQuestsPanel")
        .Field("CloseBtn", &UIDeveloperQuestsPanel::CloseBtn)
        .Field("ContentPanel", &UIDeveloperQuestsPanel::ContentPanel)
        .Field("BoolItemTemplate", &UIDeveloperQuestsPanel::BoolItemTemplate)
        .Field("IntItemTemplate", &UIDeveloperQuestsPanel::IntItemTemplate)
        .Field("DropdownItemTemplate", &UIDeveloperQuestsPanel::DropdownItemTemplate);
}

} // namespace Assets::Scripts::DevTools
