#include "game/core/ui/game/UITextWindow.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextConstantsManager.h"
#include "host/content/ClassTableFields.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace Assets::Scripts::Core::UI {

void UITextWindow::UpdateText(const std::string& text) {
    if (SpeechText != nullptr) SpeechText->text = Localization::TextConstantsManager::ProcessText(text);
}

void UITextWindow::Declare(ClassTable& table) {
    table.Class<UITextWindow, UIWindow>("UITextWindow").Field("SpeechText", &UITextWindow::SpeechText);
}

void UISpeechWindow::SetTextId(const Nodus::GuidEx& id) {
    mTextId = id;
    UpdateText(Localization::LocalizationManager::GetText(id));
}

void UISpeechWindow::SetBorderColor(const Host::Color& color) {
    if (BackImg != nullptr) BackImg->color = color;
    if (PointerImg != nullptr) PointerImg->color = color;
}

void UISpeechWindow::UpdateLocalization() {
    UpdateText(Localization::LocalizationManager::GetText(mTextId));
}

void UISpeechWindow::Declare(ClassTable& table) {
    table.Class<UISpeechWindow, UITextWindow>("UISpeechWindow")
        .Field("BackImg", &UISpeechWindow::BackImg)
        .Field("PointerImg", &UISpeechWindow::PointerImg);
}

void UIDialog::Declare(ClassTable& table) {
    table.Class<UIDialog, UISpeechWindow>("UIDialog");
}

void UIMonolog::Declare(ClassTable& table) {
    table.Class<UIMonolog, UISpeechWindow>("UIMonolog");
}

} // namespace Assets::Scripts::Core::UI
