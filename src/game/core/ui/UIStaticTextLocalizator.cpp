/*
 * Keeps a label's text in step with the current language: it registers with the localization
 * manager on waking, and a language change or a new id leads to UpdateText, which looks the id up
 * and writes the label.
 */
#include "game/core/ui/UIStaticTextLocalizator.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextConstantsManager.h"
#include "host/content/ClassTableFields.h"
#include "host/ui/Text.h"

namespace Assets::Scripts::Core::UI {

using Localization::LocalizationManager;
using Localization::TextConstantsManager;

void UIStaticTextLocalizator::Awake() {
    LocalizationManager::Add(this);
}

void UIStaticTextLocalizator::OnDestroy() {
    // The manager was handed this object in Awake, so it has to be taken off before the object
    // goes.
    LocalizationManager::Remove(this);
}

void UIStaticTextLocalizator::ChangeLocalization() {
    UpdateText(std::nullopt);
}

void UIStaticTextLocalizator::SetText(const Nodus::GuidEx& id) {
    Id = id;
    UpdateText(std::nullopt);
}

// A given text is not kept: the next language change or SetText puts the id's text back over it.
void UIStaticTextLocalizator::UpdateText(const std::optional<std::string>& text) {
    if (Target == nullptr) return;
    if (text) {
        Target->text = *text;
        return;
    }
    std::string localized = LocalizationManager::GetText(Id);
    if (TextConstantsManager::HasConstants(localized))
        localized = TextConstantsManager::ProcessText(localized);
    Target->text = std::move(localized);
}

void UIStaticTextLocalizator::Declare(ClassTable& table) {
    table.Class<UIStaticTextLocalizator>("UIStaticTextLocalizator")
        .Field("Target", &UIStaticTextLocalizator::Target)
        .Field("Id", &UIStaticTextLocalizator::Id);
}

} // namespace Assets::Scripts::Core::UI
